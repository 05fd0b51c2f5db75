/*
 * Turns presses and drags on a track and knob into a value between a minimum and a maximum.
 * press() starts listening on the stage, so the drag goes on outside the slider; follow() turns
 * the pointer position into a value, and release() stops listening. Knob position and value are
 * tied together in setValue(), which both callers and drags go through.
 */
#include "Platform/Stage/SkinnedSlider.h"

#include "Platform/Stage/Stage.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal smallestTouchTarget = 44;
}

SkinnedSlider::SkinnedSlider(Qt::Orientation orientation, DisplayObject* track, DisplayObject* knob)
    : m_orientation(orientation), m_track(track), m_knob(knob),
      m_trackRect(track->bounds().translated(track->pos())), m_knobRect(knob->bounds())
{
    for (DisplayObject* skin : {track, knob}) {
        skin->setParent(this);
        addChild(skin);
    }
    // A track of 200 by 10 with a knob of 20 by 20 gets a hit area of 200 by 44 around the track's
    // middle.
    QRectF target({}, m_trackRect.size()
                          .expandedTo(m_knobRect.size())
                          .expandedTo({smallestTouchTarget, smallestTouchTarget}));
    target.moveCenter(m_trackRect.center());
    setHitArea(target);
    // Presses then go to the slider itself, not to its skins.
    setChildrenPointerEnabled(false);
    on(Pointer::Press, this, &SkinnedSlider::press);
    // A drag of the knob pans nothing beneath.
    on(Pointer::Pan, this, [](PointerEvent& event) { event.stopPropagation(); });
    setValue(0);
}

void SkinnedSlider::setSliderParams(qreal minimum, qreal maximum, qreal value)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setValue(value);
}

void SkinnedSlider::setValue(qreal value)
{
    // NaN would pass through std::clamp unchanged, so it becomes the minimum.
    m_value = std::isnan(value) ? m_minimum : std::clamp(value, m_minimum, m_maximum);
    // For 75 in a range of 0 to 100 and a travel of 180, the shift is 0.25 * 180 = 45 right of the
    // middle, or up when vertical.
    const qreal shift = (fraction() - 0.5) * travel();
    const QPointF offset = m_orientation == Qt::Horizontal ? QPointF(shift, 0) : QPointF(0, -shift);
    m_knob->setPos(m_trackRect.center() + offset - m_knobRect.center());
    emit knobMoved();
}

qreal SkinnedSlider::fraction() const
{
    return m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
}

/// The distance from the track's middle, towards the maximum.
qreal SkinnedSlider::along(QPointF point) const
{
    point -= m_trackRect.center();
    return m_orientation == Qt::Horizontal ? point.x() : -point.y();
}

qreal SkinnedSlider::travel() const
{
    const QSizeF room = m_trackRect.size() - m_knobRect.size();
    // At least 1, because follow() divides by it.
    return std::max(m_orientation == Qt::Horizontal ? room.width() : room.height(), 1.0);
}

void SkinnedSlider::press(PointerEvent& event)
{
    const QPointF pos = globalToLocal(event.stagePos);
    const QRectF knobRect = m_knobRect.translated(m_knob->pos());
    // Taken by the knob, the slider keeps the distance between pointer and knob centre, so the
    // knob does not jump. Elsewhere on the track the knob's centre goes to the pointer.
    m_grip = knobRect.contains(pos) ? along(knobRect.center()) - along(pos) : 0;
    Stage::instance()->on(Pointer::Move, this, &SkinnedSlider::follow);
    Stage::instance()->on(Pointer::Release, this, &SkinnedSlider::release);
    if (!knobRect.contains(pos))
        follow();
}

void SkinnedSlider::follow()
{
    // The release may have been stopped before it reached the stage.
    if (!Stage::instance()->isPointerDown() || !isOnStage()) {
        release();
        return;
    }
    const qreal before = m_value;
    // The reverse of setValue(): 45 / 180 + 0.5 = 0.75 gives 75. Past the ends std::lerp runs
    // beyond the range, and setValue() clamps it.
    setValue(std::lerp(m_minimum, m_maximum, (along(pointerPos()) + m_grip) / travel() + 0.5));
    // Dragging on past an end leaves the value as it is and emits nothing.
    if (m_value != before)
        emit changed(m_value);
}

void SkinnedSlider::release()
{
    Stage::instance()->off(Pointer::Move, this, &SkinnedSlider::follow);
    Stage::instance()->off(Pointer::Release, this, &SkinnedSlider::release);
    emit released();
}
