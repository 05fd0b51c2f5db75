/*
 * Keeps a message socket to the server alive and turns what arrives on it, or in a downloaded
 * document, into packetDecoded signals. connect stores the target and dials; once connected, a
 * heartbeat sends a byte and checks for silence, and a close leads to a new dial after a delay.
 * Downloads run from an ask method through download and onDownloadEnded to the parser, and
 * manageAskError sorts the failures. Demo answers reach the same parser through readDemoAnswer or
 * onData. Once closeCon has reset m_work, isShut turns new timers and downloads away, so a closed
 * link cannot be connected again.
 */
#include "Link/QoSocket.h"

#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Link/Messages.h"
#include "Link/ServerAddress.h"
#include "Platform/Net/Address.h"
#include "Platform/Net/AppFile.h"
#include "Platform/Net/Http.h"
#include "Platform/Store/Deployment.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLink, "tesmora.link", QtWarningMsg)

constexpr Milliseconds connectTimeout = 10'000ms;
constexpr Milliseconds heartbeatPeriod = 5000ms;
// Checked at each heartbeat and passed only when strictly exceeded: with ticks 5 s apart, in step
// with the last message, the tick at 90 s still accepts the link and the one at 95 s drops it.
constexpr Milliseconds longestSilence = 90'000ms;
constexpr Milliseconds reconnectDelay = 3000ms;
constexpr Milliseconds demoConnectDelay = 100ms;
constexpr Milliseconds demoEchoDelay = 30ms;
constexpr Milliseconds offLinePinDelay = 500ms;
/// How long a demo motor runs before it reports that it has reached its end.
constexpr Milliseconds demoTravelTime = 8000ms;

constexpr auto localFolder = "client";

/// The demo reads the local file of the same name.
std::variant<QString, QUrl> unlessDemo(const QString& name, const QUrl& address)
{
    // The type returned picks the route: download reads a QString from the local folder and
    // fetches a QUrl over HTTP.
    if (qoSettings().isDemo)
        return name;
    return address;
}

std::variant<QString, QUrl> clientFile(const QString& name)
{
    return unlessDemo(name, ServerAddress::ofClientFile(name));
}

} // namespace

QoSocket::QoSocket(QObject* owner) : QObject(owner)
{
    // This class declares a connect of its own, which hides the one of QObject, so the calls here
    // must be qualified.
    QObject::connect(&m_socket, &MessageSocket::connected, this, &QoSocket::onConnected);
    QObject::connect(&m_socket, &MessageSocket::received, this, &QoSocket::onData);
    QObject::connect(&m_socket, &MessageSocket::closed, this, &QoSocket::onClosed);
    QObject::connect(&m_socket, &MessageSocket::forbidden, this, &QoSocket::onSocketSecurityError);
    QObject::connect(&m_socket, &MessageSocket::failed, this, [this](const QString& reason) {
        qCInfo(lcLink) << "Socket error:" << reason;
        onSocketError();
    });
}

void QoSocket::connect(const QString& address, double port)
{
    if (isShut())
        return;
    m_address = address;
    // The socket refuses port 0, so a port that is no whole number fails instead of being rounded.
    m_port = Numbers::exactInt(port).value_or(0);
    if (qoSettings().isDemo)
        later(demoConnectDelay, [this] { emit stateChanged({eventConnect::KXCONN}); });
    else
        dial();
}

void QoSocket::closeCon()
{
    // The work goes first: from then on isShut is true, so later refuses a redial even if closing
    // the socket leads back into onClosed.
    m_work.reset();
    m_socket.close();
}

void QoSocket::dial()
{
    m_socket.open(m_address, m_port, connectTimeout);
    // Counts the dial as a sign of life. After a link was dropped for 90 s of silence, the old
    // time could make the first heartbeat of the next link drop it again.
    m_lastReceived = Clock::elapsed();
}

