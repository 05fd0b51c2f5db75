/*
 * Tests the utility panel and the tools reached from it: serial number, icon size, language and
 * the customer build. A chosen language is stored at once but applied only by a reset, so the
 * language tests check the store and the shown texts separately. The parameterised fixture repeats
 * this with the link lost, on a desktop and on a wall panel, where the reset question competes
 * with the lost-link notice for the same popup. Another test walks through the tools in three
 * languages, looking for cut texts.
 */
#include "UI/panels/QoPanel_Utility.h"

#include "Platform/Stage/SkinnedSlider.h"
#include "Platform/Store/LocalStore.h"
#include "QoDevices/QoDevice.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/checkBox.h"
#include "UI/panels/QoPanel_Languages.h"
#include "UI/screens/StartScreen.h"
#include "support/AppTest.h"
#include "support/DropDown.h"

namespace {

// Stage position of the icon size tool, which opens the slider when a map is on show.
constexpr QPointF sizeTool{594, 194};

class UtilityPanel : public AppTest {
protected:
    void open() { DropDown::choose(*this, texts().utili); }
    void tapNamed(const QString& name)
    {
        ui::tap(ui::findNamed(name));
        finishAnimations();
    }
    void press(const QString& button)
    {
        ui::tapText(button);
        finishAnimations();
    }
};

TEST_F(UtilityPanel, ShowsTheBestSerialAndNoSliderWithoutAMap)
{
    start();
    open();
    EXPECT_TRUE(ui::findText("Non connesso"));
    ui::tap(sizeTool);
    EXPECT_FALSE(ui::find<SkinnedSlider>());

    connect();
    // The serial in kxStats goes before the one in the settings, which appears only once the first
    // is empty.
    qoSettings().serial = "from the states";
    open();
    EXPECT_TRUE(ui::findText("TS-000123"));
    qoSettings().kxStats.serial.clear();
    open();
    EXPECT_TRUE(ui::findText("from the states"));
}

TEST_F(UtilityPanel, OneGestureOnTheSliderSetsTheIconSize)
{
    // The slider needs a map, and the device on it shows the scale that results.
    openSection(1);
    qoSettings().icosize = 1.1;
    open();
    EXPECT_TRUE(ui::findText("110"));
    ui::tap(sizeTool);
    ASSERT_TRUE(ui::find<SkinnedSlider>());
    // A tap away from the slider closes it and leaves the size at 1.1.
    ui::tap(QPointF(300, 600));
    EXPECT_FALSE(ui::find<SkinnedSlider>());
    EXPECT_EQ(qoSettings().icosize, 1.1);

    // Dragging down shrinks and dragging up enlarges: from y 300, ending at 700 gives 0.7 and
    // ending at 100 gives 2.0. The caption is the size times 100. Releasing the slider also closes
    // it, so each round has to open it again.
    for (const auto& [endY, size, caption] : {std::tuple{700.0, 0.7, "70"}, {100.0, 2.0, "200"}}) {
        ui::tap(sizeTool);
        ui::drag({747, 300}, {747, endY});
        EXPECT_FALSE(ui::find<SkinnedSlider>());
        EXPECT_EQ(qoSettings().icosize, size);
        EXPECT_TRUE(ui::findText(caption));
        EXPECT_EQ(ui::find<QoDevice>()->scaleX(), size);
    }
}

TEST_F(UtilityPanel, NewLanguageIsStoredAndComesWithTheReset)
{
    saveSystems({server.address()}, true);
    connect();
    open();
    tapNamed("flags");
    tapNamed("flagRUS");
    // The last flag tapped counts. It is the language already in use, so confirming closes the
    // chooser without asking for a reset.
    tapNamed("flagITA");
    press("CONFERMA");
    EXPECT_FALSE(app().findOpen<QoPanel_Languages>());
    EXPECT_FALSE(ui::findText("RESET"));

    tapNamed("flags");
    tapNamed("flagENG");
    press("CONFERMA");
    EXPECT_TRUE(ui::findText("Serve un riavvio per rendere effettiva la modifica"));
    // The choice is in the store before RESET is pressed, while the texts change only after it.
    EXPECT_EQ(localStore().text("chosenLanguage"), "ENG");
    press("RESET");
    EXPECT_EQ(texts().conferma_upper, "CONFIRM");
    EXPECT_FALSE(app().qoManager());
    // The reset also clears the automatic connection that was saved as true above.
    EXPECT_FALSE(localStore().flag("autoConnect"));

    open();
    tapNamed("flags");
    EXPECT_TRUE(ui::findText("English"));
}

/// English asked for while the link is down, on a desktop and on a panel over an answered door call.
class LanguageWithoutALink : public UtilityPanel, public testing::WithParamInterface<bool> {
protected:
    LanguageWithoutALink()
    {
        if (GetParam())
            usePanel().answer("volume", 55);
    }

