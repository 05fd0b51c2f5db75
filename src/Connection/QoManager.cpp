// The life of the link: building it, hearing it, mending it and shutting it.

#include "Connection/QoManager.h"

#include "Connection/LiveUpdates.h"
#include "Connection/QoManagerScreen.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Link/QoSocket.h"
#include "Platform/Host/Host.h"

#include <QLoggingCategory>

namespace {
// By default just warnings and worse are logged.
Q_LOGGING_CATEGORY(lcManager, "tesmora.manager", QtWarningMsg)

using FailureButton = QoManagerScreen::FailureButton;

// The pause between a link error and the next attempt.
constexpr Milliseconds rebuildDelay = 5000ms;
/// After this many rebuilds in a row the host is asked to restart the program.
constexpr int rebuildsBeforeRestart = 10;
} // namespace

// The LiveUpdates object is made once and outlasts the links, which _init() replaces on every
// rebuild.
QoManager::QoManager(QoManagerScreen& screen, QObject* parent)
    : QObject(parent), m_screen(screen), m_live(new LiveUpdates(screen, this))
{
    connect(m_live, &LiveUpdates::commandIssued, this, &QoManager::sendDvState);
    _init();
}

// Builds a new link and starts the chain by asking for the settings. It runs at construction and
// after each dropLink(), and expects that no link is left. All signals are connected before the
// request, so that no report of it is missed.
void QoManager::_init()
{
    m_link = new QoSocket(this);
    // While this is false, hears() lets through nothing but the settings packet.
    m_isUp = false;
    connect(m_link, &QoSocket::stateChanged, this, &QoManager::onLinkReport);
    connect(m_link, &QoSocket::packetDecoded, this, &QoManager::onPacket);
    connect(m_link, &QoSocket::statusPosted, this,
            [this](const QString& text) { m_screen.onPacketArrivedNotify(text); });
    connect(m_link, &QoSocket::progressed, this,
            [this](int percent) { m_screen.onPacketProgressNotify(percent); });
    connect(m_link, &QoSocket::securityNotice, this,
            [this](const QString& text) { m_screen.showNotice(text); });
    connect(m_link, &QoSocket::rebootOrdered, this, [] { host().send(Host::Command::reboot, "ewf"); });
    qoSettings().messageList.clear();
    // A file name from the last attempt would otherwise take the place of the connection message
    // in onSocketError().
    m_missingSettings.clear();
    m_link->askQoSettings();
}

void QoManager::dropLink()
{
    m_pinListeners.clear();
    m_pinWriteListeners.clear();
    m_scheduleListeners.clear();
    m_favouritesListeners.clear();
    // m_link is null before closeCon() runs, so code called from there no longer finds the old
    // link, and a second dropLink() does nothing here.
    if (QoSocket* link = std::exchange(m_link, nullptr)) {
        link->closeCon();
        // This can run inside one of the link's own signals, where deleting it at once would
        // destroy the sender in the middle of its call.
        link->deleteLater();
    }
}

void QoManager::resetAll()
{
    dropLink();
    // A rebuild still waiting from onSocketError() would otherwise open a new link after the
    // reset.
    Clock::stopAll(this);
    qoSettings().resetSettings();
}

// A failed and a lost connection are handled alike and lead to a rebuild; a closed one is just
// shown.
void QoManager::onLinkReport(const eventConnect& report)
{
    switch (report.type) {
    case eventConnect::KXCONN: onSocketConnected(); break;
    case eventConnect::CONN_ERR:
    case eventConnect::CONN_LOST: onSocketError(); break;
    case eventConnect::CONN_CLOSE: onConnectionClosed(); break;
    case eventConnect::PARAM_ERR: onParamError(report.argomenti); break;
    case eventConnect::NO_PARAM: onSocketNoParam(); break;
    }
}

void QoManager::onSocketNoParam()
{
    // The link gives the reason with the file's name. Without the file nothing can go on, so say so.
    m_missingSettings = "ERR: " + qoSettings().lastRequest;
    qoSettings().LogIt("No client settings", QoSettings::errLevelCritical);
    // The flag outlasts rebuilds, so repeated attempts log the warning once, while the failure is
    // shown each time.
    if (!std::exchange(m_toldMissingSettings, true))
        qCWarning(lcManager).noquote() << "Cannot read the client settings:" << qoSettings().lastRequest;
    m_screen.showFailure(m_missingSettings, FailureButton::Ok);
}

