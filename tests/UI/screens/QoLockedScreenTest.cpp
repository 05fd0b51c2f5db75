/*
 * Exercises the cleaning lock, which swallows taps for twenty seconds and, once ticked, stays
 * until the user's PIN is entered. Tests start it with lock() or lockTicked(), then move the clock
 * by hand and tap at positions measured before the lock covered them. The fake server adds lost
 * links, messages and refused rebuilds while the lock counts. loseTheLinkUnderTheLock() plays one
 * whole loss and return, and the panel and desktop tests share it.
 */
#include "UI/screens/QoLockedScreen.h"

#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/checkBox.h"
#include "UI/cameras/QoDoorPhone.h"
#include "UI/screens/QoMsg.h"
#include "UI/screens/QoPwCheck.h"
#include "support/AppTest.h"
#include "support/DropDown.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CleaningLock : public AppTest {
protected:
    void lock()
    {
        DropDown::choose(*this, "Utili");
        ui::tap(ui::findNamed("icoClean"));
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_TRUE(shown());
    }
    void lockTicked()
    {
        lock();
        ui::tapText(texts().chiedi_pwd);
    }
    QoLockedScreen* shown() { return app().findOpen<QoLockedScreen>(); }

    /// Ticks the lock and loses the link `lostAt` later; the link comes back at a rebuild, so the screens
    /// are drawn again. The lock must hold the home screen until it has had its PIN.
    void loseTheLinkUnderTheLock(Milliseconds lostAt)
    {
        SCOPED_TRACE(lostAt.count());
        // Measured while the home screen is still uncovered. Later the same point is tapped twice:
        // under the lock it must do nothing, and after the PIN it must open section 1.
        const QPointF section = ui::centreOf(ui::findNamed("b1"));
        sent();
        lockTicked();
        advance(lostAt);
        // Refusing comes before the hang-up so that the rebuild tried 3000 ms later fails and
        // shows its notice. With refusal lifted, the next try 5000 ms later succeeds, which puts
        // the link's return at lostAt + 8000 ms.
        server.refuse();
        server.hangUp();
        advance(3000ms);
        ASSERT_TRUE(
            waitUntil([] { return QoPopup::instance().txtLabel->text() == texts().war_connessione_persa; }));
        server.refuse(false);
        advance(5000ms);
        // On a desktop the login comes first. Once the count is over, it asks for the lock's PIN too.
        const bool redrawnUnderTheLock = qoSettings().isOnPanel() || lostAt + 8000ms < 20'000ms;
        // On a desktop a loss at 1000 ms is back at 9000 ms, inside the count, so the screens are
        // redrawn under the lock. Losses at 16,000 and 21,000 ms are back at 24,000 and 29,000 ms,
        // after the count, and there the redrawing waits for the PIN.
        if (redrawnUnderTheLock) {
            redrawn();
            ASSERT_TRUE(shown());
            ui::tap(section);
            EXPECT_EQ(qoSettings().currentFuncZoneNum, 0);
        }
        // Runs out the rest of the count: 11,000 ms after a loss at 1000 ms. For the later losses
        // the difference is negative and becomes 0.
        advance(std::max(20'000ms - lostAt - 8000ms, 0ms));
        finishAnimations();
        const QoPwCheck* dialog = ui::find<QoPwCheck>();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(waitUntil([&] { return dialog->pinField->isMasked(); }));
        // A login that has taken the place of the lock's dialog still goes back to the start screen.
        if (dialog->mode() == PinMode::LOCKED) {
            // A tap beside the lock's own dialog must not dismiss the lock.
            ui::tap(QPointF(1000, 740));
            finishAnimations();
            ASSERT_TRUE(shown());
        }

        ui::tap(dialog->pinField);
        ui::type("3333");
        ui::tap(QPointF(1000, 740));
        finishAnimations();
        EXPECT_FALSE(shown());
        EXPECT_FALSE(ui::find<QoPwCheck>());
        if (!redrawnUnderTheLock)
            redrawn();
        ui::tap(section);
        finishAnimations();
        EXPECT_EQ(qoSettings().currentFuncZoneNum, 1);
        // The callers run several losses on one connection, so each has to end on the home screen,
        // where the next one measures b1.
        goHome();
    }
    void redrawn()
    {
        ASSERT_TRUE(server.waitFor("qoscene-ask"));
        finishConnecting();
    }
};

TEST_F(CleaningLock, SwallowsTapsForTwentySeconds)
{
    start();
    DropDown::choose(*this, "Utili");
    // Taken before the lock opens, because the tap below aims at the covered button. icoClean
    // still being there at the end proves that the panel was not closed.
    const QPointF closeButton = ui::centreOf(ui::findText("CHIUDI"));
    ui::tap(ui::findNamed("icoClean"));
    EXPECT_FALSE(ui::find<checkBox>(shown()));
    EXPECT_THAT(ui::shownTexts(shown()), Contains("20"));
    ui::tap(closeButton);
    // Stops one millisecond short of the end. The display still says 1, so a started second counts
    // as a whole one.
    advance(19'999ms);
    ASSERT_TRUE(shown());
    EXPECT_THAT(ui::shownTexts(shown()), Contains("1"));
    advance(1ms);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(ui::findNamed("icoClean"));
}

TEST_F(CleaningLock, WipingTheDropDownsHandleOpensNothing)
{
    connect();
    lockTicked();
    // Returns whether the drop-down opened after a drag over its handle and an attempt to open it.
    // The last call, after the PIN, has to return true; otherwise the two refusals before it would
    // prove nothing.
    const auto wipe = [this] {
        ui::drag(QPointF(20, 20), QPointF(60, 60));
        DropDown::open(*this);
        return ui::findText(texts().utili, app().persistentMenu()) != nullptr;
    };
    EXPECT_FALSE(wipe());
    advance(20'000ms);
    finishAnimations();
    ASSERT_TRUE(ui::find<QoPwCheck>());
    EXPECT_FALSE(wipe()) << "the PIN is still due";

    ui::tap(ui::find<QoPwCheck>()->pinField);
    ui::type("3333");
    ui::tap(QPointF(1000, 740));
    finishAnimations();
    ASSERT_FALSE(shown());
    EXPECT_TRUE(wipe());
}

TEST_F(CleaningLock, TickedItEndsOnlyWithTheUsersPin)
{
    connect();
    lockTicked();
    advance(20'000ms);
    finishAnimations();
    EXPECT_THAT(sent(), ElementsAre("<pw-ask />"));
    // Tapping beside the PIN dialog keeps the lock up, with its count standing at 0.
    ui::tap(QPointF(1000, 740));
    finishAnimations();
    ASSERT_TRUE(shown());
    EXPECT_THAT(ui::shownTexts(shown()), Contains("0"));

    ui::tap(ui::find<QoPwCheck>()->pinField);
    ui::type("3333");
    ui::tap(QPointF(1000, 740));
    finishAnimations();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(ui::find<QoPwCheck>());
}

TEST_F(CleaningLock, AsksNoPinAfterAResetOrInTheDemo)
{
    connect();
    lockTicked();
    app().resetSystem();
    connect();
    // Longer than the twenty seconds, so a count that had survived the reset would have run out
    // and sent a PIN request.
    advance(21'000ms);
    EXPECT_THAT(sent(), IsEmpty());

    app().resetSystem();
    startDemo();
    lockTicked();
    advance(20'000ms);
    EXPECT_FALSE(shown());
    EXPECT_EQ(qoSettings().kxPin, "3333");
}

TEST_F(CleaningLock, WhatComesWhileItCountsWaitsBeneathIt)
{
    connect();
    lock();
    push(R"(<qomsg id="1"><title>T</title><msg>M</msg></qomsg>)");
    finishAnimations();
    // The positions of this button and of the notice's button are measured while the lock lies
    // above them, so the taps are aimed exactly at what must not react.
    const QPointF deleteMessage = ui::centreOf(ui::find<QoMsg>()->btnEliminaMsg);
    QoPopup& notice = QoPopup::instance();
    server.refuse();
    server.hangUp();
    advance(3000ms);
    ASSERT_TRUE(waitUntil([&] { return notice.txtLabel->text() == texts().war_connessione_persa; }));
    finishAnimations();
    const QPointF reset = ui::centreOf(notice.btnOk);
    // Taps where the notice has its OK button and returns true if that did not lead back to the
    // start screen.
    const auto wipe = [&] {
        ui::tap(reset);
        finishAnimations();
        return !app().startScreen();
    };
    ui::tap(deleteMessage);
    ASSERT_TRUE(wipe());
    EXPECT_EQ(qoSettings().messageList.size(), 1);

    // So does the notice of every further failed rebuild.
    const int shownBefore = notice.shownCount();
    advance(5000ms);
    ASSERT_TRUE(waitUntil([&] { return notice.shownCount() > shownBefore; }));
    EXPECT_TRUE(wipe());

    // With the 3000 and 5000 ms above, this brings the lock to its 20,000 ms. The notice that
    // waited beneath is then visible, and the same tap now resets.
    advance(12'000ms);
    ASSERT_FALSE(shown());
    EXPECT_TRUE(ui::isSeen(notice.btnOk));
    advance(500ms);
    ui::tap(reset);
    finishAnimations();
    EXPECT_TRUE(app().startScreen());
}

// Counting through the return, counting out while the link is down, and at the PIN step. The first
// comes while the stored PIN still passes a desktop's login by itself.
constexpr Milliseconds lossesUnderTheLock[] = {1000ms, 16'000ms, 21'000ms};

TEST_F(CleaningLock, OnAPanelALostLinksReturnEndsItNoSooner)
{
    usePanel();
    connect();
    for (const Milliseconds lostAt : lossesUnderTheLock)
        loseTheLinkUnderTheLock(lostAt);
}

TEST_F(CleaningLock, OnADesktopALostLinksReturnEndsItNoSooner)
{
    connect();
    for (const Milliseconds lostAt : lossesUnderTheLock)
        loseTheLinkUnderTheLock(lostAt);
}

TEST_F(CleaningLock, ARingComesAboveIt)
{
    FakeHost& host = usePanel();
    connect();
    lock();
    host.callback("SIPCallReceived", "Porta");
    advance(400ms);
    host.settle();
    // Drops the commands sent so far, so that the answer is the only one compared below.
    host.clear();
    ui::tapText(texts().rispondi_u);
    host.settle();
    EXPECT_THAT(host.commands(), ElementsAre("SIPAnswer true"));
    // The higher child index lies on top, so the door phone has to come after the lock.
    EXPECT_LT(app().childIndex(shown()), app().childIndex(ui::find<QoDoorPhone>()));
}

} // namespace
