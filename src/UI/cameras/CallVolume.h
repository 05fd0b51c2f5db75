#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoDoubleStateButton;
class SkinnedSlider;

/// The door phone's volume slider and mute button. The host holds the real state of both.
class CallVolume : public DisplayObject {
    Q_OBJECT

public:
    explicit CallVolume(const QColor& color);

    /// Gives the host back the volume that it had at first.
    void restore() const;

private:
    void askHost();
    void onSlide(qreal value);
    void onMute();

    SkinnedSlider* m_slider;
    QoDoubleStateButton* m_mute;
    /// NaN while a host has not told it.
    double m_initVol = 30;
    std::optional<int> m_lastSent;
    bool m_isMute = false;
};
