#pragma once

#include "Platform/Stage/DisplayObject.h"

class TextField;

/// The face of a knob and of its mirror, about the origin: a pointer, a ring of ticks that fill up with
/// the value, and a label at each end of the scale.
class KnobDial : public DisplayObject {
    Q_OBJECT

public:
    /// Degrees, clockwise from three o'clock.
    static constexpr qreal lowestAngle = -225;
    static constexpr qreal sweep = 270;

    explicit KnobDial(qreal radius);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    void setLabelsMinMax(const QString& lower = {}, const QString& upper = {});
    /// The value as the ticks and the figure in the middle show it.
    int valueFrame() const { return m_valueFrame; }

    DisplayObject* const indicatori;
    DisplayObject* const knob;
    TextField* const minLabel;
    TextField* const maxLabel;

protected:
    /// `share` of the sweep, from 0 to 1.
    void showValue(qreal share, int frame);

private:
    void paintTicks();

    qreal m_radius;
    QColor m_color;
    int m_valueFrame = 0;
    /// Null on a dial too small for it.
    TextField* m_figure = nullptr;
};
