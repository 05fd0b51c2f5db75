#pragma once

#include "Platform/Net/MessageFramer.h"
#include "Platform/Net/TcpSocket.h"

/// UTF-8 messages over TCP, each ended by a zero byte. It ends with its owner. No signal comes from
/// inside a call, and a handler may close, reopen or delete the socket.
class MessageSocket : public QObject {
    Q_OBJECT

public:
    explicit MessageSocket(QObject* owner);

    /// Drops any earlier connection. A port outside 1 to 65535 fails like a refused one.
    void open(const QString& host, qint64 port, Milliseconds timeout = TcpSocket::defaultTimeout);
    /// No signal follows, not even for messages that have already arrived.
    void close();
    bool isOpen() const { return m_socket.isOpen(); }
    /// Sends the text and a zero byte. False, with nothing sent, when the socket is not open.
    bool send(const QString& message);

signals:
    void connected();
    /// The bytes as they came, which should be UTF-8. Empty for a lone zero byte.
    void received(const QByteArray& message);
    /// The peer ended the connection, or sent a message above the limit.
    void closed();
    /// The connect failed or timed out, or the connection broke. `reason` is fit for a log.
    void failed(const QString& reason);
    /// A security policy refused the connection. Plain TCP has none, so this socket never says so.
    void forbidden();

private:
    void deliver(const QByteArray& bytes);

    TcpSocket m_socket{this};
    MessageFramer m_framer;
};
