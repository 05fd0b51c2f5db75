/*
 * Moves display objects between hiding and their rest place. The entrances end in comeBack() and
 * the exits in leaveTo(), while show() switches without animation; each of these three first kills
 * the object's running tweens, so the latest call decides where it ends up and whether it is
 * visible.
 */
#include "UI/esploso/Element.h"

#include "Platform/Stage/DisplayObject.h"
#include "UI/esploso/DetailLayout.h"

namespace {

constexpr qreal startGap = 5;

} // namespace

void blink(DisplayObject* object, QEasingCurve::Type dimming, QEasingCurve::Type returning)
{
    constexpr Milliseconds step = 150ms;
    // The second dip starts at 300 ms, when the first has just returned to full alpha at 150 +
    // 150.
    for (const Milliseconds start : {0ms, 2 * step}) {
        Tween::to(object, step, {.alpha = 0.1}, {start, dimming});
        Tween::to(object, step, {.alpha = 1}, {start + step, returning});
    }
}

Movable::Movable(DisplayObject* object) : m_object(object), m_rest(object->pos())
{
    show(false);
}

void Movable::show(bool shown) const
{
    Tween::kill(m_object);
    m_object->setPos(m_rest);
    m_object->setAlpha(shown ? 1 : 0);
    m_object->setVisible(shown);
}

void Movable::dropIn(Milliseconds delay) const
{
    // At rest y 128 and height 40 it starts from 83.
    m_object->setY(m_rest.y() - m_object->height() - startGap);
    comeBack(tweenSpeed, {.delay = delay});
}

void Movable::slideIn() const
{
    m_object->setX(startX());
    comeBack(tweenSpeed, {.delay = tweenSpeed});
}

void Movable::slideOut(Milliseconds duration) const
{
    leaveTo(startX(), duration);
}

void Movable::makeRoom() const
{
    leaveTo(m_rest.x() - DetailLayout::paneTravel, 1000ms);
}

void Movable::comeBack(Milliseconds duration, TweenOptions options) const
{
    Tween::kill(m_object);
    m_object->setVisible(true);
    Tween::to(m_object, duration, {.x = m_rest.x(), .y = m_rest.y(), .alpha = 1}, options);
}

void Movable::fadeOut(Milliseconds duration) const
{
    leaveTo(m_object->x(), duration);
}

void Movable::leaveTo(qreal x, Milliseconds duration) const
{
    Tween::kill(m_object);
    // y is not tweened, so an object that has not finished dropping in leaves from its present
    // height.
    Tween::to(m_object, duration, {.x = x, .alpha = 0}, {.ease = easingMode})
        .then(m_object, [object = m_object] { object->setVisible(false); });
}

qreal Movable::startX() const
{
    return m_rest.x() - m_object->width() - startGap;
}
