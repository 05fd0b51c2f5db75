/*
 * Breaks the link, the downloads or the settings and checks how the manager recovers. A plain
 * close is followed by a reconnection after 3000 ms; if that is refused, the failure screen
 * appears and the link is rebuilt 5000 ms later. The tests move the test clock by these amounts
 * and wait for the screen call that marks the next step. The number of active clocks tells whether
 * anything is still waiting to run.
 */
#include "Info/language.h"
#include "ManagerFixture.h"
#include "support/FakeHost.h"
#include "support/HttpServer.h"

using namespace testing;

namespace {

class FailureTest : public ManagerFixture {
protected:
    /// A close whose reconnection is refused.
    void breakLink()
    {
        // The refusal must stand before the close, or the attempt 3000 ms later would succeed. It
        // is lifted once the failure is shown, so the rebuild that follows can get through.
        server.refuse();
        server.hangUp();
        Clock::advance(3000ms);
        await(lost);
        server.refuse(false);
        forget();
    }

    // Written as RecordingScreen notes a failure with the reset button.
    const QString lost = "[RESET] " + texts().war_connessione_persa;
};

TEST_F(FailureTest, PlainReconnectionOnlySynchronises)
{
    connectFully();
    int reports = 0;
    QObject::connect(manager.get(), &QoManager::connected, [&] { ++reports; });
    server.hangUp();
    EXPECT_THAT(screen.take(),
                ElementsAre("[RESET] Connessione interrotta, tentativo di riconnessione in corso"));
    EXPECT_FALSE(qoSettings().autoConnectFail);
    // Changed while the link is down, so the synchronisation has to bring it in; it is the "state
    // 7" below.
    server.setState(7, 0, 1);

    Clock::advance(3000ms);
    await("linkUp");
    EXPECT_THAT(server.messages(), ElementsAre("<qosynch-ask></qosynch-ask>"));
    EXPECT_THAT(screen.calls, ElementsAre("linkUp", "state 7", "services"));
    EXPECT_EQ(stateOf(7).stateValue, 1);
    EXPECT_EQ(reports, 1);
}

TEST_F(FailureTest, CloseDuringTheChainStopsItAndLeadsToTheGateAgain)
{
    // Holds the download open, so that the close falls in the middle of the chain.
    server.web().stall("/client/qofunction-map.c");
    start();
    passGate();
    ASSERT_TRUE(waitUntil([&] { return server.requests().contains("/client/qofunction-map.c"); }));
    server.hangUp();
    // The held download is answered after the close. This late answer must not carry the chain on
    // to the devices.
    for (const HttpServer::Exchange& exchange : server.web().exchanges())
        exchange.answer({.body = Doc::sections({}).toUtf8()});
    // Only the wait for the reconnection is left once that download is over.
    ASSERT_TRUE(waitUntil([] { return Clock::activeCount() == 1; }));
    EXPECT_THAT(screen.statuses, Not(Contains("Chiedo Devices")));

    forget();
    // The chain never reached the main screens, so synchronising is not enough and the gate comes
    // back.
    Clock::advance(3000ms);
    await("login");
}

TEST_F(FailureTest, PanelFetchesEverythingAgainWithoutClearingTheScreens)
{
    connectFully();
    // Set after connectFully(), which waits for a login that a panel does not show. Device 8 then
    // proves that the list was fetched again.
    qoSettings().containerVersion = 2;
    server.setDevices({{.id = 8}});
    server.hangUp();
    Clock::advance(3000ms);
    awaitDrawing();
    EXPECT_TRUE(screen.has("drawIt"));
    EXPECT_FALSE(screen.has("resetApp") || screen.has("login"));
    EXPECT_TRUE(qoSettings().dvConfigList.contains(8));
}

TEST_F(FailureTest, SocketErrorRebuildsTheLinkBehindTheGateAndClearsTheScreensOnce)
{
    connectFully();
    server.push(Doc::message({}));
    int answers = 0;
    // Leaves the question open, so its listener still belongs to the old link when that breaks.
    server.ignore("pw-ask");
    manager->askPwd(&server, [&](const QString&) { ++answers; });
    breakLink();
    EXPECT_TRUE(qoSettings().autoConnectFail);

    // The old messages stay until the rebuild itself: one is still there at 4999 ms and gone at
    // 5000 ms.
    Clock::advance(4999ms);
    EXPECT_EQ(qoSettings().messageList.size(), 1U);
    Clock::advance(1ms);
    EXPECT_TRUE(qoSettings().messageList.empty());
    passGate();
    await("scenes");
    forget();
    Clock::advance(50ms);
    EXPECT_THAT(screen.take().mid(0, 3), ElementsAre("resetApp", "drawPersistent", "drawIt"));
    server.push("<pw>1</pw>");
    EXPECT_EQ(answers, 0) << "a listener of the old link";

    // Once the rebuild has succeeded, a plain close is again mended without the gate.
    server.hangUp();
    Clock::advance(3000ms);
    await("linkUp");
    EXPECT_FALSE(screen.has("login"));
}

TEST_F(FailureTest, HostIsToldToCloseOnceAtTheTenthRebuildInARow)
{
    FakeHost host;
    // Expects the failure screen to be up already. Each round forgets the old calls first, since
    // await() would otherwise be satisfied by the previous failure.
    const auto failRebuilds = [&](int count) {
        server.refuse();
        for (int i = 0; i < count; ++i) {
            forget();
            Clock::advance(5000ms);
            await(lost);
        }
        server.refuse(false);
    };
    server.refuse();
    start();
    await(lost);
    // These five failures end with a rebuild that works, which starts the count anew: 5 + 9 would
    // otherwise pass ten before the check for no command.
    failRebuilds(5);
    Clock::advance(5000ms);
    await("login");

    breakLink();
    failRebuilds(9);
    EXPECT_THAT(host.commands(), IsEmpty());
    failRebuilds(1);
    EXPECT_THAT(host.commands(), ElementsAre("close"));
    // Twenty-one failures in a row by now, so the command is not repeated at the twentieth either.
    failRebuilds(11);
    EXPECT_THAT(host.commands(), ElementsAre("close"));
}

TEST_F(FailureTest, RebootOrderGoesToTheHost)
{
    FakeHost host;
    connectFully();
    server.push("<ssl128/>");
    EXPECT_THAT(host.commands(), ElementsAre("reboot ewf"));
}

TEST_F(FailureTest, FavouritesSystemKeepsAskingForThePinAfterASocketError)
{
    // Unlike a system with scenes, this one shows the gate after a plain close too; both
    // passGate() calls below depend on a login being asked.
    qoSettings().isPreferiti = true;
    connectFully();
    breakLink();
    Clock::advance(5000ms);
    passGate();
    // The screen that comes starts at the top.
    await("drawPreferiti 0");
    EXPECT_FALSE(screen.has("resetApp"));
    forget();
    server.hangUp();
    Clock::advance(3000ms);
    passGate();
    // The one after a close keeps its place, the first error long past.
    await("drawPreferiti 1");
}

TEST_F(FailureTest, FailedDownloadIsShownAndNotRetried)
{
    server.removeDocument("qofunction-map.c");
    start();
    passGate();
    await("ERR");
    EXPECT_THAT(screen.calls.last().toStdString(),
                MatchesRegex(R"(\[OK\] ERR: .*404.*/client/qofunction-map\.c)"));
    // No clock is left running, so no further attempt is planned.
    EXPECT_TRUE(waitUntil([] { return Clock::activeCount() == 0; }));
}

TEST_F(FailureTest, AnAddressThatCannotBeMadeNamesItsCauseAndTheDocument)
{
    // 90000 lies above 65535, the highest port, 0.5 is not a whole number, and a host name cannot
    // hold a space. Each must be named as the cause before any request is made.
    for (const auto& [host, port, cause] :
         {std::tuple("127.0.0.1", 90000.0, "web port 90000"), std::tuple("127.0.0.1", 0.5, "web port 0.5"),
          std::tuple("a b", 90.0, "host")}) {
        SCOPED_TRACE(cause);
        const QoSettings before = qoSettings();
        start();
        await("login");
        // The link is up: the next step is the first download that waits for its answer.
        qoSettings().kxIp = host;
        qoSettings().kxHttpPort = port;
        std::exchange(screen.gate, {})(true);
        await("ERR");
        EXPECT_EQ(screen.calls.last(),
                  QString("[OK] ERR: Invalid address (%1): client/1/qogeo-map.c").arg(cause));
        reset();
        // The good address is needed again for the next round, whose link must come up before its
        // downloads fail.
        qoSettings().kxIp = before.kxIp;
        qoSettings().kxHttpPort = before.kxHttpPort;
    }
}

TEST_F(FailureTest, SystemWithoutFavouritesOpensItsSectionsForTheRestOfTheRun)
{
    server.removeDocument("qo-preferiti.s");
    qoSettings().isPreferiti = true;
    start();
    passGate();
    await("[OK] " + texts().war_no_pref);

    // A reset reads the flag from the store again.
    reset();
    qoSettings().isPreferiti = true;
    start();
    passGate();
    // The flag asks for favourites, yet the sections open without another error, because the
    // missing document is remembered.
    awaitDrawing();
    EXPECT_TRUE(screen.has("drawIt"));

    reset();
    server.setFavourites({{.id = 1}});
    // What was remembered holds for the first system and must not keep this one from its
    // favourites.
    server.makeCurrent("2");
    qoSettings().isPreferiti = true;
    connectFully();
    EXPECT_EQ(qoSettings().preferitiList.size(), 1U);
}

TEST_F(FailureTest, MissingClientSettingsAreNamedAndStopTheChainButThePanelTriesAgain)
{
    const QString missing = "ERR: File not found: client/client-settings.sc";
    folder.remove("client/client-settings.sc");
    {
        const ExpectedWarning logged(
            "Cannot read the client settings: File not found: client/client-settings.sc");
        start();
        await("[OK] " + missing);
    }
    server.settle();
    EXPECT_THAT(screen.take(), ElementsAre("[OK] " + missing));
    // Without a panel the failure is final: no clock runs that could try again.
    EXPECT_EQ(Clock::activeCount(), 0);

    qoSettings().containerVersion = 2;
    const ExpectedWarning logged("Cannot read the client settings");
    start();
    await("[RESET] " + missing);
    screen.take();
    Clock::advance(5000ms);
    await("[RESET] " + missing);
    // The file is back before the next 5000 ms are over, so that attempt gets as far as the link.
    setClientSettings("");
    Clock::advance(5000ms);
    await("linkUp");
}

TEST_F(FailureTest, ResetFromInsideACallLeavesNothingRunning)
{
    server.setDevices({{.id = 40}});
    // Device 40 has an icon and two scenes, so one state has several records to reach when the
    // reset comes in between.
    server.setScenes({{.device = 40}, {.device = 40}});
    for (const char* call : {"login", "removeSecure", "scenes", "drawIt", "state", "[RESET]"}) {
        SCOPED_TRACE(call);
        bool done = false;
        // Resets the manager from within its own call to the screen. The flag is set first so that
        // calls made by the reset do not start another, and the list is cleared so that whatever
        // the manager still does afterwards is seen.
        screen.onCall = [&](const QString& made) {
            if (!done && made.startsWith(call)) {
                done = true;
                manager->resetAll();
                screen.calls.clear();
            }
        };
        // True if the step was reached without the reset. In the "login" round both uses give
        // false, so the gate stays unanswered and the clock still.
        const auto reaches = [&](const QString& step) {
            return waitUntil([&] { return done || screen.has(step); }) && !done;
        };
        start();
        if (reaches("login"))
            screen.gate(true);
        if (reaches("scenes"))
            Clock::advance(50ms);
        // Sent in every round: they trigger the "state" and "[RESET]" rounds, and in the others
        // they show that a manager already reset no longer reacts.
        server.push(Doc::S(40, 10, "testo"));
        server.hangUp();

        EXPECT_TRUE(done);
        EXPECT_EQ(Clock::activeCount(), 0);
        EXPECT_THAT(screen.calls, IsEmpty());
        EXPECT_TRUE(qoSettings().dvConfigList.isEmpty());
        reset();
    }
}

TEST_F(FailureTest, GateThatOutlivesItsManagerDoesNothing)
{
    start();
    await("login");
    reset();
    screen.gate(true);
    // This destroys the manager, while the reset() above leaves it alive. The stored answer is
    // called in both situations.
    manager.reset();
    screen.gate(true);
    EXPECT_THAT(screen.calls, IsEmpty());
}

} // namespace