void QoSocket::onConnected()
{
    m_heartbeat = Clock::every(m_work.get(), heartbeatPeriod, [this] { sendHeartByte(); });
    emit stateChanged({eventConnect::KXCONN});
}

void QoSocket::onData(const QByteArray& message)
{
    // Taken before the empty check, so an empty message, which never reaches the parser, still
    // shows that the server is alive.
    m_lastReceived = Clock::elapsed();
    if (message.isEmpty())
        return;
    const auto packet = m_parser.onPacketArrived(message);
    if (packet && packet->type == eventOnPacket::REBOOT)
        emit rebootOrdered();
    else if (packet)
        emit packetDecoded(*packet);
}

void QoSocket::sendHeartByte()
{
    const bool sent = m_socket.send(QString(QChar::Null));
    // A failed send or a long silence is handled like a close reported by the socket, which also
    // covers a peer that vanished without one.
    if (!sent || Clock::elapsed() - m_lastReceived > longestSilence)
        onClosed();
}

void QoSocket::onClosed()
{
    m_heartbeat.stop();
    // Needed when the heartbeat led here, as the socket may then still be open.
    m_socket.close();
    later(reconnectDelay, [this] { dial(); });
    emit stateChanged({eventConnect::CONN_CLOSE});
}

void QoSocket::onSocketError()
{
    m_heartbeat.stop();
    emit stateChanged({eventConnect::CONN_ERR});
}

void QoSocket::onSocketSecurityError()
{
    if (qoSettings().isOnPanel())
        onSocketError();
}

void QoSocket::later(Milliseconds delay, Clock::Action action)
{
    if (!isShut())
        Clock::after(m_work.get(), delay, std::move(action));
}

void QoSocket::askQoSettings()
{
    post("Client Settings");
    // A plain name instead of an address makes download read the local file, in the demo or not,
    // which the parser demands for SETTINGS.
    download(QString("client-settings.sc"), eventOnPacket::SETTINGS);
}

void QoSocket::askQoUISettings()
{
    post("UI Settings");
    download(clientFile("qoui-settings.c"), eventOnPacket::UI_SETTINGS);
}

void QoSocket::askQoGeoZones()
{
    post("GeoZones");
    download(clientFile("qogeo-map.c"), eventOnPacket::GEOMAP);
}

void QoSocket::askQoFuncZones()
{
    post("Func Zones");
    const QString name = "qofunction-map.c";
    download(unlessDemo(name, ServerAddress::of("client/" + name)), eventOnPacket::FUNCMAP);
}

void QoSocket::askQoDvConfig()
{
    post("Devices");
    const QString name = "qodv-config-list.s";
    // Favourites may name any device, not only those placed on this client's maps.
    download(qoSettings().isPreferiti ? unlessDemo(name, ServerAddress::of("server/" + name))
                                      : clientFile(name),
             eventOnPacket::DVCFGLST);
}

QUrl QoSocket::favouritesAddress()
{
    return ServerAddress::ofClientFile(favouritesFile.toString());
}

void QoSocket::askQoPreferiti()
{
    download(favouritesAddress(), eventOnPacket::PRFT);
}

void QoSocket::post(const QString& item)
{
    if (!isShut())
        emit statusPosted(texts().chiedo + item);
}

