#pragma once

#include "Connection/Listeners.h"
#include "Core/Clock.h"
#include "Info/QoPreferito.h"

class LiveUpdates;
class QoManagerScreen;
class QoSocket;
struct QoScheduleConfig;
struct eventConnect;
struct eventOnPacket;

/// One connection or demo run: fetches the configuration, mends the link and takes the screens'
/// requests. Without a link every request does nothing. To drop it, call `resetAll` and then
/// `deleteLater`, since the order to do so usually comes from inside one of its own calls.
class QoManager : public QObject {
    Q_OBJECT

public:
    /// Starts connecting to the registry's system in use. `screen` must last until `resetAll`.
    explicit QoManager(QoManagerScreen& screen, QObject* parent = nullptr);

    /// Closes the link for good and empties the downloaded collections.
    void resetAll();

    /// A command sent while it is false is lost.
    bool isLinkUp() const { return m_link && m_isUp; }
    void sendDvState(const QoDvState& state);
    void sendSchedule(const QoScheduleConfig& list);
    /// The protocol has no lock, so it is always granted.
    bool lockSchedule() const { return true; }
    /// Overwrites the scene with the present states, then fetches the scene list again.
    void requestFreeze(double idScene);
    void setDateTime(CivilDateTime date);
    void sendSceneIOTPermission(double idScene, CloudService service, bool enabled);
    void sendServiceIOTPermission(CloudService service, bool enabled);
    /// False when there was no link to send it on.
    bool setIoTBinding();

    // A listener hears every answer of its kind, whoever asked, until it is removed, its owner ends
    // or the link is rebuilt. An owner has one listener of each kind: the last it gave.
    void askPwd(const QObject* owner, std::function<void(const QString& pinList)> listener);
    void askPwdRemoveEvent(const QObject* owner) { m_pinListeners.remove(owner); }
    void setPwd(const QString& pinList, const QObject* owner, std::function<void(bool accepted)> listener);
    void setPwdRemoveEvent(const QObject* owner) { m_pinWriteListeners.remove(owner); }
    void askQoSchedule(double idDv, const QObject* owner,
                       std::function<void(const QoScheduleConfig&)> listener);
    void askQoSchedRemoveEvent(const QObject* owner) { m_scheduleListeners.remove(owner); }
    void askPreferiti(const QObject* owner, std::function<void(const PreferitiList&)> listener);
    void askPreferitiRemoveEvent(const QObject* owner) { m_favouritesListeners.remove(owner); }

signals:
    /// Every connect report. What was asked while the link was down is lost, so ask again.
    void connected();

private:
    // The link and its failures.
    void _init();
    void dropLink();
    void onLinkReport(const eventConnect& report);
    void onSocketNoParam();
    void onSocketError();
    void rebuild();
    void onConnectionClosed();
    void onParamError(const QString& errorText);
    void onPacket(const eventOnPacket& packet);
    bool hears(const eventOnPacket& packet) const;
    void route(const eventOnPacket& packet);
    void tellListeners(const eventOnPacket& packet);

    // The chain, in the order of its steps.
    void onQoSettingsReceived();
    void onSocketConnected();
    void openGate();
    void canGoOn(bool ok);
    void onQoGeoZoneReceived(const eventOnPacket& packet);
    void onQoFunctionZoneReceived(const eventOnPacket& packet);
    void onQoDvConfigListReceived(const eventOnPacket& packet);
    void drawIt();
    void onQoFavouritesReceived(const eventOnPacket& packet);
    void onLcsReceived(const QString& physicalId);
    void onKxStatsReceived(const eventOnPacket& packet);
    void postReceived(const QString& item);

    QoManagerScreen& m_screen;
    LiveUpdates* m_live;
    /// Null after `resetAll`, which a call to the screen or to a listener may bring about.
    QoSocket* m_link = nullptr;
    bool m_isUp = false;
    bool m_gateOpen = false;
    bool m_awaitsFavourites = false;
    /// A socket error has happened and the sections have not been drawn since.
    bool m_connError = false;
    /// The same for the favourites, whose drawing leaves `m_connError` set.
    bool m_errorSinceFavourites = false;
    int m_reconnectTrying = 0;
    /// The notice of a missing client settings file, until the next attempt to read it.
    QString m_missingSettings;
    bool m_toldMissingSettings = false;
    Timer m_rebuild;
    Timer m_drawing;

    Listeners<const QString&> m_pinListeners;
    Listeners<bool> m_pinWriteListeners;
    Listeners<const QoScheduleConfig&> m_scheduleListeners;
    Listeners<const PreferitiList&> m_favouritesListeners;
};
