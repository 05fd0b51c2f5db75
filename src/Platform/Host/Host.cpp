/*
 * Exchanges JSON objects, one to a line, with another process over a local socket. Commands and
 * calls leave through write(), which connects first if need be; incoming bytes go from read()
 * through the line framer to handle(), which emits a signal or passes a result to answer(). A call
 * waits in m_pending under its id until a reply, its timeout or a failed write reaches answer(). A
 * lost connection ends in disconnectFromHost(), which plans the next attempt as long as a path is
 * set.
 */
#include "Platform/Host/Host.h"

#include "Platform/Stage/DisplayObject.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QMetaEnum>

namespace {

Q_LOGGING_CATEGORY(lcHost, "tesmora.host", QtWarningMsg)

constexpr Milliseconds retryInterval = 1000ms;
constexpr qsizetype maxLineBytes = qsizetype{64} * 1024;
constexpr qint64 maxUnsentBytes = qint64{1024} * 1024;

template <typename Enum>
QString nameOf(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
}

} // namespace

Host::Host(QObject* owner) : QObject(owner), m_lines('\n', maxLineBytes) {}

Host::~Host()
{
    // With the path gone, disconnectFromHost() arms no new retry on an object that is being
    // destroyed.
    m_path.clear();
    disconnectFromHost();
}

void Host::setSocketPath(const QString& path)
{
    // Qt would look for a relative name in the temporary folder.
    m_path = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    m_hasComplained = false;
    disconnectFromHost();
    if (isAvailable())
        connectToHost();
}

void Host::connectToHost()
{
    m_socket = new QLocalSocket(this);
    m_socket->connectToServer(m_path);
    // An attempt that is still in progress counts as failed too, and the retry timer starts a new
    // one.
    if (m_socket->state() != QLocalSocket::ConnectedState) {
        complain("is not listening");
        disconnectFromHost();
        return;
    }
    m_retry.stop();
    m_hasComplained = false;
    connect(m_socket, &QLocalSocket::readyRead, this, &Host::read);
    connect(m_socket, &QLocalSocket::disconnected, this, &Host::disconnectFromHost);
}

void Host::disconnectFromHost()
{
    // Half a line from the old connection must not join the first bytes of the next one. Pending
    // calls stay; their own timeouts end them.
    m_lines.clear();
    if (QLocalSocket* socket = std::exchange(m_socket, nullptr)) {
        socket->disconnect(this);
        // Deleted later, because this may run inside a signal of the same socket.
        socket->deleteLater();
    }
    m_retry = isAvailable() ? Clock::after(this, retryInterval, [this] { connectToHost(); }) : Timer();
}

void Host::send(Command command, const QString& argument)
{
    write({{"command", nameOf(command)}, {"arg", argument}});
}

void Host::call(QObject* owner, Call name, AnswerHandler done)
{
    call(owner, name, {}, std::move(done));
}

void Host::call(QObject* owner, Call name, const QString& argument, AnswerHandler done, Milliseconds timeout)
{
    const qint64 id = ++m_lastId;
    Timer timer = Clock::after(this, timeout, [this, id] {
        // The answer may have come in time while this process was busy.
        if (m_socket)
            m_socket->waitForReadyRead(0);
        // If that read brought the answer, the id has left m_pending and this does nothing.
        answer(id, std::nullopt);
    });
    m_pending.emplace(id, PendingCall{owner, std::move(done), std::move(timer)});

    QJsonObject message{{"call", nameOf(name)}, {"id", id}};
    if (!argument.isEmpty())
        message.insert("arg", argument);
    if (!write(message))
        QMetaObject::invokeMethod(
            this, [this, id] { answer(id, std::nullopt); }, Qt::QueuedConnection);
}

bool Host::write(const QJsonObject& message)
{
    if (!m_socket && isAvailable())
        connectToHost();
    if (!m_socket)
        return false;
    // Only what already waits is counted, so one more message may take the queue past the limit.
    if (m_socket->bytesToWrite() > maxUnsentBytes) {
        complain("has stopped reading");
        return false;
    }
    m_socket->write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
    m_socket->flush();
    return true;
}

void Host::read()
{
    m_lines.append(m_socket->readAll());
    while (const auto line = m_lines.next())
        handle(*line);
    if (m_lines.hasOverflowed()) {
        complain("sent an endless line");
        disconnectFromHost();
    }
}

void Host::handle(const QByteArray& line)
{
    const QJsonObject message = QJsonDocument::fromJson(line).object();
    // {"id":7,"result":40} answers call 7 with 40, while {"id":7} and a null result both answer it
    // with nothing. Text that is not JSON gives an empty object and falls through to the
    // complaint.
    const QJsonValue result = message["result"];
    if (message["callback"] == "SIPCallReceived")
        emit sipCallReceived(message["arg"].toString());
    else if (message["callback"] == "SIPCallCancelled")
        emit sipCallCancelled();
    else if (message["id"].isDouble())
        answer(message["id"].toInteger(),
               result.isNull() || result.isUndefined() ? std::nullopt : std::optional(result));
    else if (!line.trimmed().isEmpty())
        complain("sent a line that means nothing");
}

void Host::answer(qint64 id, const std::optional<QJsonValue>& result)
{
    // Taken out before the handler runs, so a late reply or timeout for the same id finds nothing
    // and the handler cannot run twice.
    const auto node = m_pending.extract(id);
    if (!node)
        return;
    node.mapped().timeout.stop();
    if (DisplayObject::isAlive(node.mapped().owner))
        node.mapped().done(result);
}

void Host::complain(const char* what)
{
    // Once for each connection, or a broken host would fill the log for months.
    if (!std::exchange(m_hasComplained, true))
        qCWarning(lcHost) << "The host" << what;
}

Host& host()
{
    // The instance dies with the application object; the pointer then turns null, and a later
    // application gets a new Host.
    static QPointer<Host> instance;
    if (!instance)
        instance = new Host(QCoreApplication::instance());
    return *instance;
}
