/*
 * Runs a QoSocket against a HomeServer on the local machine, which speaks the message link and
 * serves the documents over HTTP. The fixture gathers what the link signals into lists, and a test
 * calls the link, lets the traffic finish and compares those lists with what the server received.
 * Client number, demo and off-line mode come from qoSettings() and may change between two calls.
 * Timers follow Clock, which the tests move by hand, so several limits are checked one millisecond
 * early and again when they fall due.
 */
#include "Link/QoSocket.h"

#include "Info/QoSettings.h"
#include "support/HomeServer.h"
#include "support/HttpServer.h"
#include "support/OwnAppFolder.h"
#include "support/Testing.h"

using namespace testing;

namespace {

using Report = eventConnect;
using Packet = eventOnPacket;

class QoSocketTest : public Test {
protected:
    QoSocketTest()
    {
        server.setDocument("qoui-settings.c", "<qoui-settings><icosize>150</icosize></qoui-settings>");
        server.setZones({{.id = 1}});
        server.setSections({{.id = 1}});
        server.setDevices({{.id = 7}});
        server.setFavourites({{.id = 1}});
        server.makeCurrent();
        QObject::connect(&link, &QoSocket::packetDecoded,
                         [this](const Packet& packet) { packets << packet; });
        QObject::connect(&link, &QoSocket::stateChanged, [this](const Report& report) {
            reports << report.type;
            errorText = report.argomenti;
        });
        QObject::connect(&link, &QoSocket::statusPosted, [this](const QString& text) { statuses << text; });
        QObject::connect(&link, &QoSocket::progressed, [this](int percent) { percents << percent; });
        QObject::connect(&link, &QoSocket::securityNotice, [this](const QString& text) { notices << text; });
        QObject::connect(&link, &QoSocket::rebootOrdered, [this] { ++reboots; });
    }

    // Takes all reports so far, not just the first. After one has come the server settles, so that
    // a surplus report lands in the same list and an ElementsAre on the result fails. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    QList<Report::Type> nextReports()
    {
        EXPECT_TRUE(waitUntil([&] { return !reports.isEmpty(); }));
        server.settle();
        return std::exchange(reports, {});
    }

    // Takes one packet and leaves later ones in the list. On a timeout the test is marked failed
    // and a default Packet is returned, as takeFirst() needs a non-empty list.
    Packet nextPacket()
    {
        EXPECT_TRUE(waitUntil([&] { return !packets.isEmpty(); }));
        return packets.isEmpty() ? Packet{} : packets.takeFirst();
    }

    void open()
    {
        link.connect("127.0.0.1", server.dataPort());
        EXPECT_THAT(nextReports(), ElementsAre(Report::KXCONN));
    }

    /// In steps of a second, so that what falls due can travel.
    void live(Milliseconds span)
    {
        // The last step is whatever is left: 4999ms is four steps of 1000ms and one of 999ms.
        for (; span > 0ms; span -= 1000ms) {
            Clock::advance(std::min(span, 1000ms));
            server.settle();
        }
    }

