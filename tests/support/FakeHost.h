#pragma once

#include "Core/Clock.h"

#include <QJsonObject>
#include <QLocalServer>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>

class QLocalSocket;

/// A host container on a real socket. While it lives, it is the program's host().
class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    Q_DISABLE_COPY_MOVE(FakeHost)

    QString socketPath() const { return m_folder.filePath("host"); }

    /// What a value call gets; calls without one get null. For a panel: `answer("containerVersion", 1)`.
    void answer(const QString& call, const QJsonValue& result) { m_answers[call] = result; }
    /// The call gets no line at all.
    void ignore(const QString& call) { m_answers[call] = QJsonValue::Undefined; }
    /// Its answer comes that much later on the test clock.
    void answerLate(const QString& call, const QJsonValue& result, Milliseconds delay);
    /// The socket is not there until `listen`, as for a container that starts after the client.
    void close();
    void listen();

    /// Returns once the client has handled it.
    void callback(const QString& name, const QString& argument = {});
    void sendRaw(const QByteArray& bytes);
    /// Lets every value call made so far, and those that its answer leads to, be answered and handled.
    void settle();
    void hangUp();

    /// Every command sent so far, as "reboot ewf", or "close" when its argument is empty. No wait is needed.
    QStringList commands();
    /// The same for value calls.
    QStringList calls();
    /// Every line as it came.
    QByteArrayList lines();
    void clear();

private:
    void receive();
    void handle(const QByteArray& line);
    QStringList summaries(const QString& kind);

    QTemporaryDir m_folder;
    QLocalServer m_server;
    QPointer<QLocalSocket> m_client;
    QMap<QString, QJsonValue> m_answers;
    QMap<QString, Milliseconds> m_delays;
    QByteArrayList m_lines;
};
