/*
 * Drives the application against a test server and checks what is on the stage after section
 * changes, resets, reconnections and the Back key. The fixture's helpers act as a user or a
 * failing network would: they tap, type, drop the connection and move the test clock, then let
 * animations finish so that the checks see a settled stage. Many tests compare the widgets on the
 * stage with the shared qoSettings, because a section change has to keep both in step.
 */
#include "Apps/QoSection.h"
#include "QoDevices/QoDevice.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/checkBox.h"
#include "UI/screens/QoLockedScreen.h"
#include "UI/screens/QoMenuZone.h"
#include "UI/screens/QoPwCheck.h"
#include "UI/screens/QoSubFunctionMenu.h"
#include "UI/screens/StartScreen.h"
#include "support/AppTest.h"

#include <QSignalSpy>

using namespace testing;

namespace {

class Navigating : public AppTest {
protected:
    // The tests call this before they connect. With "1", section 2 asks for a PIN before it opens.
    void protect(const QString& security)
    {
        setAppFile("client/client-settings.sc",
                   "<qoclient-settings>" + Doc::element("security", security) + "</qoclient-settings>");
    }

    // Selects without expecting the section to appear, so it also suits one that first stops at a
    // PIN dialog.
    void choose(int section)
    {
        app().selectSection(section);
        finishAnimations();
    }

    void enterPin(const QString& pin)
    {
        // The tap at a fixed point below hits its target only once the dialog has come to rest.
        finishAnimations();
        const QoPwCheck* dialog = ui::find<QoPwCheck>();
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(dialog);
        ui::tap(dialog->pinField);
        ui::type(pin);
        ui::tap(QPointF(1000, 740));
        finishAnimations();
    }

    void reconnectOnPanel()
    {
        // The result is dropped and the call matters for its effect: a qoscene-ask from the first
        // connection must not satisfy the wait below.
        sent();
        server.hangUp();
        // The client tries again within three seconds of test time after a lost connection.
        advance(3000ms);
        ASSERT_TRUE(server.waitFor("qoscene-ask"));
        finishConnecting();
    }

