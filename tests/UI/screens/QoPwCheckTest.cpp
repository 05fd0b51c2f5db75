/*
 * Covers the PIN dialog in its login, security and locked modes, along with the
 * semicolon-separated PIN list behind it. reachLogin() starts the app so that it connects by
 * itself and stops at the login, while open() asks for a chosen mode and counts successful entries
 * in passes. enter() and changeTo() then type as a user would. The fake server answers, refuses or
 * ignores requests, and where it is silent the tests push the answer themselves.
 */
#include "UI/screens/QoPwCheck.h"

#include "Platform/Stage/PointerRouter.h"
#include "Platform/Store/LocalStore.h"
#include "Shell/Navigation.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/panels/QoPanel_SystemIcons.h"
#include "UI/screens/PinList.h"
#include "UI/screens/StartScreen.h"
#include "support/AppTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A point beside the dialog. After typing, a tap here submits the entry; with nothing typed, it
// dismisses a dialog that allows it.
constexpr QPointF outside(512, 600);
constexpr Milliseconds slide = 320ms;

class QoPwCheckTest : public AppTest {
protected:
    static QoPwCheck* dialog() { return qoApp().findOpen<QoPwCheck>(); }
    static QString prompt() { return dialog()->txtLabel->text(); }
    static QString userPrompt() { return texts().inserisci_pin_per_user + "1"; }

    /// The login dialog of a system that connects by itself and has no PIN stored.
    void reachLogin()
    {
        QoAddress system = server.address();
        // Without a stored PIN the login cannot pass by itself and has to ask.
        system.userPwd = "";
        saveSystems({system}, true);
        start();
        ASSERT_TRUE(server.waitFor("pw-ask"));
        advance(slide);
        // Discards the requests of the login, so later checks see just what the dialog sends.
        sent();
    }

    void open(PinMode mode)
    {
        // The callback runs when the PIN is accepted and has to remove the dialog itself.
        app().checkSecur(qoSettings().cliKey(), mode, &stage, [this] {
            ++passes;
            app().removeSecure();
        });
        advance(slide);
    }

    void enter(const QString& pin)
    {
        ui::tap(dialog()->pinField);
        ui::type(pin);
        ui::tap(outside);
        finishAnimations();
    }

    void changeTo(const QString& pin)
    {
        ui::tap(dialog()->btnChange);
        // The old PIN first, then the new one twice. It works only while the user's PIN is still
        // 3333.
        for (const QString& typed : {QString("3333"), pin, pin})
            enter(typed);
    }

    int passes = 0;
};

TEST(PinList, AMissingFieldIsTheMasterPinButAnEmptyOneIsEmpty)
{
    // The list has the fields 1, 2 and an empty one. Key 2 finds the empty field, while 3, -1 and
    // no key find none and fall back to the first, the master PIN.
    const std::pair<std::optional<int>, QString> cases[] = {
        {1, "2"}, {2, ""}, {3, "1"}, {-1, "1"}, {{}, "1"}};
    for (const auto& [key, entry] : cases)
        EXPECT_EQ(PinList::entry("1;2;", key), entry);

    // The result has 21 fields: the empty second one and the missing ones get the master PIN 1. In
    // the next check 32 fields are cut to 21.
    EXPECT_EQ(PinList::withEntry("1;;3", 4, "-7"), "1;1;3;1;-7" + QString(";1").repeated(16));
    EXPECT_EQ(PinList::withEntry("1;2" + QString(";5").repeated(30), 0, "9"),
              "9;2" + QString(";5").repeated(19));
}

TEST_F(QoPwCheckTest, AWrongPinIsRefusedAndTheRightOneContinuesTheChain)
{
    reachLogin();
    EXPECT_EQ(dialog()->box->pos(), QPointF(190, 30));
    EXPECT_TRUE(dialog()->pinField->isMasked());
    enter("1111");
    EXPECT_EQ(prompt(), "Errato! " + userPrompt());
    EXPECT_EQ(dialog()->pinField->text(), "");
    // A tap inside the box must leave the dialog open, as the next entry needs it.
    ui::tap(dialog()->txtLabel);

    enter("3333");
    EXPECT_FALSE(dialog());
    finishConnecting();
    // Exactly one request for the map: the start-up went on after the PIN, and went on once.
    EXPECT_EQ(server.requests().count("/client/1/qogeo-map.c"), 1);
}

