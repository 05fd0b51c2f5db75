#pragma once

#include "Core/Clock.h"

#include <QObject>

class QTcpSocket;

/// A TCP connection that ends with its owner. No signal comes from inside a call, and a handler
/// may close, reopen or delete the socket.
class TcpSocket : public QObject {
    Q_OBJECT

public:
    static constexpr Milliseconds defaultTimeout = 10'000ms;

    explicit TcpSocket(QObject* owner);
    ~TcpSocket() override;

    /// Drops any earlier connection. A port outside 1 to 65535 fails like a refused one.
    void open(const QString& host, qint64 port, Milliseconds timeout = defaultTimeout);
    /// No signal follows.
    void close();
    bool isOpen() const { return m_open; }
    /// False, with nothing sent, when the socket is not open or the peer has long stopped reading.
    bool send(const QByteArray& bytes);

signals:
    void connected();
    void received(const QByteArray& bytes);
    /// The peer ended an open connection.
    void closed();
    /// The connect failed or timed out, or the connection broke. `reason` is fit for a log.
    void failed(const QString& reason);

private:
    void dial(const QString& host, qint64 port);
    void fail(const QString& reason);

    QTcpSocket* m_socket = nullptr;
    Timer m_timeout;
    bool m_open = false;
};
