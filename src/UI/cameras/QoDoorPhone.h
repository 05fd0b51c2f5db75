#pragma once

#include "Info/QoDvState.h"
#include "Platform/Stage/DisplayObject.h"

#include <map>

class CallVolume;
class DoorThumbnail;
class QoSimpleButton;
class QoVideoCamBS;
class TextField;

/// The panel of a call from the door: who it is, the door's cameras, its locks. The call itself runs in
/// the host. The panel ends by its exit button, when it is left alone, or at a reset.
class QoDoorPhone : public DisplayObject {
    Q_OBJECT

public:
    static constexpr Milliseconds timeOutTime = 90'000ms;

    explicit QoDoorPhone(const QString& caller);

    void newCall(const QString& caller);

private:
    void addHeader();
    void addCallButtons();
    void addCameras();
    void addLocks();
    void showEnded(bool ended);

    void onAnswer();
    void onHangUp();
    void onExit();
    void onCameraChosen(size_t index);
    void onOpenDoor(PointerEvent& event);
    void resetTimer();
    void closeMe();

    TextField* m_caller = nullptr;
    CallVolume* m_volume = nullptr;
    QoSimpleButton* m_hang = nullptr;
    QoSimpleButton* m_cancel = nullptr;
    QoVideoCamBS* m_mainView = nullptr;
    std::vector<DoorThumbnail*> m_thumbnails;
    size_t m_currVideo = 0;
    /// By the name of the lock's button.
    std::map<QString, QoDvState> m_lockCommands;
    Timer m_autoClose;
};
