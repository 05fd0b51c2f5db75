// The connection chain: each answer starts the next request.

#include "Connection/LiveUpdates.h"
#include "Connection/QoManager.h"
#include "Connection/QoManagerScreen.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Link/Documents.h"
#include "Link/QoSocket.h"

namespace {

constexpr Milliseconds offLineConnectDelay = 50ms;
constexpr Milliseconds drawingDelay = 50ms;
constexpr int lastSection = 8;

// Puts a placeholder under each free id from 0 to 8, as far as the table reaches: with a length of
// 5, only ids 0 to 4 are looked at. Entries that the server did send stay untouched.
void fillGaps(FuncZoneTable& zones)
{
    constexpr int placeholderId = 3;
    for (int id = 0; id <= lastSection && id < zones.length(); ++id) {
        if (!zones.contains(id))
            zones.set(id, {placeholderId, "-FUNZIONE-", QoSettings::zoneColor[placeholderId]});
    }
}

// The colour changes only when it equals `serverColor` exactly. Section 1 arriving as 0x009900
// takes `zoneColor` 1, while 0x009901 would stay as sent. A section that is not in the table is
// passed over.
void replaceColor(FuncZoneTable& zones, int section, quint32 serverColor)
{
    if (QoFuncZone* zone = zones.find(section); zone && zone->funcColor == serverColor)
        zone->funcColor = QoSettings::zoneColor.at(section);
}

} // namespace

void QoManager::postReceived(const QString& item)
{
    m_screen.onPacketArrivedNotify(texts().ricevo + item);
}

void QoManager::onQoSettingsReceived()
{
    // Only now is the address final: the client settings may have supplied it.
    QoSettings& settings = qoSettings();
    settings.forgetOtherServer();
    // Turning the flag off here steers the chain later: `onQoDvConfigListReceived` then asks for
    // the scenes and draws the sections instead of waiting for favourites.
    if (settings.missingFavourites.contains(QoSocket::favouritesAddress().toString()))
        settings.isPreferiti = false;

    postReceived("QOSettings");
    m_screen.clientSettingsRead();
    if (settings.workOffLine) {
        // Off line no connection is started, so this delayed call stands in for the connect
        // report.
        Clock::after(this, offLineConnectDelay, [this] { onSocketConnected(); });
        return;
    }
    m_link->askQoUISettings();
    m_link->connect(settings.kxIp, settings.kxPort);
}

// Goes on in one of three ways. The demo and the panel pass straight to `canGoOn`; a first start
// or an undrawn socket error goes through the login gate; any other reconnection keeps the screens
// and only asks for a sync.
void QoManager::onSocketConnected()
{
    QoSettings& settings = qoSettings();
    m_reconnectTrying = 0;
    m_isUp = true;
    m_awaitsFavourites = true;
    m_screen.onPacketArrivedNotify(texts().collegamento_ok);
    m_screen.showLinkUp();
    settings.autoConnectFail = false;

    const bool onPanel = settings.isOnPanel();
    if (onPanel && !settings.systemsArray.empty()) {
        settings.systemsArray.front().autoConnect = true;
        m_screen.saveSystemDefault(QoAddress(settings.systemsArray.front()), true, false);
    }
    emit connected();
    // A slot of `connected` may have called `resetAll`, which leaves no link to go on with.
    if (!m_link)
        return;

    if (settings.isDemo || onPanel) {
        m_screen.connesso();
        canGoOn(true);
    } else if (m_connError || m_screen.isStartScreenShown()) {
        openGate();
    } else {
        m_link->askForSync();
    }
}

void QoManager::openGate()
{
    m_gateOpen = true;
    // The answer may come long after the question, when the manager is deleted or has dropped its
    // link, so both are checked first.
    m_screen.checkLogin(qoSettings().cliKey(), [self = QPointer(this)](bool ok) {
        if (self && self->m_link)
            self->canGoOn(ok);
    });
}

// A refusal asks again, so the chain stands still until the answer is true. Only then does the
// first download request, for the geo zones, go out.
void QoManager::canGoOn(bool ok)
{
    if (!ok) {
        openGate();
        return;
    }
    m_gateOpen = false;
    m_screen.removeSecure();
    if (m_link)
        m_link->askQoGeoZones();
}

void QoManager::onQoGeoZoneReceived(const eventOnPacket& packet)
{
    postReceived("QoGeoZone");
    qoSettings().geoZones = packet.geoZones;
    m_link->askQoFuncZones();
}

void QoManager::onQoFunctionZoneReceived(const eventOnPacket& packet)
{
    postReceived("QoFuncZone");
    // `zones` refers to the registry's own table, not to the packet, so the repairs below last.
    FuncZoneTable& zones = qoSettings().funcZones = packet.funcZones;
    fillGaps(zones);
    replaceColor(zones, 1, 0x009900);
    replaceColor(zones, 2, 0xCC3300);
    m_link->askQoDvConfig();
}

void QoManager::onQoDvConfigListReceived(const eventOnPacket& packet)
{
    postReceived("QoDvConfigList");
    QoSettings& settings = qoSettings();
    settings.dvConfigList = packet.dvConfigList;
    settings.camList = Documents::camerasOf(settings.dvConfigList);
    if (!settings.isDemo)
        m_link->askKxStats();
    // Favourites and sections exclude each other here. This branch schedules no `drawIt`, as the
    // favourites answer does its own drawing; the demo takes the other branch whatever
    // `isPreferiti` says.
    if (settings.isPreferiti && !settings.isDemo) {
        m_link->askQoPreferiti();
        return;
    }
    m_link->askQoSceneConfig();
    // The drawing follows the delay alone and does not wait for the scene list.
    m_drawing = Clock::after(this, drawingDelay, [this] { drawIt(); });
}

void QoManager::drawIt()
{
    // Reading the flag also clears it, so the old screens are cleared once after an error and a
    // later plain drawing leaves them in place.
    if (std::exchange(m_connError, false)) {
        m_screen.resetApp();
        m_screen.drawPersistent();
    }
    m_screen.drawIt();
    // Drawing may have led to `resetAll`, so the link is tested again before the drop-down is
    // touched.
    if (!m_link)
        return;
    m_screen.connesso();
    m_screen.showPasswordItem(true);
    m_screen.showSettingsPref(false);
    if (!qoSettings().isDemo) {
        m_link->askForSync();
        m_link->askQoPhyID();
    }
}

void QoManager::onQoFavouritesReceived(const eventOnPacket& packet)
{
    postReceived("QoFavourite");
    m_awaitsFavourites = false;
    qoSettings().preferitiList = packet.preferitiList;
    m_link->askForSync();
    // After a socket error this passes false once, then true until the next error. `m_connError`
    // stays set, so a later `drawIt` still clears the screens.
    m_screen.drawPreferiti(!std::exchange(m_errorSinceFavourites, false));
    if (!m_link)
        return;
    m_screen.connesso();
    m_screen.showSettingsPref(true);
}

void QoManager::onLcsReceived(const QString& physicalId)
{
    qoSettings().physicID = physicalId;
    m_live->readSerial(Numbers::leadingInteger(physicalId), QoDvState::readNewSerialType);
}

void QoManager::onKxStatsReceived(const eventOnPacket& packet)
{
    qoSettings().kxStats = *packet.qoKXStats;
    // The options appear only above `lastVersionWithoutCloud`; an equal or lower version leaves
    // them as they are.
    if (packet.qoKXStats->version > QoKXStats::lastVersionWithoutCloud)
        m_screen.showIotOptions(true);
}