void QoSocket::download(const Source& source, eventOnPacket::Type expected)
{
    if (isShut())
        return;
    const auto* url = std::get_if<QUrl>(&source);
    const QString address =
        url ? Address::forLog(*url) : QString(localFolder) + '/' + std::get<QString>(source);
    qoSettings().lastRequest = address;
    if (url && !Address::isWeb(*url)) {
        // The error text ends with the document's path, which names it to the manager.
        const QString text = "Invalid address (" + ServerAddress::fault() + "): " + url->path().mid(1);
        // Queued, so that the failure is reported after the asking method has returned, and
        // dropped if closeCon deletes m_work first. With port 90000 the text for client 0's geo
        // map is "Invalid address (web port 90000): client/qogeo-map.c".
        QMetaObject::invokeMethod(
            m_work.get(), [this, text, expected] { manageAskError(text, expected); }, Qt::QueuedConnection);
        return;
    }

    const auto done = [this, address, expected](const Response& response) {
        onDownloadEnded(response, address, expected);
    };
    const auto progress = [this](qint64 loaded, qint64 total) {
        // Multiplied before the integer division: 50 of 200 bytes give 5000 / 200 = 25, where 50 /
        // 200 would give 0. A total of 0 or less reports 0 instead of dividing by it.
        emit progressed(total > 0 ? static_cast<int>(loaded * 100 / total) : 0);
    };
    if (url)
        Http::get(m_work.get(), *url, done, progress);
    else
        AppFile{localFolder, std::get<QString>(source)}.read(m_work.get(), done, progress);
}

// A security refusal only raises a notice: it bypasses manageAskError, so neither the state nor
// the heartbeat changes. A body that is not the expected document counts as a failed download.
void QoSocket::onDownloadEnded(const Response& response, const QString& address, eventOnPacket::Type expected)
{
    if (response.error == Response::Error::Security)
        emit securityNotice("Security sandbox Violation, " + response.errorText);
    else if (!response.ok())
        manageAskError(response.errorText, expected);
    else if (const auto packet = m_parser.onDownloadArrived(response.body, expected))
        emit packetDecoded(*packet);
    else
        manageAskError("Invalid document: " + address, expected);
}

// Sorts failures by what was asked for. Interface settings end with the log line; other documents
// stop the heartbeat, and with it the silence check, and report PARAM_ERR; client settings report
// NO_PARAM, followed by CONN_ERR on a panel.
void QoSocket::manageAskError(const QString& errorText, eventOnPacket::Type expected)
{
    qCInfo(lcLink) << "Download failed:" << errorText;
    // Nothing waits for the interface settings.
    if (expected == eventOnPacket::UI_SETTINGS)
        return;
    if (expected != eventOnPacket::SETTINGS) {
        m_heartbeat.stop();
        emit stateChanged({eventConnect::PARAM_ERR, errorText});
        return;
    }
    qoSettings().lastRequest = errorText;
    emit stateChanged({eventConnect::NO_PARAM});
    // Asked again because a handler of NO_PARAM may have called closeCon, after which no further
    // report may go out.
    if (!isShut() && qoSettings().isOnPanel())
        emit stateChanged({eventConnect::CONN_ERR});
}

// A file that the parser rejects ends quietly, without a report through manageAskError. adapt may
// change the packet in place before it is emitted.
void QoSocket::readDemoAnswer(const QString& name, eventOnPacket::Type expected,
                              std::function<void(eventOnPacket&)> adapt)
{
    if (isShut())
        return;
    AppFile{localFolder, name}.read(m_work.get(), [this, expected, adapt](const Response& response) {
        auto packet = m_parser.onDownloadArrived(response.body, expected);
        if (!packet)
            return;
        if (adapt)
            adapt(*packet);
        emit packetDecoded(*packet);
    });
}

void QoSocket::sendRequest(const QString& message)
{
    qoSettings().lastRequest = message;
    m_socket.send(message);
}

void QoSocket::askKxStats()
{
    m_socket.send(Messages::retRequestKxStats());
}

void QoSocket::askQoPhyID()
{
    m_socket.send(Messages::retAskPhyID());
}

void QoSocket::askForSync()
{
    m_socket.send(Messages::retAskQoDvSync());
}

void QoSocket::askQoSecurityPw()
{
    if (!qoSettings().workOffLine) {
        m_socket.send(Messages::retAskQoPwd());
        return;
    }
    // Past the parser, so that this PIN never becomes the master PIN.
    later(offLinePinDelay,
          [this] { emit packetDecoded({.type = eventOnPacket::PW, .string = deployment().offLinePin}); });
}

