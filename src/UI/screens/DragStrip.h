#pragma once

#include "Platform/Stage/DisplayObject.h"

class QoDoubleStateButton;

/// A window over a row or column of choices that follows a drag, without inertia.
class DragStrip : public DisplayObject {
    Q_OBJECT

public:
    DragStrip(QSizeF window, Qt::Orientation orientation);

    /// Empties the strip and puts it back at its start.
    void clear();
    /// A new last button, which fades in after those before it.
    template <typename T, typename... Args>
    T* append(Args&&... args)
    {
        T* button = m_scrollP->add<T>(std::forward<Args>(args)...);
        enlist(button);
        return button;
    }
    /// How far the strip can be dragged; 0 or less for not at all.
    void setOverflow(qreal overflow) { m_overflow = overflow; }
    /// Moves the strip as a drag would, no further than its ends.
    void moveBy(qreal distance);
    /// Selects the buttons with that `idItem`, and no other.
    void select(double id);

    const QList<QoDoubleStateButton*>& buttons() const { return m_buttons; }
    DisplayObject* scrollP() const { return m_scrollP; }

private:
    void enlist(QoDoubleStateButton* button);
    qreal along(QPointF point) const;
    QRectF limits() const;
    void onMove(const PointerEvent& event);
    void endDrag();

    Qt::Orientation m_orientation;
    DisplayObject* m_scrollP;
    QList<QoDoubleStateButton*> m_buttons;
    qreal m_overflow = 0;
    /// Set from a press until it turns into a drag or ends.
    std::optional<qreal> m_pressedAt;
};
