/*
 * Drives the fixture's manager against its test server and compares the messages sent, the
 * callbacks run and the screen calls made. The usual path is connectFully, then a request with an
 * owner object and a callback, then an answer that arrives through push, settle or waitUntil. The
 * owner is the key under which a listener is kept, replaced and removed.
 */
#include "Info/QoSchedule.h"
#include "ManagerFixture.h"

using namespace testing;

namespace {

using RequestsTest = ManagerFixture;

TEST_F(RequestsTest, ListenerIsKeptOncePerOwnerUntilRemovedOrItsOwnerEnds)
{
    connectFully();
    QStringList heard;
    const auto listener = [&](const QString& name) {
        return [&heard, name](const QString&) { heard << name; };
    };
    const QObject twice;
    const QObject remover;
    const QObject removed;
    auto ended = std::make_unique<QObject>();
    // The server is told to ignore the question, so the two pushes below are the lists that reach
    // the listeners.
    server.ignore("pw-ask");
    manager->askPwd(&twice, listener("replaced"));
    manager->askPwd(&twice, listener("twice"));
    manager->askPwd(&remover, [&](const QString& list) {
        // Removal happens while a list is being delivered: the listener registered after this one
        // must stay silent for the same push, and this callback must still be able to use its
        // captures after dropping itself.
        manager->askPwdRemoveEvent(&remover);
        manager->askPwdRemoveEvent(&removed);
        heard << list;
    });
    manager->askPwd(&removed, listener("removed"));
    manager->askPwd(ended.get(), listener("ended"));
    ended.reset();

    server.push("<pw>1;2</pw>");
    server.push("<pw>3;4</pw>");
    EXPECT_THAT(heard, ElementsAre("twice", "1;2", "twice"));
    // Replacing a listener still sends a question, so five calls of askPwd give five messages.
    EXPECT_EQ(server.messages().count("<pw-ask />"), 5);
}

TEST_F(RequestsTest, PinListWriteIsConfirmedOrRefused)
{
    connectFully();
    QList<bool> answers;
    for (const bool accepts : {true, false}) {
        server.acceptsPinList = accepts;
        manager->setPwd(accepts ? "5;6" : "7;8", &server, [&](bool accepted) { answers << accepted; });
        server.settle();
    }
    // After the removal the extra pw-ok must not add a third answer.
    manager->setPwdRemoveEvent(&server);
    server.push("<pw-ok/>");
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(server.pinList, "5;6");
}

TEST_F(RequestsTest, ScheduleListMakesTheRoundTripUnchangedButForTheEdit)
{
    Doc::Schedules list{.device = 7,
                        .actions = {{.label = "A & B"}, {.monthly = true, .state = Doc::S(7, 1, -32768)}}};
    server.setSchedules(list);
    connectFully();
    manager->askQoSchedule(7, &server, [&](QoScheduleConfig received) {
        // Without this removal the push at the end would run the callback again and send a third
        // message.
        manager->askQoSchedRemoveEvent(&server);
        received.enabled = false;
        manager->sendSchedule(received);
    });
    server.settle();
    list.enabled = false;
    EXPECT_EQ(server.schedules(7), Doc::schedules(list));
    server.push(Doc::schedules(list));
    EXPECT_THAT(server.messages(), SizeIs(2));
}

TEST_F(RequestsTest, FreezeFetchesTheSceneListAgain)
{
    connectFully();
    server.setScenes({{.id = 4, .device = 41}});
    manager->requestFreeze(4);
    EXPECT_THAT(server.messages(), ElementsAre("<freezescene>4</freezescene>",
                                               R"(<qoscene-ask><scene id="-1"/></qoscene-ask>)"));
    EXPECT_THAT(screen.calls, ElementsAre("scenes"));
    // The list is keyed by the scene's device, 41, not by its id, 4.
    EXPECT_EQ(qoSettings().sceneConfigList.firstId(), 41);
}

TEST_F(RequestsTest, FavouritesCanBeFetchedAgainWithoutARedraw)
{
    qoSettings().isPreferiti = true;
    connectFully();
    // Set after connecting, so that the count of 2 has to come from the new request.
    server.setFavourites({{.id = 1}, {.id = 2}});
    std::size_t folders = 0;
    manager->askPreferiti(&server, [&](const PreferitiList& list) { folders = list.size(); });
    EXPECT_TRUE(waitUntil([&] { return folders == 2; }));
    EXPECT_THAT(screen.calls, IsEmpty());
}

TEST_F(RequestsTest, WithoutALinkEveryRequestDoesNothing)
{
    connectFully();
    reset();
    // The generic lambda fits callbacks of different types and fails the test if one of them runs.
    const auto never = [](const auto&) { ADD_FAILURE(); };
    manager->sendDvState({});
    manager->sendSchedule({});
    manager->requestFreeze(1);
    manager->setDateTime({});
    manager->sendSceneIOTPermission(1, CloudService::Ifttt, true);
    manager->sendServiceIOTPermission(CloudService::Ifttt, true);
    manager->setIoTBinding();
    manager->askPwd(&server, never);
    manager->setPwd("1", &server, never);
    manager->askQoSchedule(7, &server, never);
    manager->askPreferiti(&server, never);
    manager->resetAll();
    EXPECT_THAT(server.messages(), IsEmpty());
    EXPECT_EQ(Clock::activeCount(), 0);
}

} // namespace
