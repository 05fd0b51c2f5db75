#pragma once

#include "Core/Clock.h"
#include "Link/QoParser.h"
#include "Link/eventConnect.h"
#include "Platform/Net/MessageSocket.h"

#include <QHash>
#include <QUrl>

#include <functional>
#include <variant>

struct Response;

/// The link to the server: its message socket, kept alive and reopened after a close, and the
/// downloads of its documents. In the demo it plays the server itself. A message handed over while
/// the socket is not open is dropped. A handler may call `closeCon`, and delete the link later.
class QoSocket : public QObject {
    Q_OBJECT

public:
    static constexpr QStringView favouritesFile = u"qo-preferiti.s";
    static QUrl favouritesAddress();

    explicit QoSocket(QObject* owner = nullptr);

    /// Ends in KXCONN or CONN_ERR.
    void connect(const QString& address, double port);
    /// Final: the socket, the downloads and the timers end, and no signal follows.
    void closeCon();

    // Downloads.
    void askQoSettings();
    void askQoUISettings();
    void askQoGeoZones();
    void askQoFuncZones();
    void askQoDvConfig();
    void askQoPreferiti();

    // Messages.
    void askKxStats();
    void askQoPhyID();
    void askForSync();
    void askQoSecurityPw();
    void setQoSecurityPw(const QString& pinList);
    void setQoDvState(const QoDvState& state);
    /// Without a date, the registry's copy of the server's clock.
    void setDateTime(std::optional<CivilDateTime> date = {});
    void askQoSceneConfig();
    void requestFreeze(double idScene);
    void askQoDvSchedule(double idDv);
    void sendSchedule(const QoScheduleConfig& list);
    void setSceneIOTEnable(CloudService service, bool enabled, double idScene);
    void setServiceIotEnable(CloudService service, bool enabled);
    /// False when there was no link to send it on.
    bool setIoTBinding();

signals:
    void packetDecoded(const eventOnPacket& packet);
    void stateChanged(const eventConnect& report);
    void statusPosted(const QString& text);
    void progressed(int percent);
    void securityNotice(const QString& text);
    void rebootOrdered();

private:
    /// A file of the application's client folder by name, or an address.
    using Source = std::variant<QString, QUrl>;

    void dial();
    void onConnected();
    void onData(const QByteArray& message);
    void sendHeartByte();
    void onClosed();
    void onSocketError();
    void onSocketSecurityError();

    void post(const QString& item);
    void download(const Source& source, eventOnPacket::Type expected);
    void onDownloadEnded(const Response& response, const QString& address, eventOnPacket::Type expected);
    void manageAskError(const QString& errorText, eventOnPacket::Type expected);
    void readDemoAnswer(const QString& name, eventOnPacket::Type expected,
                        std::function<void(eventOnPacket&)> adapt = {});
    void sendRequest(const QString& message);
    void runDemoMotor(const QoDvState& state);
    void later(Milliseconds delay, Clock::Action action);

    bool isShut() const { return !m_work; }

    MessageSocket m_socket{this};
    QoParser m_parser;
    /// Owns every download and timer, so that `closeCon` ends them all.
    std::unique_ptr<QObject> m_work = std::make_unique<QObject>();
    QString m_address;
    int m_port = 0;
    Timer m_heartbeat;
    Milliseconds m_lastReceived = Clock::elapsed();
    /// Per device, the number of the latest demo command, so that only the latest run stops it.
    QHash<double, int> m_demoMotorRuns;
};
