/*
 * Pushes documents to a manager whose main screens are up and checks what they change. The tests
 * connect with connectFully(), which leaves the records empty, so the calls they compare come from
 * their own pushes. Results are read from the recorded screen calls and from the global settings.
 * The checks follow a push directly, except where a thousand messages need a wait.
 */
#include "ManagerFixture.h"

using namespace testing;

namespace {

using LiveUpdatesTest = ManagerFixture;

TEST_F(LiveUpdatesTest, StateReachesEveryIconAndEverySceneOfItsDevice)
{
    // Three icons share the device, and just the first has a unit. The state must reach the last
    // icon too and leave the unit in place.
    server.setDevices({{.id = 7, .uom = "%"}, {.id = 7}, {.id = 7}});
    server.setScenes({{.device = 7}, {.device = 7}, {.device = 40}});
    connectFully();
    server.push(Doc::S(7, 1, 18.5));
    EXPECT_THAT(screen.take(), ElementsAre("state 7", "state 7", "state 7"));
    EXPECT_EQ(stateOf(7, 2).stateValue, 18.5);
    EXPECT_EQ(stateOf(7, 2).stateValueStr, "18.5");
    EXPECT_EQ(stateOf(7, 2).stateType, 1);
    EXPECT_EQ(stateOf(7).uom, "%");

    // Neither a state for an unknown device nor an activity document may lead to a screen call.
    server.push(Doc::S(99, 0, 1));
    server.push(R"(<iot-activity id="7"><isalexa>1</isalexa></iot-activity>)");
    EXPECT_THAT(screen.take(), IsEmpty());

    // Taken before the pushes, so the checks show that this record is changed in place. The list
    // is keyed by device, not by scene id.
    const auto scene = qoSettings().sceneConfigList.value(40).at(0)->qoDvState;
    server.push(Doc::S(40, 10, 5));
    // A text replaces the string and the type, 12, but the number 5 from the state before remains.
    server.push(Doc::S(40, 12, "guasto"));
    EXPECT_EQ(scene->stateValue, 5);
    EXPECT_EQ(scene->stateValueStr, "guasto");
    EXPECT_EQ(scene->stateType, 12);
}

TEST_F(LiveUpdatesTest, TextIsClearedEightSecondsAfterTheLastOneButAnAlarmStays)
{
    server.setDevices({{.id = 7, .value = "1"}, {.id = 7}, {.id = 8}});
    connectFully();
    server.push(Doc::S(7, 10, "primo"));
    server.push(Doc::S(8, 10, "testo"));
    Clock::advance(4000ms);
    // Starts the eight seconds of device 7 anew: its text stays at 11999 ms and goes at 12000 ms.
    // The type 13 text of device 8 has no such end.
    server.push(Doc::S(7, 10, "secondo"));
    server.push(Doc::S(8, 13, "fumo"));
    Clock::advance(7999ms);
    EXPECT_EQ(stateOf(7, 1).messageString, "secondo");
    EXPECT_EQ(stateOf(7).stateValue, 1);
    EXPECT_EQ(stateOf(7).stateType, 0);

    Clock::advance(1ms);
    EXPECT_EQ(stateOf(7, 1).messageString, "");
    EXPECT_EQ(stateOf(7, 1).messageState, 0);
    EXPECT_EQ(stateOf(8).messageString, "fumo");
    EXPECT_EQ(stateOf(8).messageState, 13);
}

TEST_F(LiveUpdatesTest, DateAndTimeStatesSetTheServerClock)
{
    server.setDevices({{.id = 110}, {.id = 111}});
    connectFully();
    const CivilDateTime before{2023, 1, 31, 20, 40, 15};
    // This machine's clock says 5 March, 09:07.
    const struct {
        int type;
        QString text;
        CivilDateTime expected;
    } cases[] = {
        {110, "2024;02;15", before.withDate(2024, 2, 15)},
        {110, "2023;04;31", before.withDate(2023, 5, 1)},
        {110, "1969;13;0", before.withDate(1970, 3, 5)},
        {110, "x", before.withDate(1970, 3, 5)},
        {110, "1e12;06;07", before.withDate(2023, 6, 7)},
        {111, "23;59", before.withTime(23, 59)},
        {111, "25;10", before.withTime(9, 10)},
        {111, ";60", before.withTime(0, 7)},
        {111, "6", before.withTime(6, 7)},
    };
    // A part that is missing or out of range is filled in. In 1969;13;0 the year becomes 1970,
    // while month and day come from this machine's 5 March. The 31st of April runs on to 1 May. In
    // 25;10 the hour becomes 9, and an empty hour counts as 0.
    for (const auto& c : cases) {
        qoSettings().curDate = before;
        server.push(Doc::S(c.type, c.type, c.text));
        EXPECT_EQ(qoSettings().curDate, c.expected) << c.text.toStdString();
    }
    // The date went to the clock and not into the icon's own state.
    EXPECT_EQ(stateOf(110).stateValueStr, "0");

    // Device 5 is not in the list, and its states must not redirect setDateTime(), which still
    // writes to 110 and 111.
    server.push(Doc::S(5, 110, "2030;01;01"));
    server.push(Doc::S(5, 111, "01;01"));
    manager->setDateTime({2025, 1, 5, 9, 7});
    EXPECT_THAT(server.messages(), ElementsAre(Doc::S(110, 110, "2025;01;05"), Doc::S(111, 111, "09;07")));
}

TEST_F(LiveUpdatesTest, OnlyAnActiveSnapshotCameraOpensTheViewer)
{
    const QString address = "http://127.0.0.1:1/s.jpg";
    server.setDevices({{.id = 1, .type = "qodPopup", .uom = "jpg:" + address},
                       {.id = 2, .type = "qodPopup", .uom = "mjp:" + address},
                       {.id = 3, .type = "qodPopup", .uom = "jpg:file:///etc/passwd"},
                       {.id = 4, .uom = "jpg:" + address}});
    // Keeps just the camera calls, since a state is noted as well, and empties the record for the
    // next push.
    const auto opened = [&](const QString& state) {
        server.push(state);
        return screen.take().filter("camera");
    };
    connectFully();
    EXPECT_THAT(opened(Doc::S(1, 11, "rumore")), IsEmpty());
    EXPECT_THAT(opened(Doc::S(1, 0, 1)), ElementsAre("camera " + address));
    // The same text opened nothing before; it does now because the value 1 has made the camera
    // active.
    EXPECT_THAT(opened(Doc::S(1, 11, "rumore")), SizeIs(1));
    EXPECT_THAT(opened(Doc::S(1, 0, 0)), IsEmpty());
    // Each misses one condition: the jpg prefix, a web address, or the qodPopup type.
    for (const int id : {2, 3, 4})
        EXPECT_THAT(opened(Doc::S(id, 0, 1)), IsEmpty()) << id;

    reset();
    qoSettings().isPreferiti = true;
    connectFully();
    EXPECT_THAT(opened(Doc::S(1, 0, 1)), IsEmpty());
    EXPECT_EQ(stateOf(1).stateValue, 1);
}

TEST_F(LiveUpdatesTest, NewestThousandMessagesAreKeptNewestFirst)
{
    connectFully();
    QStringList messages;
    for (int id = 1; id <= 1002; ++id)
        messages << Doc::message({.id = id});
    // One push carries all the documents, separated by null characters.
    server.push(messages.join(QChar::Null));
    ASSERT_TRUE(waitUntil([&] { return screen.calls.count("message") == 1002; }));
    ASSERT_EQ(qoSettings().messageList.size(), 1000U);
    EXPECT_EQ(qoSettings().messageList.front().msgId, 1002);
    // Ids 1 and 2 have dropped out, although the screen was told of all 1002 messages.
    EXPECT_EQ(qoSettings().messageList.back().msgId, 3);
}

TEST_F(LiveUpdatesTest, CloudFlagsGoToTheFirstRecordOfTheirSceneOrDevice)
{
    server.setDevices({{.id = 7}, {.id = 7}});
    // Scenes 4 and 5 share device 40, so they are the first and second record under one key.
    server.setScenes(
        {{.id = 3, .device = 30}, {.id = 4, .device = 40, .cloud = {.ifttt = -1}}, {.id = 5, .device = 40}});
    connectFully();
    manager->sendSceneIOTPermission(4, CloudService::AmazonAlexa, true);
    manager->sendServiceIOTPermission(CloudService::Telegram, true);
    server.push(Doc::sceneCloud(5, {.google = 1}));
    server.push(Doc::deviceCloud(7, {.telegram = 1}));
    // The screen is told even though no such device exists.
    server.push(Doc::deviceCloud(99, {}));
    EXPECT_THAT(screen.calls, ElementsAre("cloud 4", "services", "cloud 5", "cloud 7", "cloud 99"));

    const auto scenes = qoSettings().sceneConfigList.value(40);
    EXPECT_EQ(scenes.at(0)->isAlexa, 1);
    EXPECT_EQ(scenes.at(0)->isifttt, -1);
    // Scene 5 is the second record of its device, so the pushed flag does not reach it, although
    // "cloud 5" was noted.
    EXPECT_EQ(scenes.at(1)->isGhome, 0);
    EXPECT_EQ(qoSettings().sceneConfigList.value(30).at(0)->isAlexa, 0);
    EXPECT_EQ(qoSettings().dvConfigList.value(7).at(0)->isTelegram, 1);
    EXPECT_EQ(qoSettings().dvConfigList.value(7).at(1)->isTelegram, -1);
    EXPECT_EQ(qoSettings().iotServices.Telegram, 1);
}

} // namespace