TEST_F(QoPwCheckTest, AnEmptyListLetsAnEmptyStoredPinPassSilently)
{
    // With an empty list the master PIN is empty too, so it matches the empty stored one.
    server.pinList = "";
    reachLogin();
    EXPECT_FALSE(dialog());
    finishConnecting();
    EXPECT_EQ(server.requests().count("/client/1/qogeo-map.c"), 1);
    EXPECT_EQ(qoSettings().kxMasterPin, "");
}

TEST_F(QoPwCheckTest, TheTapMeantForConfirmOpensNothingOnceTheEntryHasPassed)
{
    reachLogin();
    // Measured while the button exists. The entry is submitted by the tap outside, so a user's tap
    // on confirm would land on the screen that follows.
    const QPointF confirm = ui::centreOf(dialog()->btnOk);
    ui::tap(dialog()->pinField);
    ui::type("3333");
    ui::tap(outside);
    ASSERT_FALSE(dialog());
    const Milliseconds passedAt = Clock::elapsed();
    // The downloads take what time they take; only the drawing after them waits on the clock.
    ASSERT_TRUE(waitUntil([] { return !qoSettings().dvConfigList.isEmpty(); }));
    server.settle();
    // Moves the clock in steps of 10 ms, just until the menu is there, to spend as little of the
    // shield time as possible.
    ASSERT_TRUE(waitUntil([this] {
        Clock::advance(10ms);
        return app().navigation().mainMenu() != nullptr;
    }));
    // The tap below must fall within the shield time, or its having no effect would have to be
    // explained otherwise.
    ASSERT_LT(Clock::elapsed() - passedAt, PointerRouter::shieldTime);
    ui::tap(confirm);
    finishAnimations();
    EXPECT_EQ(qoSettings().currentFuncZoneNum, 0);

    ui::tap(confirm);
    finishAnimations();
    EXPECT_NE(qoSettings().currentFuncZoneNum, 0) << "a tile lies there";
}

TEST_F(QoPwCheckTest, ItsWayOutActsAsATapBesideIt)
{
    reachLogin();
    const DisplayObject* leave = ui::findNamed("leave", dialog());
    ASSERT_TRUE(leave && ui::isSeen(leave));
    ui::tap(dialog()->btnChange);
    EXPECT_FALSE(ui::isSeen(leave)) << "a change cannot be dismissed";
    // A second tap on the same button gives up the change, and the way out works again.
    ui::tap(dialog()->btnChange);
    ui::tap(leave);
    finishAnimations();
    EXPECT_FALSE(dialog());
    EXPECT_TRUE(app().startScreen());

    connect();
    open(PinMode::LOCKED);
    EXPECT_FALSE(ui::isSeen(ui::findNamed("leave", dialog())));
}

