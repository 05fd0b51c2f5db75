#pragma once

#include "Apps/PrefTheme.h"
#include "Apps/Preferiti/KnobDial.h"

class QoKnobMirror;

/// A rotary control. A press brings up its mirror: a turn closes it again, a tap leaves it open for
/// one more gesture.
class QoKnob : public KnobDial {
    Q_OBJECT

public:
    explicit QoKnob(qreal radius);

    double value() const { return m_value; }
    /// Held within the range. Raises nothing.
    void setValue(double value);
    void setRange(double minimum, double maximum);

    KnobMode mode = KnobMode::COMBO;
    /// Presses are ignored.
    bool locked = false;
    /// The travel, in the knob's own units, that sweeps the whole range in the linear modes.
    qreal mouseRange = 350;
    /// The decimals kept before the value is cut to a frame.
    int labelPrecision = 1;

signals:
    /// On the knob or on its mirror.
    void pressed();
    void changed();
    /// For a release over the knob, and again for one that closes the mirror.
    void released();

private:
    double correctValue(double value) const;
    void updateKnob();

    void onMouseGoDown();
    void onMouseMoved(PointerEvent& event);
    void onMouseGoUp();
    double turnedTo(QPointF stagePos) const;
    double slidTo(QPointF local);

    void openMirror();
    void closeMirror();

    double m_min = 0;
    double m_max = 100;
    double m_value = 0;

    /// The press point at first, then the last position used by a linear mode.
    QPointF m_start;
    bool m_isSliding = false;
    /// The gesture began with the mirror there.
    bool m_onMirror = false;
    QPointer<QoKnobMirror> m_knobMirror;
};
