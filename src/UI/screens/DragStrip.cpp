/*
 * Turns a press and a long enough move into a drag of m_scrollP, the child that holds the buttons,
 * behind a fixed window. A press is only remembered; onMove starts the drag and endDrag finishes
 * it, wherever the pointer is released. The overflow must be set from outside, as nothing moves
 * while it is 0.
 */
#include "UI/screens/DragStrip.h"

#include "Platform/Stage/Tween.h"
#include "Toolkit/QoDoubleStateButton.h"

namespace {
constexpr qreal dragThreshold = 8;
constexpr Milliseconds fadeTime = 200ms;
constexpr Milliseconds fadeStep = 150ms;
} // namespace

DragStrip::DragStrip(QSizeF window, Qt::Orientation orientation)
    : m_orientation(orientation), m_scrollP(add())
{
    setScrollRect(QRectF({}, window));
    setHitArea(QRectF({}, window));
    on(Pointer::Press, this, [this](const PointerEvent& event) { m_pressedAt = along(event.stagePos); });
    on(Pointer::Move, this, &DragStrip::onMove);
    on(Pointer::Release, this, &DragStrip::endDrag);
    on(Pointer::ReleaseOutside, this, &DragStrip::endDrag);
}

void DragStrip::clear()
{
    endDrag();
    m_buttons.clear();
    m_scrollP->disposeChildren();
    m_scrollP->setPos({});
    m_overflow = 0;
}

void DragStrip::enlist(QoDoubleStateButton* button)
{
    // The count is taken before the append, so the first button does not wait and the third waits
    // 300 ms.
    Tween::from(button, fadeTime, {.alpha = 0}, {.delay = fadeStep * m_buttons.size()});
    m_buttons.append(button);
}

void DragStrip::select(double id)
{
    for (QoDoubleStateButton* button : std::as_const(m_buttons))
        button->setSelected(button->idItem == id);
}

qreal DragStrip::along(QPointF point) const
{
    return m_orientation == Qt::Horizontal ? point.x() : point.y();
}

QRectF DragStrip::limits() const
{
    const qreal room = std::max(m_overflow, 0.0);
    return m_orientation == Qt::Horizontal ? QRectF(-room, 0, room, 0) : QRectF(0, -room, 0, room);
}

void DragStrip::moveBy(qreal distance)
{
    // The same distance goes to both axes, but limits has no room across the strip, so that axis
    // stays at 0.
    m_scrollP->setPos(std::clamp(m_scrollP->x() + distance, limits().left(), 0.0),
                      std::clamp(m_scrollP->y() + distance, limits().top(), 0.0));
}

void DragStrip::onMove(const PointerEvent& event)
{
    if (!m_pressedAt || !event.buttonDown || m_overflow <= 0 ||
        std::abs(along(event.stagePos) - *m_pressedAt) <= dragThreshold)
        return;
    m_pressedAt.reset();
    // Otherwise letting go after a drag could also press the button under the pointer; endDrag
    // turns this back on.
    m_scrollP->setChildrenPointerEnabled(false);
    m_scrollP->startDrag(limits());
}

void DragStrip::endDrag()
{
    m_pressedAt.reset();
    m_scrollP->stopDrag();
    m_scrollP->setChildrenPointerEnabled(true);
}
