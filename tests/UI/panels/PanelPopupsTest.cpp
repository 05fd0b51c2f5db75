/*
 * Checks how a message popup and the panel that raised it are stacked, both using the one shared
 * QoPopup. Each Asker brings the app to a state where the popup has already shown something, opens
 * a panel and makes it refuse an input. The parameterised test then compares child indices, closes
 * the message and expects the panel to be in sight. A last test also follows the lost-link notice,
 * which has to return beneath the panel once the refusal is read.
 */
#include "Platform/Stage/PointerRouter.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/panels/QoPanel_ChangePin.h"
#include "UI/panels/QoPanel_SystemSettings.h"
#include "support/AppTest.h"
#include "support/DropDown.h"

namespace {

// Asker names this class in its function pointer, while the class needs the complete Asker as its
// parameter type.
class PanelPopups;

/// A panel opened above a box that is on show, and a message of that panel.
struct Asker {
    friend void PrintTo(const Asker& asker, std::ostream* out) { *out << asker.name; }

    const char* name;
    bool onPanel;
    /// Returns the panel once it has asked.
    const DisplayObject* (*ask)(PanelPopups&);
    const char* message;
};

class PanelTest : public AppTest {
public:
    static QoPopup& popup() { return QoPopup::instance(); }

    /// Until the notice of the lost link is on show.
    void loseLink()
    {
        server.refuse();
        server.hangUp();
        advance(3000ms);
        ASSERT_TRUE(waitUntil([] { return popup().txtLabel->text() == texts().war_connessione_persa; }));
    }

    // Types into a field and taps elsewhere to end the entry. Without the clock step, the next tap
    // could still fall within the shield time.
    void enter(TextField* field, const QString& text)
    {
        ui::tap(field);
        ui::type(text);
        ui::tap(QPointF(1000, 740));
        // The closed entry overlay shields its place for a moment.
        Clock::advance(PointerRouter::shieldTime);
    }
};

class PanelPopups : public PanelTest, public testing::WithParamInterface<Asker> {
public:
    PanelPopups()
    {
        if (GetParam().onPanel)
            usePanel();
    }
};

const Asker askers[] = {
    {"SystemEditorRefusesAFieldOverTheLostLink", true,
     [](PanelPopups& test) -> const DisplayObject* {
         test.connect();
         test.loseLink();
         DropDown::choose(test, "Impostazioni");
         auto* editor = qoApp().findOpen<QoPanel_SystemSettings>();
         if (!editor)
             return nullptr;
         test.enter(editor->inputPassword, "x");
         ui::tap(editor->btnConferma);
         return editor;
     },
     "Il pin e la password devono contenere solamente numeri"},
    {"PinListRefusesARowOverTheLastSuccess", false,
     [](PanelPopups& test) -> const DisplayObject* {
         test.connect();
         DropDown::choose(test, "Pannello PIN");
         // No row is filled in, so the success message counts 0 PINs.
         ui::tapText("CONFERMA");
         EXPECT_TRUE(waitUntil(
             [] { return PanelPopups::popup().txtLabel->text() == "Modificati con successo 0 PIN"; }));
         test.finishAnimations();
         DropDown::choose(test, "Pannello PIN");
         QoPanel_ChangePin* editor = nullptr;
         if (!waitUntil([&] { return (editor = qoApp().findOpen<QoPanel_ChangePin>()) != nullptr; }))
             return nullptr;
         // Only the new PIN of row 0 is typed. Its blank old PIN is what gets refused, hence user
         // 0 in the message.
         test.enter(editor->newPin[0], "9");
         ui::tapText("CONFERMA");
         return editor;
     },
     "Attuale PIN errato per user: 0"},
};

TEST_P(PanelPopups, AMessageComesAboveThePanelThatShowsIt)
{
    const DisplayObject* panel = GetParam().ask(*this);
    ASSERT_TRUE(panel);
    finishAnimations();
    EXPECT_EQ(popup().txtLabel->text(), GetParam().message);
    // The higher child index lies in front.
    EXPECT_LT(app().childIndex(panel), app().childIndex(&popup()));

    ui::tapText("OK");
    advance(350ms);
    EXPECT_FALSE(popup().isOnStage());
    EXPECT_TRUE(ui::isSeen(panel));
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelPopups, testing::ValuesIn(askers),
                         [](const auto& info) { return info.param.name; });

TEST_F(PanelTest, ARefusalOverTheLostLinkStaysUntilReadAndTheNoticeThenReturnsBeneathThePanel)
{
    usePanel();
    connect();
    loseLink();
    DropDown::choose(*this, "Impostazioni");
    auto* editor = qoApp().findOpen<QoPanel_SystemSettings>();
    ASSERT_TRUE(editor);
    enter(editor->inputPassword, "x");
    ui::tap(editor->btnConferma);
    // A failed rebuild must not replace a refusal that is still unread.
    failRebuild();
    finishAnimations();
    EXPECT_EQ(popup().txtLabel->text(), askers[0].message);
    EXPECT_LT(app().childIndex(editor), app().childIndex(&popup()));

    ui::tapText("OK");
    advance(350ms);
    EXPECT_FALSE(popup().isOnStage());
    // Once the refusal is read, the next failed rebuild shows the notice again, now with a lower
    // child index than the editor.
    failRebuild();
    EXPECT_EQ(popup().txtLabel->text(), texts().war_connessione_persa);
    EXPECT_LT(app().childIndex(&popup()), app().childIndex(editor));
    EXPECT_TRUE(ui::isSeen(editor));
}

} // namespace
