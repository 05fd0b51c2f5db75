#pragma once

#include "Info/QoAddress.h"
#include "support/HomeDocuments.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <memory>
#include <optional>

class HttpServer;

/// A home server on loopback, with its data port and web port. It serves the demo house to any
/// client number until told otherwise, keeps what clients write, and echoes their commands; a coloured
/// light switched on or off reports its colour instead, as a live one does. A synchronisation reports
/// every device of the list, with what it has kept in place of what the list says.
///
///     HomeServer server;
///     server.setDevices({{.id = 7, .label = "Luce"}});
///     server.makeCurrent();
///     ... connect, tap ...
///     EXPECT_THAT(server.takeMessages(), ElementsAre(Doc::S(7, 0, 1)));
class HomeServer : public QObject {
    Q_OBJECT

public:
    /// Port 0 takes a free one.
    explicit HomeServer(quint16 dataPort = 0, quint16 webPort = 0);
    ~HomeServer() override;

    bool isListening() const;
    quint16 dataPort() const { return m_dataPort; }
    quint16 webPort() const;
    /// This server as a saved system, with the user PIN that passes the login gate.
    QoAddress address(const QString& cliNum = "1") const;
    /// Makes that system the registry's system in use.
    void makeCurrent(const QString& cliNum = "1") const;

    // What it holds. A client's writes change these too.
    /// Master, security, then client 1; a missing field stands for the master PIN.
    QString pinList = "1111;2222;3333";
    /// False answers a written PIN list with "pw-ko".
    bool acceptsPinList = true;
    Doc::Status status;
    /// Sent with every synchronisation.
    Doc::Cloud services;
    /// No device of the demo house, whose state the serial read would replace.
    QString physicalId = "9999";
    /// Answers the serial read of type 249 with an empty text, so that only type 252 works.
    bool hasOldSerial = false;

    /// `name` is a file name such as "qoui-settings.c" or a map picture, served in every folder.
    /// "qoscene-config-list.s" is also the answer to the scene request.
    void setDocument(const QString& name, const QByteArray& body);
    /// From now on 404.
    void removeDocument(const QString& name);
    /// The house's own documents name `to` wherever they name the host `from`, such as "127.0.0.1:8082",
    /// for a peer of the house that listens elsewhere.
    void moveHost(const QByteArray& from, const QByteArray& to);
    void setZones(const QList<Doc::Zone>& zones);
    void setSections(const QList<Doc::Section>& sections);
    void setDevices(const QList<Doc::Device>& devices);
    /// Gives the device a new name in the device list, for the next download.
    void rename(int device, const QString& label);
    void setScenes(const QList<Doc::Scene>& scenes);
    void setFavourites(const QList<Doc::Folder>& folders);
    void setSchedules(const Doc::Schedules& list);
    void setSchedules(int device, const QString& document);
    /// The list as last set or written; an empty list for a device that has none.
    QString schedules(int device) const;
    /// Pushes the state and keeps it for every later synchronisation.
    void setState(int device, int type, const QString& value);
    void setState(int device, int type, double value);

    // The script. When one of these returns, a client in this process has dealt with it.
    void push(const QString& message);
    /// No zero byte is added.
    void pushBytes(const QByteArray& bytes);
    /// One message in two reads, cut after `cut` bytes.
    void pushSplit(const QString& message, qsizetype cut);
    void hangUp();
    /// Lets both ends read and answer until the socket is quiet. Downloads need `waitUntil`.
    void settle();

    /// While set, what comes is recorded but has no effect and no answer, not even a heartbeat.
    void stall(bool stalled = true) { m_stalled = stalled; }
    /// The same for the requests of one root element, such as "pw-ask" or "qodv-state".
    void ignore(const QString& root, bool ignored = true);
    /// While set, new connections to the data port are refused.
    void refuse(bool refused = true);
    /// The web port itself, to stall or break one download.
    HttpServer& web() { return *m_web; }

    // The record. Those of the data port settle first.
    /// Every byte that came on the data port, heartbeats included.
    QByteArray bytes();
    /// The messages since the last `takeMessages`, without zero bytes and heartbeats.
    QStringList messages();
    QStringList takeMessages();
    /// Runs the event loop until `messages` holds one that contains `text`.
    [[nodiscard]] bool waitFor(const QString& text);
    /// The paths asked of the web port, in order.
    QStringList requests() const;
    bool isConnected();
    /// How many connections the data port has taken.
    int connections();
    /// Empties the record, for a long run.
    void forget();

signals:
    void received(const QString& message);
    void requested(const QString& path);

private:
    void accept();
    void read(QTcpSocket& client, QByteArray& pending);
    void write(QTcpSocket& client, const QByteArray& bytes);
    void broadcast(const QString& message);
    void answer(QTcpSocket& client, const QString& message);
    QStringList answersTo(const QString& root, const QString& message);
    QStringList answersToState(const QString& message);
    void keepState(const QString& message);
    /// What a device reports for a command.
    QString reported(const QString& message) const;
    std::optional<QByteArray> document(const QString& name) const;

    /// Keeps the data port from other programs while connections are refused.
    QTcpSocket m_portHolder;
    QTcpServer m_listener;
    quint16 m_dataPort = 0;
    std::unique_ptr<HttpServer> m_web;
    QList<QTcpSocket*> m_clients;

    QHash<QString, std::optional<QByteArray>> m_documents;
    QList<std::pair<QByteArray, QByteArray>> m_movedHosts;
    QHash<int, QString> m_schedules;
    std::map<int, Doc::Cloud> m_sceneClouds;
    /// By device, and by type for the date and the time, which may share a device.
    std::map<std::pair<int, int>, QString> m_states;
    /// The last colour of each light that has had one, so that switching on brings it back.
    std::map<int, QString> m_colours;

    bool m_stalled = false;
    QSet<QString> m_ignored;

    QByteArray m_bytes;
    QStringList m_messages;
    int m_connections = 0;
    int m_traffic = 0;
};
