/*
 * Talks to the host client through a fake host on a local socket, one JSON object to a line in
 * each direction. Answers and incoming calls are collected as text in one list, so their order is
 * checked too. Timeouts and reconnects run on the test clock, which each test advances by hand.
 */
#include "Platform/Host/Host.h"

#include "support/FakeHost.h"
#include "support/Testing.h"

using testing::ElementsAre;

namespace {

class HostTest : public testing::Test {
protected:
    HostTest()
    {
        QObject::connect(&host(), &Host::sipCallReceived, &owner,
                         [this](const QString& who) { heard << who; });
    }

    Host::AnswerHandler record()
    {
        return [this](const std::optional<QJsonValue>& answer) {
            // A call that gets no answer still runs its handler, with an empty optional, recorded
            // as "none".
            heard << (answer ? answer->toVariant().toString() : "none");
        };
    }

    // Declared before owner and so destroyed after it: the connection ends before the list it
    // writes to.
    QStringList heard;
    QObject owner;
};

TEST_F(HostTest, SpeaksOneJsonObjectALine)
{
    FakeHost fake;
    fake.answer("volume", 55);
    fake.answer("mute", false);
    host().send(Host::Command::reboot, "ewf");
    // The line break inside the argument has to be escaped, or it would split the message in two.
    host().send(Host::Command::SIPConfig, "a\n\"è\"");
    host().send(Host::Command::close);
    EXPECT_THAT(fake.lines(), ElementsAre(R"({"arg":"ewf","command":"reboot"})",
                                          R"({"arg":"a\n\"è\"","command":"SIPConfig"})",
                                          R"({"arg":"","command":"close"})"));

    host().call(&owner, Host::Call::volume, record());
    host().call(&owner, Host::Call::mute, record());
    // The fake has no answer set for eval, so this handler hears "none".
    host().call(&owner, Host::Call::eval, "window.location.href", record());
    fake.callback("SIPCallReceived", "Porta");
    Clock::advance(1000ms);
    EXPECT_THAT(fake.calls(), ElementsAre("volume", "mute", "eval window.location.href"));
    EXPECT_THAT(heard, ElementsAre("55", "false", "none", "Porta"));
}

TEST_F(HostTest, WithoutAHostCallsGetNoAnswer)
{
    EXPECT_FALSE(host().isAvailable());
    host().send(Host::Command::close);
    host().call(&owner, Host::Call::containerVersion, record());
    // Even with no host the handler waits for the event loop and is never run from inside call().
    EXPECT_TRUE(heard.isEmpty());
    pumpEvents();
    EXPECT_THAT(heard, ElementsAre("none"));
    EXPECT_EQ(Clock::activeCount(), 0);
}

TEST_F(HostTest, AnAnswerCountsOnlyInTimeAndWhileItsOwnerLives)
{
    FakeHost fake;
    fake.ignore("volume");
    fake.answer("mute", true);
    host().call(&owner, Host::Call::volume, record());
    // This owner is gone at the end of the statement, so the "true" for mute must not be heard.
    host().call(std::make_unique<QObject>().get(), Host::Call::mute, record());
    fake.settle();
    // The limit is 250 ms: nothing at 249, "none" one millisecond later.
    Clock::advance(249ms);
    EXPECT_TRUE(heard.isEmpty());
    Clock::advance(1ms);
    // Builds a late answer from the request's own line, which keeps its id. The 9 must not be
    // heard.
    fake.sendRaw(fake.lines().first().replace(R"("call":"volume")", R"("result":9)") + '\n');
    fake.settle();
    EXPECT_THAT(heard, ElementsAre("none"));

    // Answered at once, but the client is too busy to look before the time is up.
    host().call(&owner, Host::Call::mute, record());
    fake.calls();
    Clock::advance(250ms);
    EXPECT_THAT(heard, ElementsAre("none", "true"));
}

TEST_F(HostTest, OutlivesGarbageAndAHostThatGoesAway)
{
    FakeHost fake;
    const ExpectedWarning garbage("means nothing");
    // The last message is cut in the middle of a word and completed by the next write, so lines
    // must be put together across reads.
    fake.sendRaw("\xff\n[1]\n{\"id\":1e99}\n{\"callback\":7}\n{\"callback\":\"SIPCallRec");
    fake.settle();
    // The unfinished line at the end must be dropped with the connection, or it would spoil "two"
    // on the next one.
    fake.sendRaw("eived\",\"arg\":\"one\"}\r\n{\"half");
    const auto isWaitingToReconnect = [] { return Clock::activeCount() == 1; };
    fake.hangUp();
    ASSERT_TRUE(waitUntil(isWaitingToReconnect));
    Clock::advance(1000ms);
    fake.callback("SIPCallReceived", "two");

    const ExpectedWarning endless("endless line");
    fake.sendRaw(QByteArray(70'000, 'x'));
    ASSERT_TRUE(waitUntil(isWaitingToReconnect));
    // Sent while the client waits to reconnect, and still delivered.
    host().send(Host::Command::closeVideo, "0");
    EXPECT_THAT(fake.commands(), ElementsAre("closeVideo 0"));
    EXPECT_THAT(heard, ElementsAre("one", "two"));
}

TEST_F(HostTest, FindsALateHostAndIsNotHeldUpWhenItStopsReading)
{
    const QTemporaryDir folder;
    const ExpectedWarning absent("not listening");
    host().setSocketPath(folder.filePath("late"));
    Clock::advance(5000ms);
    // Several attempts fail within these five seconds, but only one line is logged.
    EXPECT_EQ(loggedLines().size(), 1);

    QLocalServer late;
    late.listen(folder.filePath("late"));
    Clock::advance(1000ms);
    EXPECT_TRUE(late.waitForNewConnection(0));

    const ExpectedWarning deaf("stopped reading");
    // Three million characters that nobody reads: send() has to give up with the warning and not
    // block.
    for (int i = 0; i < 300; ++i)
        host().send(Host::Command::urlReq, QString(10'000, 'x'));
}

} // namespace