    // The tap on the check box brings up a PIN dialog within a second. A dialog that is already
    // open satisfies the last check too.
    void lockScreen()
    {
        ui::tap(ui::find<checkBox>(app().open<QoLockedScreen>(1, true)));
        advance(1000ms);
        ASSERT_TRUE(app().findOpen<QoPwCheck>());
    }
};

TEST_F(Navigating, StripsAndGesturesComeAndGoWithTheSection)
{
    // Going from 1 to 3 shows that the strips are removed, and from 2 to 5 that the old ones are
    // replaced: the count stays 1 instead of growing to 2.
    for (const int id : {1, 3, 2, 5, 0}) {
        const QoSection* section = openSection(id);
        const int strips = id == 1 || id == 2 || id == 5 ? 1 : 0;
        EXPECT_EQ(ui::findAll<QoMenuZone>().size(), strips) << id;
        EXPECT_EQ(ui::findAll<QoSubFunctionMenu>().size(), strips) << id;
        EXPECT_EQ(ui::find<QoSection>(), section);
        EXPECT_EQ(app().stopGesture, id == 0);
    }
}

TEST_F(Navigating, ASectionNeverCoversAnOverlay)
{
    connect();
    app().selectSection(1);
    // The popup opens while the section is still coming in. A higher child index is drawn on top,
    // so the section must end up with the lower one.
    QoPopup::instance().show("Avviso");
    finishAnimations();
    EXPECT_GT(app().childIndex(&QoPopup::instance()), app().childIndex(shownSection()));
}

TEST_F(Navigating, TheProtectedSectionAsksForItsPinEveryTime)
{
    protect("1");
    openSection(1);
    // The second visit proves that a correct PIN opens the section once and does not unlock it for
    // later.
    for (int visit = 0; visit < 2; ++visit) {
        choose(2);
        EXPECT_TRUE(ui::findText("Inserisci PIN SICUREZZA"));
        // The current section stays 1 until the PIN is accepted.
        EXPECT_EQ(qoSettings().currentFuncZoneNum, 1);
        enterPin("2222");
        EXPECT_EQ(qoSettings().currentFuncZoneNum, 2);
        EXPECT_FALSE(ui::find<QoPwCheck>());
        openSection(1);
    }

    // The demo opens the same section with no PIN, although the connection before it asked for
    // one.
    app().resetSystem();
    startDemo();
    EXPECT_TRUE(openSection(2));
}

TEST_F(Navigating, ADialogDismissedBeforeTheListArrivesOpensNothing)
{
    protect("1");
    QoAddress system = server.address();
    system.userSecurePwd = "2222";
    connect(system);
    // Without an answer to pw-ask the dialog has no list to check a PIN against, which leaves time
    // to dismiss it.
    server.ignore("pw-ask");
    choose(2);
    ui::tap({1000, 400});
    finishAnimations();
    // The late list contains 2222, the PIN saved with the system, so a dialog that still listened
    // would now open the section.
    push("<pw>1111;2222;3333</pw>");
    EXPECT_FALSE(shownSection());

    server.ignore("pw-ask", false);
    EXPECT_TRUE(openSection(2));
}

TEST_F(Navigating, APanelThatReconnectsRedrawsItsSectionFromTheNewRecords)
{
    usePanel();
    server.setZones({{.id = 1, .label = "Uno"}, {.id = 2, .label = "Due"}});
    server.setDevices({{.id = 7, .label = "Vecchia", .zone = 2}});
    openSection(1);
    ui::tapText("Due");

    // The ids stay and the labels change, so zone 2 must remain chosen and show its new name.
    server.setZones({{.id = 1, .label = "Uno"}, {.id = 2, .label = "Secondo"}});
    server.setDevices({{.id = 7, .label = "Nuova", .zone = 2}});
    reconnectOnPanel();
    EXPECT_EQ(qoSettings().currentGeoZone, 2);
    EXPECT_TRUE(ui::findText("Secondo", ui::find<QoMenuZone>()));
    EXPECT_THAT(ui::shownTexts(shownSection()), ElementsAre("Nuova"));
    // A state change must reach the redrawn device, which shows that it follows the new record and
    // not the old one.
    server.setState(7, 0, 1);
    EXPECT_EQ(ui::find<QoDevice>()->currentLabel(), "On");

    // The chosen zone 2 no longer exists, so the panel has to move to the zone that is left.
    server.setZones({{.id = 4, .label = "Quattro"}});
    reconnectOnPanel();
    EXPECT_EQ(app().header()->text(), "Quattro");
}

TEST_F(Navigating, ALockedPanelKeepsItsDialogThroughAReconnection)
{
    usePanel();
    connect();
    lockScreen();
    reconnectOnPanel();
    enterPin("3333");
    EXPECT_FALSE(app().findOpen<QoLockedScreen>());
}

TEST_F(Navigating, ALoginThatReplacesTheLocksDialogAlsoUnlocks)
{
    connectToFavourites();
    lockScreen();
    server.refuse();
    server.hangUp();
    advance(3000ms);
    // The refusal must be noticed before the server accepts again, or the reconnection would not
    // end at a login dialog.
    ASSERT_TRUE(waitUntil([] { return qoSettings().autoConnectFail; }));
    server.refuse(false);
    advance(5000ms);
    ASSERT_TRUE(waitUntil([this] { return app().findOpen<QoPwCheck>()->mode() == PinMode::LOGIN; }));
    // The login dialog has taken the place of the lock's own, yet the lock stays until a PIN is
    // entered.
    EXPECT_TRUE(app().findOpen<QoLockedScreen>());
    enterPin("3333");
    EXPECT_FALSE(app().findOpen<QoLockedScreen>());
}

TEST_F(Navigating, ALockThatRunsOutLeavesAWaitingLoginInPlace)
{
    connect();
    // Here the login dialog is open before the lock starts, the reverse of the order in the test
    // above.
    qoSettings().kxPin.clear();
    server.refuse();
    server.hangUp();
    advance(3000ms);
    ASSERT_TRUE(waitUntil([] { return qoSettings().autoConnectFail; }));
    server.refuse(false);
    advance(5000ms);
    ASSERT_TRUE(waitUntil([this] { return app().findOpen<QoPwCheck>() != nullptr; }));
    // A QPointer becomes null when its dialog is deleted, so the comparison below also fails if
    // the lock replaced the login.
    const QPointer login = app().findOpen<QoPwCheck>();

    lockScreen();
    ASSERT_EQ(app().findOpen<QoPwCheck>(), login);
    enterPin("3333");
    EXPECT_FALSE(app().findOpen<QoLockedScreen>());
}

TEST_F(Navigating, AResetLeavesOnlyTheStartScreenAndTheDropDown)
{
    start();
    finishAnimations();
    // Both counts are taken on the settled start screen, and the reset has to return to exactly
    // these.
    const int timers = Clock::activeCount();
    const size_t children = app().displayChildren().size();

    openSection(1);
    // The reset treats these two differently: the opened overlay is deleted, while the added child
    // only leaves the stage and still exists.
    const QPointer<DisplayObject> overlay = app().open<DisplayObject>();
    const QPointer<DisplayObject> kept = app().add();
    bool confirmed = false;
    QoPopup::instance().show("Avviso", QoPopup::OK, &app(), [&] { confirmed = true; });
    finishAnimations();
    ui::tapText("OK");
    // The reset follows the tap at once, so the callback of OK must be dropped and not run
    // afterwards.
    app().resetSystem();
    finishAnimations();

    EXPECT_FALSE(overlay);
    EXPECT_FALSE(kept->isOnStage());
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(app().header()->text(), "");
    EXPECT_EQ(qoSettings().currentFuncZoneNum, 0);
    EXPECT_EQ(ui::findAll<StartScreen>().size(), 1);
    EXPECT_EQ(app().displayChildren().size(), children);
    EXPECT_EQ(Clock::activeCount(), timers);
    EXPECT_FALSE(server.isConnected());
}

TEST_F(Navigating, NothingPilesUpFromOneConnectionToTheNext)
{
    const auto tour = [this] {
        for (const int id : {1, 2, 3, 5, 7, 8, 0})
            openSection(id);
        app().resetSystem();
        finishAnimations();
        return std::pair(stage.findChildren<QObject*>().size(), Clock::activeCount());
    };
    // The first tour may create objects that live on for good, so the second is compared with it
    // and not with a fresh start.
    const auto afterFirst = tour();
    EXPECT_EQ(tour(), afterFirst);
}

TEST_F(Navigating, BackUndoesAZoomOfTheWholeScreen)
{
    openSection(8);
    // Without the handlers connected below, the wheel leaves the scale at 1.
    ui::wheel({100, 100}, 9);
    EXPECT_EQ(app().scaleX(), 1);

    stage.on(Pointer::Pinch, &app(), &DaDovevavozezEZIR::onZoom);
    stage.on(Pointer::Pan, &app(), &DaDovevavozezEZIR::onPan);
    ui::wheel({100, 100}, 9);
    ui::drag({100, 200}, {130, 200});
    // The point (100, 0) lies 100 above the zoom's centre (100, 100). At twice the size it lies
    // 200 above, so y is -100, and the drag of 30 to the right makes x 130.
    EXPECT_EQ(app().localToGlobal({100, 0}), QPointF(130, -100));
    ui::pressBack();
    EXPECT_EQ(app().localToGlobal({100, 0}), QPointF(100, 0));
}

TEST_F(Navigating, BackClosesTheProgramOnlyWhileItsHintShows)
{
    const QString hint = "Premere ancora Back per chiudere l'App";
    start();
    const QSignalSpy exits(&app(), &DaDovevavozezEZIR::exitRequested);
    ui::pressBack();
    advance(3250ms);
    EXPECT_FALSE(ui::findText(hint));

    // The first hint has run out after 3250 ms, so this press only shows it again. At 3100 ms it
    // is still there, and just a press within that time asks to exit.
    ui::pressBack();
    advance(3100ms);
    ASSERT_TRUE(ui::findText(hint));
    EXPECT_FALSE(ui::findText(hint)->isElided());
    EXPECT_EQ(exits.count(), 0);
    ui::pressBack();
    EXPECT_EQ(exits.count(), 1);
}

} // namespace
