/*
 * Adds swelling and vertical slides to the press handling of the base class. A press notes its
 * height, widens the touch area and starts a timer that enlarges the icon; moving past
 * slideYOffset ends the wait and calls slideBegan once. A locked device skips all this and keeps
 * the base behaviour.
 */
#include "QoDevices/controls/SlideControl.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "QoDevices/QoDevice.h"

namespace {

constexpr qreal slideYOffset = 12;
constexpr Milliseconds enlargementDelay = 200ms;
/// Only moves over the control count, so while pressed it reaches further: a quick finger, or one
/// that began at the rim, still slides.
constexpr qreal pressedReach = 30;

} // namespace

SlideControl::SlideControl(QoDevice& icon) : QoUserInteraction(icon), m_leftReach(gaugeReach)
{
    setReach(0);
    on(Pointer::Move, this, &SlideControl::moved);
}

qreal SlideControl::slideScale()
{
    return 2 * qoSettings().icosize;
}

void SlideControl::setSideReach(qreal left, qreal right)
{
    m_leftReach = left;
    m_rightReach = right;
    setReach(0);
}

void SlideControl::setReach(qreal vertical)
{
    setHitArea(faceTarget().adjusted(-m_leftReach, -vertical, m_rightReach, vertical));
}

void SlideControl::pressBegan(PointerEvent& event)
{
    if (config().isLocked)
        return;
    m_yClick = event.stagePos.y();
    setReach(pressedReach);
    m_enlargement = Clock::after(this, enlargementDelay, [this] { makeBigIcon(); });
}

void SlideControl::makeBigIcon()
{
    // Dividing by the zoom keeps the size on the screen the same: with an icosize of 1 and a zoom
    // of 2, the scale is 1.
    if (!qoDv().isEsploso())
        qoDv().setScale(slideScale() / qoApp().mapZoom());
}

void SlideControl::shrinkIcon()
{
    // Stopped first, or a short press would swell the icon after the finger has gone.
    m_enlargement.stop();
    if (!qoDv().isEsploso() && !config().isLocked)
        qoDv().setScale(qoDv().restingScale());
}

void SlideControl::moved(PointerEvent& event)
{
    if (!isPressed() || !m_yClick || isFlyingToDetail() ||
        std::abs(event.stagePos.y() - *m_yClick) <= slideYOffset)
        return;
    // An empty m_yClick marks the slide as begun, so further moves in this press are ignored.
    m_yClick.reset();
    m_enlargement.stop();
    slideBegan();
}

void SlideControl::longPressed()
{
    setReach(0);
    QoUserInteraction::longPressed();
}

void SlideControl::pressEnded(bool)
{
    setReach(0);
    shrinkIcon();
}

void SlideControl::panned(PointerEvent& event)
{
    // Keeps the pan from the map, so that the finger moves the slider and not the map beneath.
    if (isPressed() && !config().isLocked)
        event.stopPropagation();
    else
        QoUserInteraction::panned(event);
}