void QoSocket::setQoSecurityPw(const QString& pinList)
{
    // The parser learns of the list only after a successful send. Otherwise a later "pw-ok" could
    // turn field 0 of a list that the server never got into the master PIN.
    if (!qoSettings().workOffLine && m_socket.send(Messages::retSetQoPwd(pinList)))
        m_parser.pinListWritten(pinList);
}

void QoSocket::setQoDvState(const QoDvState& state)
{
    const QString message = Messages::retQoDvStateXML(state);
    if (!qoSettings().isDemo) {
        m_socket.send(message);
        return;
    }
    // The echo enters through onData, so it is parsed like a message of the server, and the delay
    // keeps it out of the caller's own call.
    later(demoEchoDelay, [this, message] { onData(message.toUtf8()); });
    runDemoMotor(state);
}

// A real motor reports standing still once it is fully open or closed; the demo stands in for it.
void QoSocket::runDemoMotor(const QoDvState& state)
{
    const auto* configs = qoSettings().dvConfigList.find(state.idDv);
    if (!configs || configs->empty() || configs->front()->dvType != "qodAnalogButtons")
        return;
    // Counted before the check for 1 or 2, so that a stop command also outdates the pending run.
    // Command 1 at 0 s gets run 1 and command 0 at 3 s makes it 2; at 8 s the timer compares 2
    // with its own 1 and sends nothing.
    const int run = ++m_demoMotorRuns[state.idDv];
    if (state.stateValue != 1 && state.stateValue != 2)
        return;
    QoDvState stop = state;
    stop.stateValue = 0;
    stop.stateValueStr = "0";
    later(demoTravelTime, [this, run, message = Messages::retQoDvStateXML(stop), id = state.idDv] {
        if (m_demoMotorRuns.value(id) == run)
            onData(message.toUtf8());
    });
}

void QoSocket::setDateTime(std::optional<CivilDateTime> date)
{
    for (const QString& message : Messages::retSetDateTime(date.value_or(qoSettings().curDate)))
        m_socket.send(message);
}

void QoSocket::askQoSceneConfig()
{
    post("Scenes");
    if (qoSettings().isDemo)
        readDemoAnswer("qoscene-config-list.s", eventOnPacket::SCNCFGLST);
    else
        sendRequest(Messages::retAskQoScnCfgXML());
}

void QoSocket::requestFreeze(double idScene)
{
    m_socket.send(Messages::retRequestFreeze(idScene));
}

void QoSocket::askQoDvSchedule(double idDv)
{
    if (!qoSettings().isDemo) {
        sendRequest(Messages::retAskQoDvScheduleXML(idDv));
        return;
    }
    // The demo ships one device's list. Any other device has none; 0 is the overview asking for all.
    readDemoAnswer("qodv-schedule-list.c", eventOnPacket::DVSCHEDLST, [idDv](eventOnPacket& packet) {
        // If the file holds device 3 and device 7 was asked for, the answer becomes a fresh,
        // unlocked config with idScheduleList 7. For 0 the file's list passes unchanged.
        if (idDv != 0 && packet.qoDvSchedConfig && packet.qoDvSchedConfig->deviceId() != idDv)
            packet.qoDvSchedConfig = QoScheduleConfig{.idScheduleList = idDv, .isLocked = false};
    });
}

// The demo never opens the socket, which is what drops the writes below.

void QoSocket::sendSchedule(const QoScheduleConfig& list)
{
    m_socket.send(Messages::retQoSchedListXML(list));
}

void QoSocket::setSceneIOTEnable(CloudService service, bool enabled, double idScene)
{
    m_socket.send(Messages::retSendIOTSceneEnabled(service, enabled, idScene));
}

void QoSocket::setServiceIotEnable(CloudService service, bool enabled)
{
    m_socket.send(Messages::retSendIotServiceManage(service, enabled));
}

bool QoSocket::setIoTBinding()
{
    return m_socket.send(Messages::retIoTBinding());
}
