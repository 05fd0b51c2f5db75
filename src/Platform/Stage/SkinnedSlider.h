#pragma once

#include "Platform/Stage/DisplayObject.h"

/// A slider made of two pieces of artwork. The knob's centre travels along the middle of the track,
/// keeping the whole knob on it; the maximum is at the right or at the top. A press anywhere on it
/// brings the knob there.
class SkinnedSlider : public DisplayObject {
    Q_OBJECT

public:
    /// Takes both skins over. The track's bounds give the size; the range is 0 to 100.
    SkinnedSlider(Qt::Orientation orientation, DisplayObject* track, DisplayObject* knob);

    DisplayObject* track() const { return m_track; }
    DisplayObject* knob() const { return m_knob; }

    void setSliderParams(qreal minimum, qreal maximum, qreal value);
    qreal value() const { return m_value; }
    /// Moves the knob without raising `changed`.
    void setValue(qreal value);
    /// The value's share of the range, 0 to 1.
    qreal fraction() const;

signals:
    /// The user moved the knob.
    void changed(qreal value);
    void released();
    /// By the user or by `setValue`: for a skin that follows the knob.
    void knobMoved();

private:
    qreal along(QPointF point) const;
    qreal travel() const;
    void press(PointerEvent& event);
    void follow();
    void release();

    Qt::Orientation m_orientation;
    DisplayObject* m_track;
    DisplayObject* m_knob;
    QRectF m_trackRect;
    QRectF m_knobRect;
    qreal m_minimum = 0;
    qreal m_maximum = 100;
    qreal m_value = 0;
    /// From the pointer to the knob's centre, along the track.
    qreal m_grip = 0;
};
