#pragma once

#include <functional>

class QString;
struct QoAddress;

/// All that the connection manager asks of the screen. The manager may be shut down from inside the
/// popups, the login gate, `drawIt`, `drawPreferiti` and the live updates, but not the other calls.
class QoManagerScreen {
public:
    enum class FailureButton { Ok, Restart };

    virtual ~QoManagerScreen() = default;

    // The start screen.
    virtual bool isStartScreenShown() const = 0;
    virtual void onPacketArrivedNotify(const QString& text) = 0;
    virtual void onPacketProgressNotify(int percent) = 0;
    /// The local client settings are in the registry.
    virtual void clientSettingsRead() = 0;
    /// Every connect report: the drop-down takes touches again, the start screen's demo button is
    /// disabled and reads `collegamento_ok`, and any popup is hidden.
    virtual void showLinkUp() = 0;

    // Popups.
    /// The one button resets the system.
    virtual void showFailure(const QString& text, FailureButton button) = 0;
    /// "OK" only closes it.
    virtual void showNotice(const QString& text) = 0;

    // The login gate.
    /// Replaces any PIN dialog by the login dialog for field `key` of the PIN list.
    virtual void checkLogin(const QString& key, std::function<void(bool)> answer) = 0;
    virtual void removeSecure() = 0;

    // Drawing.
    /// On the panel this also comes after a plain reconnection, with a section on show and all its
    /// records replaced.
    virtual void drawIt() = 0;
    /// `keepPlace`: the new screen opens where the one it replaces had got to, as after a close; the first
    /// after a socket error starts at the top.
    virtual void drawPreferiti(bool keepPlace) = 0;
    virtual void resetApp() = 0;
    virtual void drawPersistent() = 0;

    // The drop-down.
    virtual void connesso() = 0;
    virtual void showPasswordItem(bool show) = 0;
    virtual void showSettingsPref(bool show) = 0;
    virtual void showIotOptions(bool show) = 0;

    // Live updates; the registry already holds what they tell of.
    virtual void qoDvStateReceived(double idDv) = 0;
    virtual void qoSceneListReceived() = 0;
    virtual void qoIoTStateReceived(int id) = 0;
    virtual void iotServicesReceived() = 0;
    /// Shows the first of `messageList` in the message panel, which is made on first need. A rebuilt
    /// link empties that list under an open panel.
    virtual void popUpTheMessage() = 0;
    /// Shows a snapshot address, or a list of them, in the one camera viewer, which is made on first need.
    virtual void showFrontCamera(const QString& source) = 0;

    virtual void saveSystemDefault(const QoAddress& system, bool autoConnect, bool reset) = 0;
};
