/*
 * Turns a finger's movement into a value within a range and opens a mirror of the dial for the
 * time of use. A press listens on the whole stage until the release; once the finger has gone far
 * enough, its moves become values that are corrected, shown and announced. A tap on the knob
 * leaves the mirror open, and presses on the mirror come back to the same handlers. A slide, or
 * any press made while the mirror was open, closes it at release.
 */
#include "Apps/Preferiti/QoKnob.h"

#include "Apps/Preferiti/QoKnobMirror.h"
#include "Context/QoApp.h"
#include "Core/Numbers.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"

#include <QLineF>
#include <QtMath>

namespace {
constexpr qreal slideOffset = 30;
constexpr Milliseconds mirrorFade = 500ms;
} // namespace

QoKnob::QoKnob(qreal radius) : KnobDial(radius)
{
    on(Pointer::Press, this, &QoKnob::onMouseGoDown);
    on(Pointer::Release, this, [this] { emit released(); });
}

void QoKnob::setValue(double value)
{
    m_value = correctValue(value);
    updateKnob();
}

void QoKnob::setRange(double minimum, double maximum)
{
    m_min = minimum;
    m_max = maximum;
    // Sets the old value again, so that it is brought inside the new range.
    setValue(m_value);
}

double QoKnob::correctValue(double value) const
{
    // The range may run backwards, as from 100 to 0, but std::clamp needs its limits in rising
    // order.
    return std::isnan(value) ? m_min : std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
}

void QoKnob::updateKnob()
{
    const double precision = std::pow(10, labelPrecision);
    const int frame = Numbers::clampedInt(Numbers::roundHalfUp(m_value * precision) / precision);
    // Equal ends would divide by zero, so the needle then rests at the start.
    showValue(m_max == m_min ? 0 : (m_value - m_min) / (m_max - m_min), frame);
    if (m_knobMirror)
        m_knobMirror->setValue(frame);
}

void QoKnob::onMouseGoDown()
{
    if (locked)
        return;
    m_start = pointerPos();
    // Must be noted before openMirror() sets the pointer; it tells onMouseGoUp() whether this
    // press found the mirror open.
    m_onMirror = m_knobMirror != nullptr;
    // On the stage rather than the knob, so the drag goes on when the finger leaves the dial.
    Stage::instance()->on(Pointer::Move, this, &QoKnob::onMouseMoved);
    Stage::instance()->on(Pointer::Release, this, &QoKnob::onMouseGoUp);
    if (!m_knobMirror)
        openMirror();
    emit pressed();
}

void QoKnob::onMouseMoved(PointerEvent& event)
{
    const QPointF local = globalToLocal(event.stagePos);
    if (!m_isSliding) {
        // The move that passes the threshold changes nothing yet. m_start stays at the press, so
        // the first step of a straight slide includes this distance.
        m_isSliding = QLineF(m_start, local).length() > slideOffset;
        return;
    }
    const double moved = correctValue(mode == KnobMode::ROTATE ? turnedTo(event.stagePos) : slidTo(local));
    if (std::exchange(m_value, moved) == moved)
        return;
    if (mode == KnobMode::COMBO && (moved == m_min || moved == m_max))
        return;
    updateKnob();
    emit changed();
}

double QoKnob::turnedTo(QPointF stagePos) const
{
    // With the mirror open the finger turns about the mirror's centre, not the knob's.
    const KnobDial& dial = m_knobMirror ? m_knobMirror->dial() : *this;
    const QPointF arm = stagePos - dial.localToGlobal({});
    // Degrees past the lowest end. Straight up is -90, so the turn is 135, half the sweep;
    // straight down is 315, the middle of the gap.
    const qreal turn = std::fmod(qRadiansToDegrees(std::atan2(arm.y(), arm.x())) - lowestAngle, 360);
    // Each half of the gap at the bottom belongs to the end beside it.
    if (turn > sweep)
        return turn < (sweep + 360) / 2 ? m_max : m_min;
    return m_min + turn / sweep * (m_max - m_min);
}

double QoKnob::slidTo(QPointF local)
{
    const QPointF travel = local - m_start;
    const bool isVertical = mode == KnobMode::VERTICAL ||
                            (mode == KnobMode::COMBO && std::abs(travel.x()) < std::abs(travel.y()));
    // Only the axis in use starts again from the finger, so each call adds just the new travel. In
    // COMBO the other axis keeps its sum and takes over once that is the larger.
    if (isVertical)
        m_start.setY(local.y());
    else
        m_start.setX(local.x());
    // Y grows downwards, hence the minus: up raises the value. A travel of mouseRange covers the
    // whole range.
    return m_value + (isVertical ? -travel.y() : travel.x()) * (m_max - m_min) / mouseRange;
}

void QoKnob::onMouseGoUp()
{
    Stage::instance()->off(Pointer::Move, this);
    Stage::instance()->off(Pointer::Release, this);
    // The exchange comes first in the condition, so the sliding flag is cleared however the press
    // ends.
    if (std::exchange(m_isSliding, false) || m_onMirror) {
        emit released();
        closeMirror();
    } else if (m_knobMirror) {
        m_knobMirror->coverKnob();
    }
}

void QoKnob::openMirror()
{
    m_knobMirror = make<QoKnobMirror>(*this);
    m_knobMirror->setValue(valueFrame());
    m_knobMirror->on(Pointer::Press, this, &QoKnob::onMouseGoDown);
    qoApp().addChild(m_knobMirror);
    Tween::from(m_knobMirror, mirrorFade, {.alpha = 0});
}

void QoKnob::closeMirror()
{
    // A mirror that no longer takes the pointer is already fading, and a second call must not
    // start another fade.
    if (!m_knobMirror || !m_knobMirror->isPointerEnabled())
        return;
    m_knobMirror->setTouchable(false);
    Tween::to(m_knobMirror, mirrorFade, {.alpha = 0}).then(this, [this] { drop(m_knobMirror); });
}
