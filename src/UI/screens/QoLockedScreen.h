#pragma once

#include "Platform/Stage/DisplayObject.h"

class TextField;

/// Covers the screen for a countdown so that it can be wiped, and asks for the PIN at the end if told to.
class QoLockedScreen final : public DisplayObject {
    Q_OBJECT

public:
    /// `canBeLocked` offers the PIN option, which also needs a connection.
    explicit QoLockedScreen(int seconds = 15, bool canBeLocked = true);

    bool awaitsPin() const { return m_timeout <= 0; }

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    void addPinOption();
    void paintDial(QPainter& painter) const;
    void tick();
    void unlockIt();

    int m_seconds;
    int m_timeout;
    bool m_willLock = false;
    DisplayObject* m_dial;
    TextField* m_timer;
    Timer m_countdown;
    QPointer<DisplayObject> m_menu;
};
