#pragma once

#include "Core/Clock.h"
#include "Platform/Net/MessageFramer.h"

#include <QJsonValue>
#include <QPointer>

#include <map>

class QLocalSocket;

/// The container that the client runs in on a wall panel, over the protocol of docs/host.md.
/// Nothing here ever waits for it.
class Host : public QObject {
    Q_OBJECT

public:
    /// Spelled as on the wire.
    enum class Command {
        close,
        reboot,
        showmedia,
        urlReq,
        SIPConfig,
        SIPAnswer,
        SIP_DTMFSend,
        currVideo,
        setVol,
        setMute,
        closeVideo,
    };
    Q_ENUM(Command)
    enum class Call { containerVersion, volume, mute, eval };
    Q_ENUM(Call)

    /// Gets nothing when the host is absent, answers null or takes longer than `answerTimeout`.
    using AnswerHandler = std::function<void(const std::optional<QJsonValue>& answer)>;
    static constexpr Milliseconds answerTimeout = 250ms;

    explicit Host(QObject* owner = nullptr);
    ~Host() override;

    /// Connects, and connects again whenever the host has gone. An empty path means no host.
    void setSocketPath(const QString& path);
    /// True when the program was given a host, even while that host is not listening.
    bool isAvailable() const { return !m_path.isEmpty(); }
    /// The host is listening, as far as is known.
    bool isConnected() const { return m_socket != nullptr; }

    /// Has no effect without a host. It has left the process when this returns.
    void send(Command command, const QString& argument = {});

    /// `done` is called once, never from inside this call and not after the owner's end.
    void call(QObject* owner, Call name, AnswerHandler done);
    void call(QObject* owner, Call name, const QString& argument, AnswerHandler done,
              Milliseconds timeout = answerTimeout);

signals:
    void sipCallReceived(const QString& caller);
    void sipCallCancelled();

private:
    struct PendingCall {
        QPointer<QObject> owner;
        AnswerHandler done;
        Timer timeout;
    };

    void connectToHost();
    void disconnectFromHost();
    bool write(const QJsonObject& message);
    void read();
    void handle(const QByteArray& line);
    void answer(qint64 id, const std::optional<QJsonValue>& result);
    void complain(const char* what);

    QString m_path;
    QLocalSocket* m_socket = nullptr;
    MessageFramer m_lines;
    Timer m_retry;
    std::map<qint64, PendingCall> m_pending;
    qint64 m_lastId = 0;
    bool m_hasComplained = false;
};

/// The program's host.
Host& host();
