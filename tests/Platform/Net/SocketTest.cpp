/*
 * Runs a message socket against a local TCP server, and a message framer against raw bytes.
 * Messages end with a zero byte, which the tests write as a bar and convert. The fixture records
 * messages, closings and failures in one list, so that one comparison checks their order and that
 * nothing else came. A test connects, writes from the peer's side and waits for a number of
 * events.
 */
#include "Platform/Net/MessageSocket.h"
#include "support/Testing.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

QByteArray zeroed(QByteArray bytes)
{
    // A zero byte inside a literal would end the QByteArray made from it, hence the bar.
    return bytes.replace('|', '\0');
}

TEST(MessageFramer, GivesTheSameMessagesHoweverTheStreamIsCut)
{
    const QByteArray stream = zeroed("one||four|x|toolong|y|");
    // Piece sizes run from single bytes to the whole stream. With a limit of 4, "four" just fits
    // and "toolong" overflows, after which even the short "y" is not given out.
    for (qsizetype size = 1; size <= stream.size(); ++size) {
        MessageFramer framer('\0', 4);
        QByteArrayList messages;
        for (qsizetype at = 0; at < stream.size(); at += size) {
            framer.append(stream.mid(at, size));
            while (const auto message = framer.next())
                messages.append(*message);
        }
        EXPECT_EQ(messages, QByteArrayList({"one", "", "four", "x"})) << size;
        EXPECT_TRUE(framer.hasOverflowed()) << size;
    }
}

class MessageSocketTest : public testing::Test {
protected:
    MessageSocketTest()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(socket, &MessageSocket::received,
                         [this](const QByteArray& text) { events << QString::fromUtf8(text); });
        QObject::connect(socket, &MessageSocket::closed, [this] { events << "closed"; });
        QObject::connect(socket, &MessageSocket::failed, [this] { events << "failed"; });
    }

    QTcpSocket* connectPeer()
    {
        socket->open("127.0.0.1", server.serverPort());
        // Both ends must be ready: the client may be open before the server has the connection to
        // hand out.
        EXPECT_TRUE(waitUntil([&] { return socket->isOpen() && server.hasPendingConnections(); }));
        return server.nextPendingConnection();
    }

    bool waitForEvents(int count)
    {
        return waitUntil([&] { return events.size() >= count; });
    }

    QTcpServer server;
    QStringList events;
    // Members are destroyed in reverse order, so the owner deletes the socket while the list its
    // handlers write to still exists.
    QObject owner;
    QPointer<MessageSocket> socket = new MessageSocket(&owner);
};

TEST_F(MessageSocketTest, HalfAMessageDoesNotSpoilTheNextConnection)
{
    QTcpSocket* peer = connectPeer();
    peer->write(zeroed("<a>è</a>||<hal"));
    peer->disconnectFromHost();
    ASSERT_TRUE(waitForEvents(3));
    EXPECT_FALSE(socket->send("dropped"));

    peer = connectPeer();
    peer->write(zeroed("<b/>|"));
    ASSERT_TRUE(waitForEvents(4));
    Clock::advance(60'000ms);
    EXPECT_EQ(events, QStringList({"<a>è</a>", "", "closed", "<b/>"}));

    EXPECT_TRUE(socket->send("però"));
    EXPECT_TRUE(socket->send(QString(1, QChar::Null)));
    socket->close();
    ASSERT_TRUE(waitUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    // The second message is itself a zero character, so its byte stands between two end marks. All
    // of it arrives although close() follows at once, and closing from this side adds no event.
    EXPECT_EQ(peer->readAll(), zeroed("però|||"));
    EXPECT_EQ(events.size(), 4);
}

TEST_F(MessageSocketTest, AHandlerMayCloseOrDeleteIt)
{
    // The fixture's handler was connected first, so it records the text before this one closes or
    // deletes the socket. "late" is in the same write and must not be delivered after either.
    QObject::connect(socket, &MessageSocket::received, [&](const QByteArray& text) {
        if (text == "close")
            socket->close();
        else
            delete socket;
    });
    connectPeer()->write(zeroed("close|late|"));
    ASSERT_TRUE(waitForEvents(1));
    connectPeer()->write(zeroed("delete|late|"));
    ASSERT_TRUE(waitForEvents(2));
    EXPECT_EQ(events, QStringList({"close", "delete"}));
}

TEST_F(MessageSocketTest, AnEndlessMessageClosesIt)
{
    connectPeer()->write(QByteArray(MessageFramer::defaultLimit + 1, 'x'));
    ASSERT_TRUE(waitForEvents(1));
    EXPECT_EQ(events, QStringList{"closed"});
    EXPECT_FALSE(socket->isOpen());
}

TEST_F(MessageSocketTest, EveryFailedConnectIsReportedOnceAndLater)
{
    // Read before the server closes, since a closed one reports port 0.
    const quint16 port = server.serverPort();
    const auto expectFailure = [&](const QString& host, qint64 target) {
        events.clear();
        socket->open(host, target);
        EXPECT_TRUE(events.isEmpty());
        EXPECT_TRUE(waitForEvents(1));
        Clock::advance(60'000ms);
        EXPECT_EQ(events, QStringList{"failed"});
    };
    // Cut to 16 bits, port + 65536 would be the server's own port again. That no connection is
    // pending afterwards shows that the number is not wrapped.
    expectFailure("127.0.0.1", port + 65536);
    expectFailure("", port);
    EXPECT_FALSE(server.hasPendingConnections());
    server.close();
    expectFailure("127.0.0.1", port);

    events.clear();
    socket->open("127.0.0.1", port);
    Clock::advance(9999ms);
    EXPECT_TRUE(events.isEmpty());
    Clock::advance(1ms);
    pumpEvents();
    EXPECT_EQ(events, QStringList{"failed"});
}

} // namespace
