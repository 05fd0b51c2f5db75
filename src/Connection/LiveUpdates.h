#pragma once

#include "Core/Clock.h"
#include "Info/QoSceneConfig.h"

#include <map>

class QoManagerScreen;
struct QoMessage;

/// Stores what the server pushes in the registry's records, and tells the screen.
class LiveUpdates : public QObject {
    Q_OBJECT

public:
    LiveUpdates(QoManagerScreen& screen, QObject* owner) : QObject(owner), m_screen(screen) {}

    void onQoDvStateReceived(const QoDvState& state);
    void onQoSceneConfigList(const SceneTable& scenes);
    void onQoMsgReceived(const QoMessage& message);
    void onIOTsceneReceived(const QoSceneConfig& received);
    void onIOTdeviceReceived(const QoDvConfig& received);

    /// Asks the device for the server's serial number with a state of `type`.
    void readSerial(double idDv, int type);

signals:
    void commandIssued(const QoDvState& command);

private:
    void updateDevice(const QoDvState& state);
    void clearTextLater(double idDv);
    void updateScenes(const QoDvState& state);
    void onFrontCameraCalled(const QoDvState& camera);

    QoManagerScreen& m_screen;
    std::map<double, Timer> m_textClears;
    bool m_hasScenes = false;
};
