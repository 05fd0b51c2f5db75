/*
 * Wraps one QTcpSocket per connection attempt and turns its signals into connected, received,
 * closed and failed. open() drops the old socket, starts the timeout and queues the dial. Every
 * ending passes through close(), which cuts the old socket off before a closing signal is emitted,
 * so a handler may open again at once.
 */
#include "Platform/Net/TcpSocket.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QTcpSocket>

namespace {
constexpr qint64 highestPort = 65535;
constexpr qint64 maxUnsentBytes = qint64{16} * 1024 * 1024;
} // namespace

TcpSocket::TcpSocket(QObject* owner) : QObject(owner) {}

TcpSocket::~TcpSocket()
{
    close();
}

void TcpSocket::open(const QString& host, qint64 port, Milliseconds timeout)
{
    close();
    // Not a child: it must outlive this object when a handler deletes us from inside its signal.
    m_socket = new QTcpSocket;
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_timeout.stop();
        m_open = true;
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit connected();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, [this] { emit received(m_socket->readAll()); });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // The peer's hanging up is a normal end only once the connection was open; before that it
        // is a failed connect.
        if (!m_open || error != QAbstractSocket::RemoteHostClosedError) {
            fail(m_socket->errorString());
            return;
        }
        close();
        emit closed();
    });
    m_timeout = Clock::after(this, timeout, [this] { fail("Connection timed out"); });
    // Queued, because a connect can fail on the spot.
    QMetaObject::invokeMethod(
        this,
        [this, host, port, socket = QPointer(m_socket)] {
            // By now close() or another open() may have run, so only the socket this call was
            // queued for is dialled.
            if (socket && socket == m_socket)
                dial(host, port);
        },
        Qt::QueuedConnection);
}

void TcpSocket::dial(const QString& host, qint64 port)
{
    if (port < 1 || port > highestPort)
        fail("Port out of range");
    else
        m_socket->connectToHost(host, static_cast<quint16>(port));
}

void TcpSocket::close()
{
    m_timeout.stop();
    const bool wasOpen = std::exchange(m_open, false);
    QTcpSocket* socket = std::exchange(m_socket, nullptr);
    if (!socket)
        return;
    // The old socket lives on until deleteLater() takes effect, but none of its signals reach this
    // object any more.
    socket->disconnect(this);
    // UnknownSocketError is what a socket reports while no error has occurred.
    if (wasOpen && socket->error() == QAbstractSocket::UnknownSocketError) {
        // What was sent last still goes out.
        socket->flush();
        socket->abort();
    }
    socket->deleteLater();
}

bool TcpSocket::send(const QByteArray& bytes)
{
    // The backlog is checked before writing, so one message may carry it above the bound; the next
    // is then refused until enough has drained.
    return m_open && m_socket->bytesToWrite() <= maxUnsentBytes && m_socket->write(bytes) == bytes.size();
}

void TcpSocket::fail(const QString& reason)
{
    close();
    emit failed(reason);
}