    /// Through CONFERMA, with the chooser opened above the notice of the lost link.
    void askForEnglish()
    {
        saveSystems({server.address()}, true);
        connect();
        // The panel variant has an answered door call under way before the link is lost.
        if (GetParam()) {
            fakeHost->callback("SIPCallReceived", "Porta");
            advance(400ms);
            ui::tapText(texts().rispondi_u);
        }
        server.refuse();
        server.hangUp();
        advance(3000ms);
        ASSERT_TRUE(waitUntil([&] { return popup().txtLabel->text() == texts().war_connessione_persa; }));
        open();
        tapNamed("flags");
        chooser = app().findOpen<QoPanel_Languages>();
        ASSERT_TRUE(chooser);
        // The failed rebuild leaves the lost-link notice beneath the chooser, so the question that
        // follows has to move the shared popup to the front.
        failRebuild();
        EXPECT_TRUE(below(&popup(), chooser));
        tapNamed("flagENG");
        press("CONFERMA");
    }

    bool below(const DisplayObject* one, const DisplayObject* other) const
    {
        return app().childIndex(one) < app().childIndex(other);
    }

    static const QoPopup& popup() { return QoPopup::instance(); }

    // Becomes null when the chooser is destroyed, which lets the tests see when that happens.
    QPointer<DisplayObject> chooser;
};

TEST_P(LanguageWithoutALink, TheQuestionComesAboveTheChooserAndOnlyItsResetAppliesTheLanguage)
{
    askForEnglish();
    EXPECT_EQ(localStore().text("chosenLanguage"), "ENG");
    // No failed rebuild takes its place, as it has no way back.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        EXPECT_EQ(popup().txtLabel->text(), "Serve un riavvio per rendere effettiva la modifica");
        EXPECT_TRUE(below(chooser, &popup()));
        EXPECT_TRUE(ui::isSeen(chooser));
        failRebuild();
    }

    ui::tapText("RESET");
    // The chooser has to outlive the first 250 ms and be gone after 350 ms, once pending events
    // have run.
    advance(250ms);
    EXPECT_TRUE(chooser);
    advance(100ms);
    pumpEvents();
    EXPECT_FALSE(chooser);
    ASSERT_TRUE(app().startScreen());
    EXPECT_THAT(ui::shownTexts(app().startScreen()), testing::Contains("Start\nDEMO"));
    // The reset keeps the automatic connection on a panel but clears it on a desktop.
    EXPECT_EQ(localStore().flag("autoConnect"), GetParam());
}

TEST_P(LanguageWithoutALink, TheLinksReturnHidesTheQuestion)
{
    askForEnglish();
    // The server accepts connections again. The unanswered question then disappears with the
    // popup, and the texts stay Italian because no reset took place.
    server.refuse(false);
    advance(5000ms);
    finishConnecting();
    EXPECT_FALSE(popup().isOnStage());
    EXPECT_EQ(texts().conferma_upper, "CONFERMA");
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPanel, LanguageWithoutALink, testing::Bool(),
                         [](const auto& info) { return info.param ? "Panel" : "Desktop"; });

TEST_F(UtilityPanel, NoToolOrNeighbouringPanelCutsATextInAnyLanguage)
{
    // Checks the text fields that exist at the moment of the call, so it has to run again after
    // each panel is opened. A failure prints the text that was cut.
    const auto expectWhole = [] {
        for (const TextField* field : ui::findAll<TextField>())
            EXPECT_FALSE(field->isElided()) << field->text().toStdString();
    };
    for (const char* code : {"ITA", "ENG", "RUS"}) {
        chooseLanguage(code);
        // The board keeps the language of its first opening.
        restart();
        connect();
        for (const QString& entry : {texts().iot, texts().pannello_pin}) {
            DropDown::choose(*this, entry);
            // Takes the requests made by opening the panel, whose content does not matter here.
            sent();
            expectWhole();
        }
        for (const char* tool : {"flags", "icoPaint", "icoClean"}) {
            open();
            tapNamed(tool);
            expectWhole();
        }
    }
}

TEST_F(UtilityPanel, CustomerBuildSwitchesSeasonAndLocksWithoutPin)
{
    qoSettings().glenvar = true;
    connectToFavourites();
    open();
    tapNamed("icoClean");
    EXPECT_FALSE(ui::find<checkBox>());
    advance(20'000ms);
    finishAnimations();

    // A guarded pointer, since the press below closes the panel and a plain one would dangle.
    const QPointer<QObject> panel = app().findOpen<QoPanel_Utility>();
    press("CAMBIA STAGIONE");
    EXPECT_EQ(localStore().text("glenvarClient"), "2");
    EXPECT_FALSE(DisplayObject::isAlive(panel));
}

} // namespace
