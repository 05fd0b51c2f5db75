/*
 * Clips a container to a fixed frame and moves it on pinch, pan and double tap. Each gesture
 * passes the new position through clamped(), so that a plan larger than the frame never leaves a
 * gap at its edges. m_zoom holds the scale aimed at, while the container's own scale may still be
 * on its way there.
 */
#include "Apps/MapViewport.h"

#include "Context/QoApp.h"
#include "Platform/Stage/Tween.h"

namespace {
constexpr Milliseconds zoomTime = 300ms;
} // namespace

MapViewport::MapViewport() : m_container(add())
{
    setScrollRect(frame);
    setHitArea(frame);
    on(Pointer::Pinch, this, &MapViewport::pinch);
    on(Pointer::Pan, this, &MapViewport::pan);
    on(Pointer::DoubleTap, this, &MapViewport::doubleClick);
}

void MapViewport::resetZoom()
{
    Tween::kill(m_container);
    m_zoom = minScale;
    m_container->setScale(m_zoom);
    m_container->setPos(0, 0);
}

QPointF MapViewport::clamped(QPointF pos, qreal scale) const
{
    if (scale == minScale)
        return {};
    // A plan 1000 wide at scale 2 may move from 799 - 2000 = -1201 to 0. The bound at 0 keeps the
    // range valid when the plan is smaller than the frame.
    const QSizeF lowest = (frame.size() - m_contentSize * scale).boundedTo({0, 0});
    return {std::clamp(pos.x(), lowest.width(), 0.0), std::clamp(pos.y(), lowest.height(), 0.0)};
}

void MapViewport::pinch(const PointerEvent& event)
{
    if (qoApp().stopGesture)
        return;
    // A running zoom would otherwise go on overwriting the scale set here.
    Tween::kill(m_container);
    m_zoom = std::clamp(m_container->scaleX() * event.scale, minScale, maxScale);
    m_container->scaleAbout(m_container->globalToLocal(event.stagePos), m_zoom);
    m_container->setPos(clamped(m_container->pos(), m_zoom));
}

void MapViewport::pan(const PointerEvent& event)
{
    m_container->setPos(clamped(m_container->pos() + event.offset, m_container->scaleX()));
}

void MapViewport::doubleClick(PointerEvent& event)
{
    event.stopPropagation();
    if (qoApp().stopGesture)
        return;
    m_zoom = m_container->scaleX() == minScale ? maxScale : minScale;
    // Brings the tapped point to the middle of the frame: content x 100 at scale 4 gives 399.5 -
    // 400 = -0.5.
    const QPointF target =
        clamped(frame.center() - m_zoom * m_container->globalToLocal(event.stagePos), m_zoom);
    Tween::to(m_container, zoomTime, {.x = target.x(), .y = target.y(), .scale = m_zoom});
}