    OwnAppFolder folder;
    HomeServer server;
    QList<Packet> packets;
    QList<Report::Type> reports;
    QString errorText;
    QStringList statuses;
    QStringList notices;
    QList<int> percents;
    int reboots = 0;
    // Declared last so that it is destroyed first: the lambdas connected in the constructor write
    // into the members above and stay connected until link is gone.
    QoSocket link;
};

TEST_F(QoSocketTest, EachClientDownloadsFromItsOwnFolder)
{
    // Client 0 has no folder of its own and uses /client/ itself. With favourites on, the device
    // list comes from /server/ while the client's own documents stay in its folder.
    const struct {
        QString client;
        bool favourites;
        QString folder;
        QString devicesFolder;
    } cases[] = {
        {"3", false, "/client/3/", "/client/3/"},
        {"0", false, "/client/", "/client/"},
        {"Web", true, "/client/Web/", "/server/"},
    };
    for (const auto& c : cases) {
        qoSettings().cliNum = c.client;
        qoSettings().isPreferiti = c.favourites;
        server.web().clearRequests();
        statuses.clear();
        for (const auto& [ask, type] : {std::pair{&QoSocket::askQoUISettings, Packet::UI_SETTINGS},
                                        {&QoSocket::askQoGeoZones, Packet::GEOMAP},
                                        {&QoSocket::askQoFuncZones, Packet::FUNCMAP},
                                        {&QoSocket::askQoDvConfig, Packet::DVCFGLST},
                                        {&QoSocket::askQoPreferiti, Packet::PRFT}}) {
            (link.*ask)();
            // Waiting for each answer before the next request fixes the order that ElementsAre
            // expects below.
            EXPECT_EQ(nextPacket().type, type);
        }
        EXPECT_THAT(server.requests(),
                    ElementsAre(c.folder + "qoui-settings.c", c.folder + "qogeo-map.c",
                                "/client/qofunction-map.c", c.devicesFolder + "qodv-config-list.s",
                                c.folder + "qo-preferiti.s"));
        EXPECT_THAT(statuses, ElementsAre("Chiedo UI Settings", "Chiedo GeoZones", "Chiedo Func Zones",
                                          "Chiedo Devices"));
        EXPECT_THAT(qoSettings().lastRequest.toStdString(), EndsWith("/qo-preferiti.s"));
    }
}

TEST_F(QoSocketTest, ClientNumberAndWebPortCannotRedirectADownload)
{
    // The number has to stay one path segment: / ? and # are escaped as %2F, %3F and %23, so the
    // dots cannot climb out of /client/.
    qoSettings().cliNum = "../a?b#c";
    link.askQoGeoZones();
    EXPECT_THAT(nextReports(), ElementsAre(Report::PARAM_ERR));
    // Cut to 16 bits this would be the right port again. The request list below has no second
    // entry, which shows that the range is checked before anything is sent.
    qoSettings().kxHttpPort += 65536;
    link.askQoFuncZones();
    EXPECT_THAT(nextReports(), ElementsAre(Report::PARAM_ERR));
    EXPECT_THAT(server.requests(), ElementsAre("/client/..%2Fa%3Fb%23c/qogeo-map.c"));
}

TEST_F(QoSocketTest, RequestsGoOutByteForByteAndAreNeverQueued)
{
    // Asked before there is a connection, so it is lost: the expected bytes hold one kx-state-ask,
    // from the call after open().
    link.askKxStats();
    open();
    server.stall();
    qoSettings().curDate = {2024, 3, 5, 9, 7};
    qoSettings().idDate = 90;
    link.askKxStats();
    link.askQoSceneConfig();
    link.askForSync();
    link.askQoPhyID();
    link.askQoSecurityPw();
    link.setQoSecurityPw("1;2");
    link.setQoDvState({.stateType = 1, .idDv = 24, .stateValue = 18.5});
    // Gives two messages, the date under idDate and the time under -32768, with month, day, hour
    // and minute padded to two digits.
    link.setDateTime();
    link.requestFreeze(7);
    link.askQoDvSchedule(24);
    link.setIoTBinding();

    const QStringList expected{"<kx-state-ask></kx-state-ask>",
                               R"(<qoscene-ask><scene id="-1"/></qoscene-ask>)",
                               "<qosynch-ask></qosynch-ask>",
                               "<idrequest>3.255.1</idrequest>",
                               "<pw-ask />",
                               "<pw>1;2</pw>",
                               Doc::S(24, 1, 18.5),
                               Doc::S(90, 110, "2024;03;05"),
                               Doc::S(-32768, 111, "09;07"),
                               "<freezescene>7</freezescene>",
                               "<qodv-schedule-ask>24</qodv-schedule-ask>",
                               "<iotbinding>180</iotbinding>"};
    EXPECT_EQ(server.bytes(), expected.join(QChar::Null).toUtf8().append('\0'));
}

TEST_F(QoSocketTest, CloudSwitchesCarryTheMasterPinLastConfirmed)
{
    open();
    link.askQoSecurityPw();
    // The server's list has to arrive first, since its first PIN, 1111, is the one that the
    // switches must carry until a new list is confirmed.
    server.settle();
    server.acceptsPinList = false;
    link.setQoSecurityPw("7777;2222");
    server.takeMessages();
    link.setServiceIotEnable(CloudService::AmazonAlexa, true);
    EXPECT_THAT(server.takeMessages(),
                ElementsAre(R"(<services-iot-manage pin="1111"><isalexa>1</isalexa></services-iot-manage>)"));

    server.acceptsPinList = true;
    link.setQoSecurityPw("8888;2222");
    server.takeMessages();
    link.setSceneIOTEnable(CloudService::Telegram, false, 4);
    EXPECT_THAT(
        server.takeMessages(),
        ElementsAre(
            R"(<qoscene-iot-manage id="4" pin="8888"><istelegram>0</istelegram></qoscene-iot-manage>)"));
}

TEST_F(QoSocketTest, StreamIsCutIntoMessagesWhateverTheReads)
{
    open();
    server.push(Doc::S(1, 0, 1) + QChar::Null + Doc::S(2, 0, 1));
    // Neither an unreadable text nor an empty one gives a packet or a report, and neither disturbs
    // the next message.
    server.push("<garbage");
    server.push("");
    const QString accented = Doc::S(3, 10, "caffè");
    // The cut falls between the two UTF-8 bytes of è, so bytes may be turned into text only once
    // the message is whole.
    server.pushSplit(accented, accented.toUtf8().indexOf("è") + 1);

    ASSERT_EQ(packets.size(), 3);
    EXPECT_EQ(packets[0].qoDvState->idDv, 1);
    EXPECT_EQ(packets[1].qoDvState->idDv, 2);
    EXPECT_EQ(packets[2].qoDvState->stateValueStr, "caffè");
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(QoSocketTest, SilentServerIsGivenUpAndDialledAgain)
{
    open();
    server.stall();
    // An unfinished message that the lost connection never completes. It must not be put before
    // the first message of the next connection, which is why one packet is expected at the end.
    server.pushBytes("<qodv-state><dev");
    live(4999ms);
    EXPECT_EQ(server.bytes(), "");
    live(1ms);
    EXPECT_EQ(server.bytes(), QByteArray(2, '\0'));
    // The first two zero bytes went out at 5000ms. Another 90000ms without an answer, 95000ms in
    // all, close the link, and 3000ms later it dials again.
    live(89'999ms);
    EXPECT_THAT(reports, IsEmpty());
    live(1ms);
    EXPECT_THAT(nextReports(), ElementsAre(Report::CONN_CLOSE));
    EXPECT_FALSE(server.isConnected());

    live(2999ms);
    EXPECT_EQ(server.connections(), 1);
    live(1ms);
    EXPECT_THAT(nextReports(), ElementsAre(Report::KXCONN));
    const qsizetype sent = server.bytes().size();
    live(10'000ms);
    EXPECT_EQ(server.bytes().size() - sent, 4);
    server.push(Doc::S(7, 0, 1));
    EXPECT_EQ(packets.size(), 1);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(QoSocketTest, LoneZeroBytesKeepTheLinkAlive)
{
    open();
    // More than twice the 95000ms after which the stalled server is given up. This one is not
    // stalled, and zero bytes count as signs of life without becoming packets.
    live(200'000ms);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_TRUE(packets.isEmpty());
}

TEST_F(QoSocketTest, PeerCloseIsOneCloseAndAFailedReconnectionOneError)
{
    open();
    // Refusing has to be set before the close, so that the dial 3000ms later fails. No timer is
    // left after that, so there is one attempt and not a series.
    server.refuse();
    server.hangUp();
    EXPECT_THAT(nextReports(), ElementsAre(Report::CONN_CLOSE));
    Clock::advance(3000ms);
    EXPECT_THAT(nextReports(), ElementsAre(Report::CONN_ERR));
    EXPECT_EQ(Clock::activeCount(), 0);
}

TEST_F(QoSocketTest, BadAddressOrPortIsAnErrorAndDialsNothing)
{
    const double good = server.dataPort();
    // Ports come as double. A plain conversion to 16 bits could turn two of these into the good
    // port, the one with 65536 added by wrapping and the one with 0.5 by truncation, and the
    // server would then see a connection.
    for (const double port : {0.0, Numbers::NaN, good + 65536, good + 0.5, -good}) {
        link.connect("127.0.0.1", port);
        EXPECT_THAT(nextReports(), ElementsAre(Report::CONN_ERR)) << port;
    }
    link.connect("", good);
    EXPECT_THAT(nextReports(), ElementsAre(Report::CONN_ERR));
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(QoSocketTest, CloseConEndsTheWaitTheTimersAndTheDownloads)
{
    open();
    server.hangUp();
    nextReports();
    // With the wait before dialling again already running, the stalled download and the off-line
    // PIN answer make three things pending at once.
    server.web().stall("/client/1/qoui-settings.c");
    link.askQoUISettings();
    qoSettings().workOffLine = true;
    link.askQoSecurityPw();
    // The download must have reached the server, or there would be nothing for closeCon() to break
    // off.
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
    statuses.clear();

    // Closing is final: requests and even connect() afterwards do nothing, so connections() stays
    // at the one from open().
    link.closeCon();
    link.askQoGeoZones();
    link.askQoSecurityPw();
    link.connect("127.0.0.1", server.dataPort());
    EXPECT_EQ(Clock::activeCount(), 0);
    EXPECT_TRUE(waitUntil([&] { return server.web().openConnections() == 0; }));
    EXPECT_EQ(server.connections(), 1);
    EXPECT_TRUE(reports.isEmpty() && packets.isEmpty() && statuses.isEmpty());
}

TEST_F(QoSocketTest, ListenerThatShutsTheLinkHearsNoFurtherMessage)
{
    open();
    // Connected after the fixture's own lambda and so called after it: the first message is
    // recorded, then the link closes while the second, from the same push, is still waiting.
    QObject::connect(&link, &QoSocket::packetDecoded, &link, &QoSocket::closeCon);
    server.push(Doc::S(1, 0, 1) + QChar::Null + Doc::S(2, 0, 1));
    EXPECT_EQ(packets.size(), 1);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(QoSocketTest, UnusableChainDocumentIsAnErrorThatNamesItAndStopsTheHeartbeat)
{
    open();
    // No value means that the document is missing. ssl128 is a reboot order when it comes over the
    // link, but must not act as one when downloaded, and a well-formed list is refused for an
    // empty icon.
    const std::optional<QByteArray> bodies[] = {
        std::nullopt,
        "",
        "<qodv-config-list>",
        "<ssl128/>",
        Doc::zones({}).toUtf8(),
        Doc::devices({{.icon = ""}}).toUtf8(),
    };
    for (const auto& body : bodies) {
        if (body)
            server.setDocument("qodv-config-list.s", *body);
        else
            server.removeDocument("qodv-config-list.s");
        link.askQoDvConfig();
        EXPECT_THAT(nextReports(), ElementsAre(Report::PARAM_ERR));
        EXPECT_THAT(errorText.toStdString(), EndsWith("/client/1/qodv-config-list.s"));
    }
    EXPECT_TRUE(packets.isEmpty());
    EXPECT_EQ(reboots, 0);
    live(5000ms);
    EXPECT_EQ(server.bytes(), "");
}

TEST_F(QoSocketTest, StalledDownloadFailsUnlessItIsTheInterfaceSettings)
{
    server.web().stall("/client/1/qoui-settings.c");
    server.web().stall("/client/1/qogeo-map.c");
    link.askQoUISettings();
    link.askQoGeoZones();
    // Both downloads reach the limit together, but nextReports() finds a single report, for the
    // zones; the interface settings fail without one.
    Clock::advance(30'000ms);
    EXPECT_THAT(nextReports(), ElementsAre(Report::PARAM_ERR));
    EXPECT_THAT(errorText.toStdString(), EndsWith("/qogeo-map.c"));
}

TEST_F(QoSocketTest, ProgressIsAWholePercentageOrZeroWithoutATotal)
{
    server.web().stall("/client/1/qogeo-map.c");
    const auto afterTwoBytes = [&](const QByteArray& header) {
        server.web().clearRequests();
        percents.clear();
        link.askQoGeoZones();
        EXPECT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
        // Two bytes of a body are written by hand: of three they are 66.7 per cent, cut to 66, and
        // without Content-Length there is no total, hence 0. The -1 below keeps a missing value
        // apart from that 0.
        server.web().exchanges().first().write("HTTP/1.1 200 OK\r\n" + header + "\r\n<q");
        EXPECT_TRUE(waitUntil([&] { return !percents.isEmpty(); }));
        return percents.value(0, -1);
    };
    EXPECT_EQ(afterTwoBytes("Content-Length: 3\r\n"), 66);
    EXPECT_EQ(afterTwoBytes(""), 0);
}

TEST_F(QoSocketTest, BadClientSettingsAreAlsoASocketErrorOnThePanel)
{
    link.askQoSettings();
    EXPECT_THAT(nextReports(), ElementsAre(Report::NO_PARAM));
    folder.write("client/client-settings.sc", "<qoclient-settings><offline/></qoclient-settings>");
    qoSettings().containerVersion = 2;
    link.askQoSettings();
    EXPECT_THAT(nextReports(), ElementsAre(Report::NO_PARAM, Report::CONN_ERR));
}

TEST_F(QoSocketTest, SecurityErrorsGiveANoticeOrOnThePanelASocketError)
{
    server.web().redirect("/client/1/qogeo-map.c", "file:///etc/passwd");
    link.askQoGeoZones();
    ASSERT_TRUE(waitUntil([&] { return !notices.isEmpty(); }));
    EXPECT_THAT(notices.first().toStdString(), StartsWith("Security sandbox Violation, "));

    auto* transport = link.findChild<MessageSocket*>();
    emit transport->forbidden();
    // Neither the redirect nor this signal has made a report; with containerVersion 2 the same
    // signal does.
    EXPECT_THAT(reports, IsEmpty());
    qoSettings().containerVersion = 2;
    emit transport->forbidden();
    EXPECT_THAT(reports, ElementsAre(Report::CONN_ERR));
}

TEST_F(QoSocketTest, OffLineThePinListIsAnsweredLocallyAndNeverWritten)
{
    open();
    qoSettings().workOffLine = true;
    // The local answer comes after 500ms as an ordinary PW packet, yet kxMasterPin stays empty,
    // unlike after a list from the server.
    link.askQoSecurityPw();
    link.setQoSecurityPw("1;2");
    Clock::advance(499ms);
    EXPECT_TRUE(packets.isEmpty());
    Clock::advance(1ms);
    ASSERT_EQ(packets.size(), 1);
    EXPECT_EQ(packets[0].type, Packet::PW);
    EXPECT_EQ(packets[0].string, "8305");
    EXPECT_EQ(qoSettings().kxMasterPin, "");
    EXPECT_EQ(server.bytes(), "");
}

TEST_F(QoSocketTest, DemoAnswersFromLocalFilesAndEchoesCommands)
{
    folder.write("client/qodv-config-list.s", Doc::devices({{.id = 5}}));
    folder.write("client/qoscene-config-list.s", Doc::scenes({{.device = 50}}));
    folder.write("client/qodv-schedule-list.c", Doc::schedules({.device = 24, .actions = {{}}}));
    qoSettings().isDemo = qoSettings().isPreferiti = true;
    link.connect("127.0.0.1", server.dataPort());
    // No server takes part: the demo reports its connection after 100ms by itself, and
    // connections() is still 0 at the end.
    Clock::advance(99ms);
    EXPECT_THAT(reports, IsEmpty());
    Clock::advance(1ms);
    EXPECT_THAT(reports, ElementsAre(Report::KXCONN));

    link.askQoDvConfig();
    EXPECT_TRUE(nextPacket().dvConfigList.contains(5));
    link.askQoSceneConfig();
    EXPECT_TRUE(nextPacket().sceneConfigList.contains(50));
    // Only the device that the shipped list names has actions; the overview's ask (0) gets them too.
    for (const double id : {24.0, 0.0, 99.0}) {
        link.askQoDvSchedule(id);
        const QoScheduleConfig list = nextPacket().qoDvSchedConfig.value();
        EXPECT_EQ(list.deviceId(), id == 99 ? 99 : 24) << id;
        EXPECT_EQ(list.qoSchedules.count(), id == 99 ? 0 : 1) << id;
        EXPECT_FALSE(list.isLocked) << id;
    }

    // sendSchedule() and setDateTime() have no echo here. The one packet after 30ms belongs to
    // setQoDvState(), with the text 18.5 made from the number.
    link.sendSchedule({});
    link.setDateTime();
    link.setQoDvState({.stateType = 1, .idDv = 5, .stateValue = 18.5});
    Clock::advance(29ms);
    EXPECT_TRUE(packets.isEmpty());
    Clock::advance(1ms);
    ASSERT_EQ(packets.size(), 1);
    EXPECT_EQ(packets[0].qoDvState->stateValueStr, "18.5");

    EXPECT_EQ(Clock::activeCount(), 0);
    EXPECT_EQ(server.connections(), 0);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(QoSocketTest, DemoMotorsStopAtTheirEndUnlessCommandedAgain)
{
    folder.write("client/qodv-config-list.s",
                 Doc::devices({{.id = 11, .type = "qodAnalogButtons", .max = 2}, {.id = 5}}));
    qoSettings().isDemo = true;
    link.connect("127.0.0.1", server.dataPort());
    link.askQoDvConfig();
    qoSettings().dvConfigList = nextPacket().dvConfigList;
    packets.clear();
    const auto states = [this] {
        QList<double> values;
        for (const Packet& packet : std::exchange(packets, {}))
            values << packet.qoDvState->stateValue;
        return values;
    };

    link.setQoDvState({.stateType = 1, .idDv = 11, .stateValue = 1});
    // Both commands are echoed, but a single 0 follows at 8000ms: device 5 is not treated as a
    // motor and gets no stop.
    link.setQoDvState({.stateType = 0, .idDv = 5, .stateValue = 1});
    Clock::advance(7999ms);
    EXPECT_THAT(states(), ElementsAre(1, 1));
    Clock::advance(1ms);
    EXPECT_THAT(states(), ElementsAre(0));

    // Reversed half way, it runs its full travel the other way.
    link.setQoDvState({.stateType = 1, .idDv = 11, .stateValue = 2});
    Clock::advance(4000ms);
    link.setQoDvState({.stateType = 1, .idDv = 11, .stateValue = 1});
    // The stop of the first command would fall due 4000ms into this span. Only 2 and 1 are seen,
    // so the second command cancelled it, and the 0 comes 8000ms after the second.
    Clock::advance(7999ms);
    EXPECT_THAT(states(), ElementsAre(2, 1));
    Clock::advance(1ms);
    EXPECT_THAT(states(), ElementsAre(0));
    EXPECT_EQ(Clock::activeCount(), 0);
}

} // namespace
