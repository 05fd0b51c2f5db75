/*
 * Writes text out as zero-terminated UTF-8, and passes arriving bytes through the framer, emitting
 * one signal for each message it yields.
 */
#include "Platform/Net/MessageSocket.h"

#include <QPointer>

MessageSocket::MessageSocket(QObject* owner) : QObject(owner)
{
    connect(&m_socket, &TcpSocket::connected, this, &MessageSocket::connected);
    connect(&m_socket, &TcpSocket::received, this, &MessageSocket::deliver);
    connect(&m_socket, &TcpSocket::closed, this, &MessageSocket::closed);
    connect(&m_socket, &TcpSocket::failed, this, &MessageSocket::failed);
}

void MessageSocket::open(const QString& host, qint64 port, Milliseconds timeout)
{
    m_framer.clear();
    m_socket.open(host, port, timeout);
}

void MessageSocket::close()
{
    m_framer.clear();
    m_socket.close();
}

bool MessageSocket::send(const QString& message)
{
    return m_socket.send(message.toUtf8().append('\0'));
}

void MessageSocket::deliver(const QByteArray& bytes)
{
    // A handler of received() may delete this object, and with it the framer. If it only closes
    // the socket, the cleared framer yields nothing and the loop ends.
    const QPointer alive(this);
    m_framer.append(bytes);
    while (const auto message = m_framer.next()) {
        emit received(*message);
        if (!alive)
            return;
    }
    if (m_framer.hasOverflowed()) {
        // close() emits nothing itself, so the overflow is announced here.
        close();
        emit closed();
    }
}
