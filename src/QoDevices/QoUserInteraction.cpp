/*
 * Sorts each press on an icon into a tap, a long press or neither. A press sets m_pressed and
 * m_canISend and starts the ring animation. The ring's end, a late release or a map that pans away
 * takes the press through claimPress, which clears m_canISend so that a click that follows does
 * nothing. A tap builds a command for sendDvState, which passes it to the open editor or to the
 * icon. Subclasses join in through pressBegan, pressEnded, tapped and longPressed.
 */
#include "QoDevices/QoUserInteraction.h"

#include "Art/Theme.h"
#include "Context/QoApp.h"
#include "Info/StateText.h"
#include "Platform/Stage/Tween.h"
#include "QoDevices/QoDevice.h"
#include "QoDevices/controls/ControlArt.h"
#include "QoDevices/controls/util/DeviceValues.h"
#include "QoDevices/controls/util/FeedbackText.h"
#include "QoDevices/controls/util/ViewerText.h"

#include <QLineF>

namespace {

constexpr Milliseconds runDelay = 300ms;
constexpr Milliseconds runTime = 800ms;
// The ring's frame at release decides the outcome. With 100 frames in 800 ms after a wait of 300
// ms, frame 50 falls about 0.7 s into the press and frame 80 about 0.94 s. Up to 50 the press can
// be a tap, from 51 to 80 it is neither, and from 81 on it already counts as long.
constexpr int lastTapFrame = 50;
constexpr int lastIdleFrame = 80;
constexpr Milliseconds flashTime = 200ms;
constexpr QPointF feedbackOffset(-50, -75);
constexpr qreal panSlop = 10;

} // namespace

QoUserInteraction::QoUserInteraction(QoDevice& icon) : m_icon(icon)
{
    setHitArea(faceTarget());
    setChildrenPointerEnabled(false);
    on(Pointer::Press, this, &QoUserInteraction::mouseDown);
    on(Pointer::Release, this, &QoUserInteraction::mouseUP);
    on(Pointer::ReleaseOutside, this, &QoUserInteraction::mouseOut);
    on(Pointer::Click, this, &QoUserInteraction::mouseClick);
    on(Pointer::Pan, this, &QoUserInteraction::panned);
}

const QoDvConfig& QoUserInteraction::config() const
{
    return m_icon.qoDvConfig();
}

QRectF QoUserInteraction::faceTarget() const
{
    const qreal margin = (Theme::touchTarget - m_icon.face().height()) / 2;
    return m_icon.face().adjusted(-margin, -margin, margin, margin);
}

QString QoUserInteraction::getValueForScheduleElement(const QoDvState& state) const
{
    // The order matters: a preset's label wins over a plain text, that over the on/off wording,
    // and a number with its unit comes last.
    if (QString label = m_icon.verifyAndGetPreset(state.stateValue, state.stateValueStr); !label.isEmpty())
        return label;
    if (!state.hasNumber())
        return state.stateValueStr;
    if (auto onOff = StateText::onOff(config(), state))
        return *onOff;
    return Numbers::toText(state.stateValue) + ' ' + ViewerText::withoutLogin(state.uom);
}

void QoUserInteraction::mouseDown(PointerEvent& event)
{
    m_pressed = m_canISend = true;
    m_layerOriginAtPress = layerOrigin();
    qoApp().stopGesture = true;
    if (m_hasPressEffect) {
        // Made at the first press: most icons of a map are never touched.
        if (!m_pressEffect)
            m_pressEffect = make<PressEffect>(m_icon);
        addChild(m_pressEffect);
        // In the detail view the ring stands still, so no press turns long there, however long it
        // lasts.
        if (!m_icon.isEsploso())
            Tween::to(m_pressEffect, runTime, {.frame = PressEffect::frames},
                      {.delay = runDelay, .ease = QEasingCurve::Linear})
                .then(this, [this] { pressEffectEnd(); });
    }
    pressBegan(event);
}

