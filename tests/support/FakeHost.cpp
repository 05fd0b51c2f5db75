/*
 * Plays the host container for the client over a local socket that carries one JSON message per
 * line. Each line that arrives is recorded, and a value call is answered from the prepared
 * results, at once or later on the test clock. Reading methods call receive() first, so a test
 * sees everything written so far without waiting.
 */
#include "support/FakeHost.h"

#include "Platform/Host/Host.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QLocalSocket>

namespace {
QByteArray toLine(const QJsonObject& message)
{
    // Compact JSON escapes line breaks inside strings, so the newline can only mean the end of a
    // message.
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}
} // namespace

FakeHost::FakeHost()
{
    listen();
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
        m_client = m_server.nextPendingConnection();
        QObject::connect(m_client, &QLocalSocket::readyRead, &m_server, [this, client = m_client] {
            while (client->canReadLine())
                handle(client->readLine().chopped(1));
        });
    });
    host().setSocketPath(socketPath());
    receive();
}

void FakeHost::listen()
{
    if (!m_server.isListening())
        m_server.listen(socketPath());
}

void FakeHost::close()
{
    m_server.close();
    if (m_client)
        m_client->abort();
}

void FakeHost::answerLate(const QString& call, const QJsonValue& result, Milliseconds delay)
{
    m_answers[call] = result;
    m_delays[call] = delay;
}

FakeHost::~FakeHost()
{
    host().setSocketPath({});
}

void FakeHost::receive()
{
    // A Unix socket has no latency: what the client has written is there to be read.
    m_server.waitForNewConnection(0);
    // The body is empty because each successful wait emits readyRead, whose handler takes the
    // lines.
    while (m_client && m_client->state() == QLocalSocket::ConnectedState && m_client->waitForReadyRead(0)) {
    }
}

void FakeHost::handle(const QByteArray& line)
{
    m_lines.append(line);
    const QJsonObject message = QJsonDocument::fromJson(line).object();
    // A call that was never prepared yields null, which is sent. Only ignore() stores Undefined,
    // which keeps the call unanswered.
    const QJsonValue result = m_answers.value(message["call"].toString());
    if (!message.contains("call") || result.isUndefined())
        return;
    const QByteArray answer = toLine({{"id", message["id"]}, {"result", result}});
    if (const Milliseconds delay = m_delays.value(message["call"].toString()); delay > 0ms)
        Clock::after(&m_server, delay, [this, answer] { sendRaw(answer); });
    else
        sendRaw(answer);
}

void FakeHost::callback(const QString& name, const QString& argument)
{
    // Accepts a connection that is still waiting; without a client sendRaw() drops the bytes.
    receive();
    sendRaw(toLine({{"callback", name}, {"arg", argument}}));
    settle();
}

void FakeHost::sendRaw(const QByteArray& bytes)
{
    if (!m_client || m_client->state() != QLocalSocket::ConnectedState)
        return;
    m_client->write(bytes);
    m_client->flush();
}

void FakeHost::settle()
{
    receive();
    // Starting from -1 guarantees one round. Rounds repeat until one brings no new line, so calls
    // triggered by an answer are served too.
    for (qsizetype before = -1; before != m_lines.size(); receive()) {
        before = m_lines.size();
        pumpEvents();
    }
}

void FakeHost::hangUp()
{
    receive();
    if (m_client)
        m_client->abort();
}

QStringList FakeHost::summaries(const QString& kind)
{
    QStringList found;
    for (const QByteArray& line : lines()) {
        const QJsonObject message = QJsonDocument::fromJson(line).object();
        const QString argument = message["arg"].toString();
        // An empty argument adds no space: "reboot ewf", but "close".
        if (message.contains(kind))
            found.append(message[kind].toString() + (argument.isEmpty() ? QString() : ' ' + argument));
    }
    return found;
}

QStringList FakeHost::commands()
{
    return summaries("command");
}

QStringList FakeHost::calls()
{
    return summaries("call");
}

QByteArrayList FakeHost::lines()
{
    receive();
    return m_lines;
}

void FakeHost::clear()
{
    receive();
    m_lines.clear();
}
