#pragma once

#include "Platform/Stage/DisplayObject.h"

class TextField;

/// A bar dragged along an upright track: 0 at the bottom, 1 at the top. A tap does not move it.
class Slider final : public DisplayObject {
    Q_OBJECT

public:
    Slider();

    qreal value() const;
    /// Raises nothing.
    void setValue(qreal value);
    void setColor(const QColor& color);
    void setLabels(double min, double max);
    /// A locked slider ignores the pointer.
    void setLocked(bool locked);

    DisplayObject* const slideBar;
    TextField* const minLabel;
    TextField* const maxLabel;

signals:
    void started();
    void changed();
    /// At every release, also when no drag began.
    void ended();

private:
    void press();
    void follow(const PointerEvent& event);
    void release();
    void endDrag();

    bool m_locked = false;
    bool m_isSliding = false;
};
