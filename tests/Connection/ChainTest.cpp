/*
 * Leads a manager from the first link to the main screens against a test server and compares
 * screen calls, progress texts, web requests and socket messages with exact lists. A test first
 * changes the global settings or the server's documents, then starts the manager, answers the
 * login gate and waits for a screen call. Some later steps are released by advancing the test
 * clock, so the order of waits and clock steps matters.
 */
#include "Info/QoSchedule.h"
#include "Info/language.h"
#include "ManagerFixture.h"
#include "support/HttpServer.h"

#include <QHostInfo>
#include <QScopeGuard>

using namespace testing;

namespace {

using ChainTest = ManagerFixture;

constexpr auto statusRequest = "<kx-state-ask></kx-state-ask>";
constexpr auto syncRequest = "<qosynch-ask></qosynch-ask>";

// The whole message that reads the serial of device 12. Only the state type differs between the
// first question, 249, and the fallback, 252.
QString serialRead(int type)
{
    return QString(
               "<qodv-state><device id=\"12\"><statetype>%1</statetype><statevalue></statevalue>"
               "<timefleeting>0</timefleeting><endvalue>0</endvalue><speed>0</speed></device></qodv-state>")
        .arg(type);
}

TEST_F(ChainTest, RunsFromTheGateToTheMainScreens)
{
    // Set beforehand so that the check after the gate appears can see it cleared.
    qoSettings().autoConnectFail = true;
    server.ignore("idrequest");
    start();
    await("login");
    // The UI settings are fetched while the gate is still unanswered, so a request must arrive
    // before any answer is given.
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
    EXPECT_THAT(screen.take(), ElementsAre("linkUp", "login 2"));
    EXPECT_FALSE(qoSettings().autoConnectFail);

    // The answer is taken out of the member before it is called, because a refusal makes the
    // manager ask again and checkLogin then stores a new answer in the same place. That second
    // question is the "login 2" that opens the next list of calls.
    std::exchange(screen.gate, {})(false);
    passGate();
    await("scenes");
    EXPECT_THAT(server.requests(), ElementsAre("/client/1/qoui-settings.c", "/client/1/qogeo-map.c",
                                               "/client/qofunction-map.c", "/client/1/qodv-config-list.s"));
    // Each question is followed by its arrival text, except that the UI settings end with the text
    // for a good connection and the scenes, asked over the socket, add just their question.
    EXPECT_THAT(screen.statuses, ElementsAre("Chiedo Client Settings", "Ricevo QOSettings",
                                             "Chiedo UI Settings", texts().collegamento_ok, "Chiedo GeoZones",
                                             "Ricevo QoGeoZone", "Chiedo Func Zones", "Ricevo QoFuncZone",
                                             "Chiedo Devices", "Ricevo QoDvConfigList", "Chiedo Scenes"));
    // The drawing comes 50 ms after the scenes. At 49 ms drawIt must still be absent, and the
    // synchronisation must not have been sent.
    Clock::advance(49ms);
    EXPECT_THAT(server.takeMessages(),
                ElementsAre(statusRequest, R"(<qoscene-ask><scene id="-1"/></qoscene-ask>)"));
    EXPECT_THAT(screen.take(), ElementsAre("login 2", "removeSecure", "cloudEntry 1", "scenes"));

    Clock::advance(1ms);
    EXPECT_THAT(screen.take(), ElementsAre("drawIt", "connesso", "pinEntry 1", "themeEntry 0"));
    EXPECT_THAT(server.takeMessages(), ElementsAre(syncRequest, "<idrequest>3.255.1</idrequest>"));
    EXPECT_TRUE(qoSettings().geoZones.contains(1));
    EXPECT_TRUE(qoSettings().dvConfigList.contains(7));
    EXPECT_TRUE(qoSettings().sceneConfigList.contains(40));
}

TEST_F(ChainTest, TheServersDocumentsPassByASystemProxy)
{
    // A name of this computer that no rule takes for loopback.
    const QString name = QHostInfo::localHostName();
    // The emptiness test comes first because all_of is true for an empty list, which would let an
    // unresolved name through.
    const QList<QHostAddress> found = QHostInfo::fromName(name).addresses();
    if (found.isEmpty() || !std::ranges::all_of(found, [](const QHostAddress& a) { return a.isLoopback(); }))
        GTEST_SKIP() << "This computer's name does not lead back to it";
    HttpServer proxy;
    // An exception for this name in no_proxy would keep the requests off the proxy anyway, and the
    // test would prove nothing.
    const QByteArray exceptions = qgetenv("no_proxy");
    qunsetenv("no_proxy");
    qputenv("http_proxy", proxy.url().toEncoded());
    const auto restore = qScopeGuard([&] {
        qunsetenv("http_proxy");
        qputenv("no_proxy", exceptions);
    });

    qoSettings().kxIp = name;
    start();
    passGate();
    awaitDrawing();
    // Both checks are needed: an idle proxy means little unless the device list was really asked
    // of the server.
    EXPECT_THAT(proxy.requests(), IsEmpty());
    EXPECT_THAT(server.requests(), Contains("/client/1/qodv-config-list.s"));
}

TEST_F(ChainTest, PushedDocumentsDoNotLeadPastTheGate)
{
    start();
    await("login");
    forget();
    // The statuses are cleared by hand since forget() leaves them alone.
    screen.statuses.clear();
    for (const QString& document : {Doc::zones({}), Doc::sections({}),
                                    Doc::devices({{.id = 9, .type = "qodPopup"}}), Doc::favourites({})})
        server.push(document);
    // Far longer than the 50 ms before a drawing, so a step set off by one of the pushed documents
    // would show up by now.
    Clock::advance(1000ms);
    EXPECT_TRUE(qoSettings().camList.isEmpty());
    EXPECT_THAT(screen.calls, IsEmpty());
    EXPECT_THAT(screen.statuses, IsEmpty());
    EXPECT_THAT(server.messages(), IsEmpty());
}

TEST_F(ChainTest, FunctionMapGetsPlaceholdersAndTwoColoursReplaced)
{
    // Refers to the table inside the global settings, so the checks after the reset read the
    // second run's map.
    const FuncZoneTable& zones = qoSettings().funcZones;
    // The id of two thousand million must not size the table, which ends with ten entries.
    server.setSections({{.id = 1, .color = 0x009900}, {.id = 2, .color = 0xCC3300}, {.id = 2'000'000'000}});
    connectFully();
    EXPECT_EQ(zones.count(), 10);
    EXPECT_EQ(zones.value(1).funcColor, 0xFF9900U);
    EXPECT_EQ(zones.value(2).funcColor, 0xEA4C42U);
    EXPECT_EQ(zones.value(8).funcLabel, "-FUNZIONE-");
    EXPECT_EQ(zones.value(8).funcColor, 0x3E84CAU);

    reset();
    // The colour replaced at id 2 in the first run stays as it came at id 1, so the colour alone
    // does not decide the replacement.
    server.setSections({{.id = 1, .color = 0xCC3300}});
    connectFully();
    EXPECT_EQ(zones.count(), 2);
    EXPECT_EQ(zones.value(0).funcLabel, "-FUNZIONE-");
    EXPECT_EQ(zones.value(1).funcColor, 0xCC3300U);
}

TEST_F(ChainTest, SerialIsReadFromThePhysicalIdWithAFallback)
{
    server.setDevices({{.id = 12}});
    connectFully();
    EXPECT_EQ(qoSettings().serial, "") << "the server's physical id is not in the device list";

    // The number before the first dot names the device: 12.255.1 leads to device 12, which is in
    // the list, so its serial is read.
    server.push("<idrequest>12.255.1</idrequest>");
    EXPECT_THAT(server.takeMessages(), ElementsAre(serialRead(249)));
    EXPECT_EQ(qoSettings().physicID, "12.255.1");
    EXPECT_EQ(qoSettings().serial, server.status.serial);

    // Now the answer to 249 is not enough, so 252 is asked next and brings OLD-1. An id without
    // dots still leads to device 12.
    server.hasOldSerial = true;
    server.status.serial = "OLD-1";
    server.push("<idrequest>12</idrequest>");
    EXPECT_THAT(server.takeMessages(), ElementsAre(serialRead(249), serialRead(252)));
    EXPECT_EQ(qoSettings().serial, "OLD-1");
}

TEST_F(ChainTest, CloudEntryNeedsAVersionAbove369)
{
    connectFully();
    // The limit is strict: 369 is stored but adds no entry, while 370 does.
    server.push(Doc::status({.version = 369}));
    EXPECT_THAT(screen.take(), IsEmpty());
    EXPECT_EQ(qoSettings().kxStats.version, 369);
    server.push(Doc::status({.version = 370}));
    EXPECT_THAT(screen.take(), ElementsAre("cloudEntry 1"));
}

TEST_F(ChainTest, FavouritesSystemTakesOneDocumentInsteadOfScenesAndSections)
{
    qoSettings().isPreferiti = true;
    start();
    passGate();
    await("drawPreferiti 1");
    Clock::advance(1000ms);
    // A second document must neither draw again nor replace the first, whose label "Giorno" is
    // still there at the end.
    server.push(Doc::favourites({{.label = "Altro"}}));

    EXPECT_THAT(server.requests(), IsSupersetOf({"/server/qodv-config-list.s", "/client/1/qo-preferiti.s"}));
    EXPECT_THAT(server.messages(), ElementsAre(statusRequest, syncRequest));
    // Taken out so that the exact order below does not depend on where the cloud entry falls.
    screen.calls.removeOne("cloudEntry 1");
    EXPECT_THAT(screen.calls, ElementsAre("linkUp", "login 2", "removeSecure", "drawPreferiti 1", "connesso",
                                          "themeEntry 1", "state 7", "services"));
    EXPECT_EQ(qoSettings().preferitiList.at(0)->shortLabel, "Giorno");
}

TEST_F(ChainTest, PanelHasNoGateAndStoresItsSystemAsDefault)
{
    qoSettings().containerVersion = 2;
    qoSettings().systemsArray = {server.address()};
    start();
    awaitDrawing();
    EXPECT_THAT(screen.calls.mid(0, 4),
                ElementsAre("linkUp", "save Casa auto=1 reset=0", "connesso", "removeSecure"));
    EXPECT_TRUE(screen.has("drawIt"));
    // The recording screen merely notes the save, so this flag must have been set by the manager
    // itself.
    EXPECT_TRUE(qoSettings().systemsArray[0].autoConnect);
}

TEST_F(ChainTest, DemoNeedsNoServerNoGateAndNoFavourites)
{
    folder.write("client/qogeo-map.c", Doc::zones({}));
    folder.write("client/qofunction-map.c", Doc::sections({}));
    folder.write("client/qodv-config-list.s", Doc::devices({{.id = 5}}));
    folder.write("client/qoscene-config-list.s", Doc::scenes({}));
    // With both flags set the demo wins: scenes and drawIt come, and no drawPreferiti.
    qoSettings().isDemo = qoSettings().isPreferiti = true;
    start();
    server.settle();
    Clock::advance(100ms);
    awaitDrawing();
    EXPECT_THAT(screen.take(), ElementsAre("linkUp", "connesso", "removeSecure", "scenes", "drawIt",
                                           "connesso", "pinEntry 1", "themeEntry 0"));

    // No server can answer here, so the state must find its own way back to the icon within 30 ms.
    manager->sendDvState({.stateType = 0, .idDv = 5, .stateValue = 1});
    Clock::advance(30ms);
    EXPECT_EQ(stateOf(5).stateValue, 1);
    EXPECT_EQ(server.connections(), 0);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(ChainTest, OffLineOpensNoSocketAndStillDraws)
{
    setClientSettings("<offline>true</offline>");
    start();
    server.settle();
    Clock::advance(49ms);
    EXPECT_THAT(screen.calls, IsEmpty());
    Clock::advance(1ms);
    passGate();
    // Waits for the devices instead of the scenes, which are asked over the socket that is never
    // opened here.
    ASSERT_TRUE(waitUntil([] { return !qoSettings().dvConfigList.isEmpty(); }));
    Clock::advance(50ms);
    EXPECT_TRUE(screen.has("drawIt"));
    EXPECT_EQ(server.connections(), 0);
    EXPECT_EQ(server.requests().first(), "/client/1/qogeo-map.c");
}

TEST_F(ChainTest, OneServersMasterPinAndClockIdsNeverReachAnother)
{
    connectFully();
    // Both pushes teach the manager something about this server. The pin must survive a reset and
    // a new start with the same server, but not a change to another one.
    server.push("<pw>1111</pw>");
    server.push(Doc::S(7, 110, "2025;01;05"));
    reset();
    connectFully();
    EXPECT_EQ(qoSettings().kxMasterPin, "1111");

    reset();
    server.makeCurrent("2");
    start();
    await("login 3");
    EXPECT_EQ(qoSettings().kxMasterPin, "");
    EXPECT_EQ(qoSettings().idDate, -32768);
}

// Uses no fixture, so the server keeps its own documents instead of the small set that
// ManagerFixture gives it.
TEST(DemoHouseServer, AnswersTheWholeChainCommandsAndSchedules)
{
    constexpr int thermostat = 24;
    HomeServer server;
    server.makeCurrent("Web");
    RecordingScreen screen;
    QoManager manager(screen);
    ASSERT_TRUE(waitUntil([&] { return screen.has("login 18"); }));
    screen.gate(true);
    ASSERT_TRUE(waitUntil([&] { return screen.has("scenes"); }));

    int actions = 0;
    manager.askQoSchedule(thermostat, &server,
                          [&](const QoScheduleConfig& list) { actions = list.qoSchedules.count(); });
    // The value travels to the server and back: the last check reads 17.5 from the icon once the
    // traffic has settled.
    manager.sendDvState({.stateType = 1, .idDv = thermostat, .stateValue = 17.5});
    server.settle();
    EXPECT_GE(actions, 2);
    EXPECT_EQ(qoSettings().dvConfigList.value(thermostat).at(0)->qoDvState->stateValue, 17.5);
}

} // namespace