void QoUserInteraction::mouseUP()
{
    if (!m_pressed)
        return;
    // Read before endPress, which rewinds the ring to frame 1. A ring that has run out was rewound
    // by then too, so its long press does not come twice.
    const int frame = m_pressEffect ? m_pressEffect->currentFrame() : 1;
    if (frame > lastIdleFrame)
        pressEffectEnd();
    else if (frame > lastTapFrame)
        claimPress();
    endPress();
    pressEnded(true);
}

void QoUserInteraction::mouseOut()
{
    if (!m_pressed)
        return;
    endPress();
    pressEnded(false);
}

void QoUserInteraction::mouseClick(PointerEvent& event)
{
    if (m_canISend)
        tapped(event);
}

void QoUserInteraction::pressEffectEnd()
{
    if (claimPress())
        longPressed();
}

bool QoUserInteraction::claimPress()
{
    hidePressEffect();
    // True for the first caller in a press; later ones find the press spent.
    return std::exchange(m_canISend, false);
}

void QoUserInteraction::hidePressEffect()
{
    if (!m_pressEffect)
        return;
    // The tween has to go first, or it would drive the frames on after the rewind.
    Tween::kill(m_pressEffect);
    m_pressEffect->removeFromParent();
    m_pressEffect->gotoAndStop(1);
}

void QoUserInteraction::endPress()
{
    m_pressed = false;
    qoApp().stopGesture = false;
    hidePressEffect();
}

void QoUserInteraction::onRemovedFromStage()
{
    // stopGesture belongs to the whole app, so an icon that leaves under the finger must give it
    // back.
    if (m_pressed)
        endPress();
}

QPointF QoUserInteraction::layerOrigin() const
{
    return m_icon.contenitore() ? m_icon.contenitore()->localToGlobal({}) : QPointF();
}

void QoUserInteraction::panned(PointerEvent&)
{
    // A panning map carries the icon along under the finger, so the release would count as a tap.
    if (m_pressed && !m_icon.isEsploso() && QLineF(layerOrigin(), m_layerOriginAtPress).length() > panSlop)
        claimPress();
}

void QoUserInteraction::longPressed()
{
    if (config().isLocked)
        startEsploso({.prNumOfRow = 5, .prNumOfCol = 1, .presetOnly = true, .readOnly = true});
    else
        startEsploso({});
}

void QoUserInteraction::startEsploso(const DetailOptions& options)
{
    // Stays set until isEsploded(), so isFlyingToDetail() is true during the flight and not for
    // the whole stay.
    m_leaving = true;
    m_icon.startEsploso(options);
}

bool QoUserInteraction::isFlyingToDetail() const
{
    return m_leaving && m_icon.isEsploso();
}

void QoUserInteraction::tapped(PointerEvent&)
{
    const DetailView* editor = m_icon.editingView();
    const QoDvState* edited = editor ? editor->editedState() : nullptr;
    // While an action is being edited, the toggle starts from a copy of its state instead of the
    // device's working state.
    const QoDvState base = edited ? edited->copyTo() : DeviceValues::workingState(config());
    sendDvState(
        DeviceValues::command(base, getDefaultStateType(), DeviceValues::toggled(config(), base.stateValue)));
    // After the routing, which in edit mode redraws the icon.
    if (DeviceValues::isPulse(config())) {
        m_icon.gotoAndStop("On");
        m_flash = Clock::after(this, flashTime, [this] { m_icon.gotoAndStop("Off"); });
    }
}

void QoUserInteraction::sendDvState(const QoDvState& state)
{
    // An open editor takes the state for its action: nothing goes out through the icon and no
    // feedback appears.
    if (DetailView* editor = m_icon.editingView()) {
        editor->manageIconClick(state);
        return;
    }
    m_icon.sendDvState(state);
    const double value = DeviceValues::cleaned(config(), state.stateValue);
    const QString label = m_icon.verifyAndGetPreset(value, state.stateValueStr);
    FeedbackText::show(label.isEmpty() ? Numbers::toText(value) : label, feedbackOffset);
}
