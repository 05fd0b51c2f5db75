#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoManager;
class TextField;
struct QoAddress;

/// Which PIN is asked for, and so what dismissing the dialog does.
enum class PinMode { LOGIN, SECURITY, LOCKED };

/// How a camera delivers its picture: as snapshots or as a motion-JPEG stream.
enum class CameraKind { JPG, MJPG };

/// The favourites theme as stored. A colour of 0 and an empty knob type stand for "not stored".
struct StoredPrefTheme {
    QRgb mainColor = 0;
    QRgb darkColor = 0;
    QRgb lightColor = 0;
    QString knobType;
};

/// What screens may ask of the application's root, which lies at the stage's origin and shows them all.
class QoApp : public DisplayObject {
    Q_OBJECT

public:
    /// The layers of the root's children; overlays lie on layer 0 in the order of their showing.
    enum Layer { ScreenLayer = -1, TourLayer = 1, DropDownLayer, NoticeLayer };

    QoApp();
    ~QoApp() override;

    // Overlays

    /// Shows a new overlay on top. It ends at the next reset, if its own `dispose()` does not come first.
    template <typename T, typename... Args>
    T* open(Args&&... args)
    {
        T* overlay = m_untilReset->make<T>(std::forward<Args>(args)...);
        overlay->setOverlay(true);
        addChild(overlay);
        return overlay;
    }
    /// Until `endCeiling`, what is shown or raised among the overlays goes beneath `ceiling`, so that a
    /// touch meant for the ceiling operates nothing that came meanwhile. A ring still comes on top.
    void setCeiling(DisplayObject* ceiling);
    void endCeiling(const DisplayObject* ceiling);
    /// The child of that class on show, if any: how a panel keeps to one instance.
    template <typename T>
    T* findOpen() const
    {
        for (DisplayObject* child : displayChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
        return nullptr;
    }

    // Connection

    /// Null before a connection and after a reset.
    virtual QoManager* qoManager() const = 0;
    /// Shuts any present connection down and starts one: to the system in use, or the demo.
    virtual void startConnection(bool demo) = 0;
    /// Back to a new start screen. Every overlay is disposed of, the caller perhaps among them.
    virtual void resetSystem() = 0;
    /// Clears the screens and overlays only.
    virtual void resetApp() = 0;

    // Navigation

    /// The screen's title.
    virtual TextField* header() const = 0;
    /// As a tap on that section in the main menu; 0 is home.
    virtual void selectSection(int functionID) = 0;
    /// The zoom of the section on show; 1 without one.
    virtual qreal mapZoom() const = 0;
    /// Applies `icosize` to the section on show.
    virtual void refreshIcoSize() = 0;
    /// The favourites screen, if it is loaded.
    virtual DisplayObject* preferitiApp() const = 0;

    /// Set at home and while an icon is held: the maps then ignore pinch and double tap.
    bool stopGesture = true;

    // The drop-down menu

    virtual DisplayObject* persistentMenu() const = 0;
    /// Closes its sheet.
    virtual void pushPersistent() = 0;

    // The PIN dialog

    /// Replaces any open dialog. `answer` comes only with the right PIN (at once in demo mode) and only
    /// while `owner` lives; it is expected to call `removeSecure`.
    virtual void checkSecur(const QString& key, PinMode mode, const QObject* owner,
                            std::function<void()> answer) = 0;
    virtual void removeSecure() = 0;

    // Door phone and cameras

    virtual void SIPCallReceived(const QString& caller) = 0;
    /// From a door phone's icon: the panel with no call, to look at the doors and open them.
    virtual void openDoorPhone() = 0;
    /// As a reset that the user asks for ends it: also before the host is asked to restart.
    virtual void endDoorCall() = 0;
    /// In the one camera viewer. `source` is an address, or several, each in square brackets.
    virtual void showCamera(CameraKind kind, const QString& source, bool canBeControlled) = 0;

    // Saved choices. Each is on the disk when the call returns.

    /// False when the store could not be written.
    virtual bool saveSystemDefault(const QoAddress& system, bool autoConnect, bool reset = true) = 0;
    virtual void clearSystemArray() = 0;
    virtual void disableAutoConnect() = 0;
    virtual void saveLanguageParam(const QString& code) = 0;
    virtual void savePrefParams(const StoredPrefTheme& theme) = 0;
    virtual void saveSpotifyLogin(bool linked) = 0;

signals:
    /// A language file has been applied to `texts()`.
    void languageLoaded();
    /// The registry holds a new scene list.
    void sceneListReceived();
    /// The registry holds new cloud-service switches.
    void iotServicesReceived();
    /// Just before the screens are cleared, for what must end with them and is not an overlay.
    void resetting();

protected:
    /// Emits `resetting` and disposes of all that `open` has made, but `kept`, which then ends at the next
    /// reset.
    void endOverlays(const QList<DisplayObject*>& kept = {});
    int placeChild(const DisplayObject* child, int index) const override;
    /// What may come above the ceiling.
    virtual bool passesCeiling(const DisplayObject* child) const = 0;

private:
    DisplayObject* m_untilReset;
    QPointer<DisplayObject> m_ceiling;
};

/// The one root.
QoApp& qoApp();
