/*
 * Tests the message box: its slide, its buttons, its callbacks and its place among the other
 * layers. Each test has one popup that is shown again and again, since a new message replaces the
 * old one. An answer only starts the slide out; its callback runs when that has ended, so the
 * tests advance the clock by slide before they look at calls.
 */
#include "Toolkit/QoPopup.h"

#include "Toolkit/QoSimpleButton.h"
#include "support/StageTest.h"

namespace {

// Long enough for a whole slide in either direction; 310 ms after a tap the callback has still not
// run.
constexpr Milliseconds slide = 320ms;

class QoPopupTest : public StageTest {
protected:
    void ask(const QObject* owner)
    {
        popup->show(
            "Sicuro?", QoPopup::OK_CANCEL, owner, [this] { calls += 'Y'; }, [this] { calls += 'N'; });
        // Lets the box arrive, so that a tap on a button finds it in place.
        Clock::advance(slide);
    }

    QoPopup* popup = stage.make<QoPopup>(&stage);
    QString calls;
};

TEST_F(QoPopupTest, EachTypeShowsItsOwnButtonsOverAShadeThatTakesTheTaps)
{
    // Fills the stage beneath the popup, so a tap that got through the shade would leave a '!' in
    // calls.
    stage.add<QoSimpleButton>(Stage::rect, QString())->onTap(&stage, [this] { calls += '!'; });
    const std::pair<QoPopup::Type, QStringList> cases[] = {
        {QoPopup::CUSTOM2, {"x", "Tesmora", "Terminale"}},
        {QoPopup::OK_CANCEL, {"x", "ANNULLA", "CONFERMA"}},
        {QoPopup::RESTART, {"x", "RESET"}},
        {QoPopup::OK, {"x", "OK"}},
        {QoPopup::NO_BUTTON, {"x"}},
    };
    for (const auto& [type, shown] : cases) {
        popup->show("x", type);
        // The box is still up from the round before, yet each message starts its slide again from
        // above the stage.
        EXPECT_EQ(popup->box->pos(), QPointF(190, -230));
        Clock::advance(slide);
        EXPECT_EQ(popup->box->pos(), QPointF(190, 30));
        EXPECT_EQ(ui::shownTexts(), shown);
    }
    ui::tap(QPointF(500, 600));
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(popup->isOnStage());
}

TEST_F(QoPopupTest, OneCallbackRunsAfterTheSlideOut)
{
    ask(&stage);
    ui::tap(popup->btnConfirm);
    Clock::advance(20ms);
    ui::tap(popup->btnConfirm);
    // Makes 310 ms since the first tap; the second tap, in mid-slide, neither hurries the callback
    // nor adds another.
    Clock::advance(290ms);
    EXPECT_EQ(calls, "");
    Clock::advance(slide);
    EXPECT_EQ(calls, "Y");
    EXPECT_FALSE(popup->isOnStage());

    ask(&stage);
    // The first answer holds: neither the later tap nor hide() replaces it, cancels it or makes it
    // run twice.
    ui::tap(popup->btnCancel);
    ui::tap(popup->btnConfirm);
    popup->hide();
    Clock::advance(slide);
    EXPECT_EQ(calls, "YN");
}

TEST_F(QoPopupTest, APendingCallbackEndsWithItsOwnerAResetOrTheNextMessage)
{
    // Each of these comes between the answer and its callback, which must then never run; for a
    // disposed owner it would act on something that is gone.
    const std::function<void(DisplayObject*)> interruptions[] = {
        [](DisplayObject* owner) { owner->dispose(); },
        [this](DisplayObject*) { popup->reset(); },
        [this](DisplayObject*) { popup->show("next"); },
    };
    for (const auto& interrupt : interruptions) {
        auto* owner = stage.make();
        ask(owner);
        ui::tap(popup->btnConfirm);
        interrupt(owner);
        Clock::advance(slide);
    }
    EXPECT_EQ(calls, "");
}

TEST_F(QoPopupTest, AMessageShownByACallbackStays)
{
    popup->show("first", QoPopup::OK, &stage, [this] { popup->show("second"); });
    Clock::advance(slide);
    ui::tap(popup->btnOk);
    // Time for the first box to leave and the second to arrive, with one slide to spare in which
    // it could wrongly be taken away.
    Clock::advance(3 * slide);
    EXPECT_TRUE(ui::findText("second"));
}

TEST_F(QoPopupTest, ABoxOnShowComesJustAboveItsAskerButNotForTheRoot)
{
    popup->show("notice");
    auto* panel = stage.add();
    const DisplayObject* asker = panel->add();
    const DisplayObject* later = stage.add();
    // Positions from back to front of the popup, the panel and the later layer: {1, 0, 2} puts the
    // popup between the other two.
    const auto order = [&] {
        return QList{stage.childIndex(popup), stage.childIndex(panel), stage.childIndex(later)};
    };
    popup->show("notice again", QoPopup::OK, &stage);
    EXPECT_EQ(order(), QList({0, 1, 2}));
    popup->show("refused", QoPopup::OK, asker);
    EXPECT_EQ(order(), QList({1, 0, 2}));
    // The panel asks for itself this time, and the box is already just above it, so nothing moves.
    popup->show("refused again", QoPopup::OK, panel);
    EXPECT_EQ(order(), QList({1, 0, 2}));

    // The root's next message lies where its last one lay, also once the panel's has been answered.
    Clock::advance(slide);
    ui::tap(popup->btnOk);
    Clock::advance(slide);
    ASSERT_FALSE(popup->isOnStage());
    popup->show("notice", QoPopup::OK, &stage);
    EXPECT_EQ(order(), QList({0, 1, 2}));
    // Once the box has been taken away, as when the link is back, it comes on top again.
    popup->hide();
    popup->show("notice", QoPopup::OK, &stage);
    EXPECT_EQ(order(), QList({2, 0, 1}));

    // Lifted past two panels, it goes back beneath the first of them.
    const DisplayObject* utility = stage.add();
    const DisplayObject* chooser = stage.add();
    popup->show("question", QoPopup::OK, chooser);
    // On top of all five layers, since its asker was added last.
    EXPECT_EQ(stage.childIndex(popup), 4);
    popup->show("notice", QoPopup::OK, &stage);
    // The place to return to is kept relative to the layers, not as an index: just beneath the
    // first one it was lifted past.
    EXPECT_EQ(stage.childIndex(popup), stage.childIndex(utility) - 1);
}

TEST_F(QoPopupTest, TheRestartMarkLastsUntilTheNextMessageOrUntilTheBoxIsGone)
{
    const auto askRestart = [this] {
        // Records whether the mark is still set while the callback runs, which is when a callback
        // would ask for it.
        popup->show("restart?", QoPopup::RESTART, &stage,
                    [this] { calls += popup->asksRestart() ? 'M' : '-'; });
        // Has to follow show(), because each new message clears the mark.
        popup->markRestartQuestion();
        Clock::advance(slide);
    };
    askRestart();
    ui::tap(popup->btnOk);
    Clock::advance(slide);
    EXPECT_EQ(calls, "M");
    EXPECT_FALSE(popup->asksRestart());

    askRestart();
    popup->show("notice");
    EXPECT_FALSE(popup->asksRestart());
    askRestart();
    popup->hide();
    EXPECT_FALSE(popup->asksRestart());
}

} // namespace
