#pragma once

#include "Info/QoDvState.h"
#include "Platform/Stage/DisplayObject.h"

#include <map>
#include <optional>

class CallVolume;
class DoorThumbnail;
class QoSimpleButton;
class QoVideoCamBS;
class TextField;

/// The panel of a call from the door: who it is, the door's cameras, its locks. The call itself runs in
/// the host, not on the server link, so a lost link leaves the panel as it is. The panel ends by its exit
/// button, when it is left alone, or by `endCall`.
class QoDoorPhone : public DisplayObject {
    Q_OBJECT

public:
    static constexpr Milliseconds timeOutTime = 90'000ms;

    /// Without a caller it is opened from its icon: nothing rings, so an answer starts no call time.
    explicit QoDoorPhone(const std::optional<QString>& caller);

    void newCall(const QString& caller);
    /// The icon again, while the panel is open: shown as for a call without a caller, but the icon
    /// rings nothing, so whatever call the host has goes on as it was.
    void showWithoutCall();
    /// The caller has hung up. Only the call time stops: the panel waits for the user as it is.
    void callCancelled();
    /// For a reset that the user asked for: an answered call ends as the exit button ends it, so the
    /// host never keeps a call that nothing on the screen can hang up.
    void endCall();

private:
    void addHeader();
    void addCallButtons();
    void addCameras();
    void addLocks();
    void showCall(const QString& caller);
    void showEnded(bool ended);
    void startCallTime();
    void stopCallTime();
    /// A tick on the button, or a line that says the command could not go.
    void showLockSent(QoSimpleButton* button, bool sent);
    void clearLockFeedback();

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
    /// The time since the answer, while the call is taken.
    TextField* m_callTime = nullptr;
    TextField* m_lockNotice = nullptr;
    QoVideoCamBS* m_mainView = nullptr;
    std::vector<DoorThumbnail*> m_thumbnails;
    size_t m_currVideo = 0;
    /// By the name of the lock's button.
    std::map<QString, QoDvState> m_lockCommands;
    Timer m_autoClose;
    /// Taken by the user since the last hang-up, as the host was told.
    bool m_answered = false;
    /// None rang, or it was hung up here or by the caller: an answer now takes no call.
    bool m_callOver = false;
    Milliseconds m_answeredAt{};
    Timer m_callClock;
    Timer m_lockFeedback;
};