void QoManager::onSocketError()
{
    m_connError = true;
    m_errorSinceFavourites = true;
    m_isUp = false;
    qoSettings().autoConnectFail = true;
    // A further error puts a new timer in the same member, so the wait starts again from the
    // latest one.
    m_rebuild = Clock::after(this, rebuildDelay, [this] { rebuild(); });
    // In a panel a missing settings file also counts as a socket error, which must not hide its name.
    m_screen.showFailure(m_missingSettings.isEmpty() ? texts().war_connessione_persa : m_missingSettings,
                         FailureButton::Restart);
}

void QoManager::rebuild()
{
    dropLink();
    // The test is for equality, so the host is asked once, at the tenth rebuild. The link is
    // rebuilt in any case, and the eleventh attempt goes on without asking again.
    if (++m_reconnectTrying == rebuildsBeforeRestart)
        host().send(Host::Command::close);
    _init();
}

// No rebuild is planned here: the link stays down and the screen offers a restart.
void QoManager::onConnectionClosed()
{
    m_isUp = false;
    m_screen.showFailure(texts().war_connessione_chiusa, FailureButton::Restart);
}

void QoManager::onParamError(const QString& errorText)
{
    // The text after the last slash is the file name. A missing favourites file is the one case
    // treated as normal: favourites are switched off and the address is noted, while any other
    // file is reported by name.
    if (errorText.section('/', -1) != QoSocket::favouritesFile) {
        m_screen.showFailure("ERR: " + errorText, FailureButton::Ok);
        return;
    }
    QoSettings& settings = qoSettings();
    settings.isPreferiti = false;
    settings.missingFavourites.append(QoSocket::favouritesAddress().toString());
    m_screen.showFailure(texts().war_no_pref, FailureButton::Ok);
}

// Routing comes first, so listeners find the settings already up to date. They are told of every
// packet, including those that hears() refuses.
void QoManager::onPacket(const eventOnPacket& packet)
{
    if (hears(packet))
        route(packet);
    tellListeners(packet);
}

// Decides whether a packet may change the state of the program. The settings always pass, because
// they arrive before the link counts as up.
bool QoManager::hears(const eventOnPacket& packet) const
{
    switch (packet.type) {
    case eventOnPacket::SETTINGS: return true;
    // The server can push a step of the chain, which must not lead past the login gate.
    case eventOnPacket::GEOMAP:
    case eventOnPacket::FUNCMAP:
    case eventOnPacket::DVCFGLST:
    // An open gate stops the steps of the chain but not the rest: a function map is refused then,
    // while a device state still passes through the default case.
    case eventOnPacket::SCNCFGLST: return m_isUp && !m_gateOpen;
    // Favourites must also have been asked for, so a list that the server sends unasked is
    // dropped.
    case eventOnPacket::PRFT: return m_isUp && !m_gateOpen && m_awaitsFavourites;
    default: return m_isUp;
    }
}

// Steps of the start-up chain are handled by this class, and most later pushes go to the
// LiveUpdates object. Types without a case here have no effect at this point and reach only
// tellListeners().
void QoManager::route(const eventOnPacket& packet)
{
    switch (packet.type) {
    case eventOnPacket::SETTINGS: onQoSettingsReceived(); break;
    case eventOnPacket::UI_SETTINGS: postReceived("QoUiSetting"); break;
    case eventOnPacket::GEOMAP: onQoGeoZoneReceived(packet); break;
    case eventOnPacket::FUNCMAP: onQoFunctionZoneReceived(packet); break;
    case eventOnPacket::DVCFGLST: onQoDvConfigListReceived(packet); break;
    case eventOnPacket::PRFT: onQoFavouritesReceived(packet); break;
    case eventOnPacket::KXSTATS: onKxStatsReceived(packet); break;
    case eventOnPacket::LCS: onLcsReceived(packet.string); break;
    case eventOnPacket::SCNCFGLST: m_live->onQoSceneConfigList(packet.sceneConfigList); break;
    case eventOnPacket::MSG: m_live->onQoMsgReceived(*packet.qoMsg); break;
    case eventOnPacket::SCNIOTSTATE: m_live->onIOTsceneReceived(*packet.qoScn); break;
    case eventOnPacket::DVIOTSTATE: m_live->onIOTdeviceReceived(*packet.qoDvConfig); break;
    case eventOnPacket::IOTSERVICES: m_screen.iotServicesReceived(); break;
    case eventOnPacket::DVSTATE:
        if (packet.qoDvState)
            m_live->onQoDvStateReceived(*packet.qoDvState);
        break;
    default: break;
    }
}