TEST_F(QoPwCheckTest, AChangeWalksThreeStepsAndWritesTheWholeList)
{
    reachLogin();
    // The change stays unanswered, so the waiting prompt can be seen and the confirmation is
    // pushed below.
    server.ignore("pw");
    ui::tap(dialog()->btnChange);
    // Each entry is followed by the prompt it must lead to. The master PIN 1111 does not serve as
    // the old PIN. The entry 4;4 is refused, as a semicolon separates the fields of the list. A
    // wrong repetition leaves the first new PIN standing, so 4444 completes the change.
    const std::pair<QString, QString> steps[] = {
        {"1111", "Errato! " + texts().inserisci_vecchio_pin},
        {"3333", texts().inserisci_il_nuovo_pin},
        {"", texts().err_nan_password + "! "},
        {"4;4", texts().err_nan_password + "! "},
        {"4444", texts().reinserisci_il_nuovo_pin},
        {"4445", texts().i_pin_non_corrispondono + "! " + texts().inserire_nuovamente},
        {"4444", "In attesa di conferma..."},
    };
    for (const auto& [typed, answer] : steps) {
        enter(typed);
        ui::tap(outside);
        ASSERT_TRUE(dialog());
        EXPECT_EQ(prompt(), answer);
    }
    ui::tap(dialog()->btnOk);
    // The user's PIN is the third field; the 18 after it are filled with the master PIN, 21 in
    // all. OK is tapped while waiting and must not send the list again.
    EXPECT_THAT(sent(), ElementsAre("<pw>1111;2222;4444" + QString(";1111").repeated(18) + "</pw>"));

    push("<pw-ok/>");
    // Longer than the 10,000 ms allowed for an answer, so a confirmed change must not be undone
    // when that time is up.
    advance(11'000ms);
    EXPECT_EQ(prompt(), "Cambio PIN OK");
    enter("3333");
    EXPECT_EQ(prompt(), "Errato! " + userPrompt());
    enter("4444");
    EXPECT_FALSE(dialog());
}

TEST_F(QoPwCheckTest, ARefusedOrUnansweredChangeKeepsTheOldPin)
{
    reachLogin();
    server.acceptsPinList = false;
    changeTo("4444");
    EXPECT_EQ(prompt(), userPrompt());

    server.ignore("pw");
    changeTo("4444");
    // 9,900 + 100 = 10,000 ms is where the wait ends and the login prompt returns.
    advance(9'900ms);
    EXPECT_EQ(prompt(), "In attesa di conferma...");
    advance(100ms);
    EXPECT_EQ(prompt(), userPrompt());

    enter("4444");
    ASSERT_TRUE(dialog());
    enter("3333");
    EXPECT_FALSE(dialog());
}

TEST_F(QoPwCheckTest, AnyTapOnAWaitingLoginResetsAndTurnsAutoConnectOff)
{
    server.ignore("pw-ask");
    reachLogin();
    EXPECT_TRUE(ui::findText("in attesa di autenticazione..."));
    // Any tap serves while the login waits for the PIN list; OK stands for them here.
    ui::tap(dialog()->btnOk);
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(app().qoManager());
    EXPECT_FALSE(localStore().flag("autoConnect"));
    EXPECT_TRUE(app().findOpen<StartScreen>()->systemPanel);
}

TEST_F(QoPwCheckTest, TheSecurityDialogTakesItsOwnFieldAndStaysShutOnceDismissed)
{
    connect();
    // With no PIN held, the dialog has to fetch the list, whose second field is the security PIN.
    qoSettings().kxSecurePin.clear();
    open(PinMode::SECURITY);
    EXPECT_EQ(prompt(), "Inserisci PIN SICUREZZA");
    enter("3333");
    EXPECT_EQ(passes, 0);
    enter("2222");
    EXPECT_EQ(passes, 1);

    qoSettings().kxSecurePin = "2222";
    server.ignore("pw-ask");
    open(PinMode::SECURITY);
    // Dismissed before the answer. The list pushed next holds the matching PIN, yet must not run
    // the callback.
    ui::tap(outside);
    push("<pw>1111;2222;3333</pw>");
    EXPECT_EQ(passes, 1);

    open(PinMode::SECURITY);
    // Asked for twice and answered once: the callback runs one more time, not two.
    open(PinMode::SECURITY);
    push("<pw>1111;2222;3333</pw>");
    EXPECT_EQ(passes, 2);
}

TEST_F(QoPwCheckTest, ALockedDialogCannotBeDismissedAndAsksAgainWhenTheLinkIsBack)
{
    connect();
    // Without a held PIN the dialog needs the server, and with the link down no request can leave.
    qoSettings().kxPin.clear();
    server.hangUp();
    open(PinMode::LOCKED);
    ui::tap(outside);
    ASSERT_TRUE(dialog());
    EXPECT_THAT(sent(), IsEmpty());

    advance(3000ms);
    // Once the link is rebuilt, the open dialog sends the request that it could not send before.
    ASSERT_TRUE(server.waitFor("pw-ask"));
    finishAnimations();
    ui::tap(dialog()->btnChange);
    ui::tapText("ANNULLA");
    EXPECT_EQ(prompt(), "Inserisci PIN");
    ui::tap(outside);
    ASSERT_TRUE(dialog());
    enter("3333");
    EXPECT_EQ(passes, 1);
}

} // namespace
