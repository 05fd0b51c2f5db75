#include "QoDevices/controls/qodAnalogSlider.h"

#include "Context/QoApp.h"
#include "Info/QoUiPosition.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"
#include "QoDevices/QoDevice.h"
#include "QoDevices/controls/ControlArt.h"
#include "QoDevices/controls/TrackPanel.h"
#include "QoDevices/controls/util/DeviceValues.h"

#include <cmath>

namespace {

constexpr qreal travel = 130;
/// An icon without a level in its range starts this far from the top of its travel, so below it.
constexpr qreal belowTravel = 586.0 / 3;
constexpr Milliseconds returnTime = 200ms;

} // namespace

qodAnalogSlider::qodAnalogSlider(QoDevice& icon)
    : SlideControl(icon), m_slider(add<LevelGauge>(icon)),
      m_tempQoDvState(DeviceValues::workingState(config()))
{
}

void qodAnalogSlider::valueRefreshed()
{
    // In edit mode no update is an echo of the slide, which must not end on the live level.
    if (!m_isSliding || !qoDv().editingView())
        m_tempQoDvState = DeviceValues::workingState(config());
    showValue();
}

void qodAnalogSlider::showValue()
{
    m_slider->setFraction(DeviceValues::fraction(config(), qoDv().shownValue()));
}

void qodAnalogSlider::levelSlid(double level)
{
    m_slider->setFraction(DeviceValues::fraction(config(), level));
}

void qodAnalogSlider::send(int stateType, double value)
{
    m_tempQoDvState = DeviceValues::command(m_tempQoDvState, stateType, value);
    sendDvState(m_tempQoDvState);
}

void qodAnalogSlider::tapped(PointerEvent&)
{
    if (!config().isLocked)
        send(QoDvState::stateTypeDigital, DeviceValues::switched(qoDv().shownValue()));
}

void qodAnalogSlider::slideBegan()
{
    claimPress();
    m_isSliding = true;
    QoDevice& icon = qoDv();
    // A fade-in or a flight home may still be under way.
    Tween::kill(&icon);
    icon.setAlpha(1);

    if (!m_sliderBk)
        m_sliderBk = make<TrackPanel>(config());
    m_sliderBk->slideIn();
    qoApp().addChildInPlace(&icon);
    if (!icon.isEsploso())
        icon.setScale(slideScale());

    const double place = DeviceValues::position(config(), m_tempQoDvState.stateValue);
    m_yBK = std::trunc(icon.y() - (place >= 0 ? travel * (1 - std::min(place, 1.0)) : belowTravel));
    icon.startDrag({icon.x(), m_yBK, 0, travel});
    // The move that began the slide is still on its way up to the stage.
    Stage::instance()->on(Pointer::Move, this, &qodAnalogSlider::follow);
}

void qodAnalogSlider::follow()
{
    const qreal fraction = std::clamp(1 - (qoDv().y() - m_yBK) / travel, 0.0, 1.0);
    const double level = DeviceValues::levelAt(config(), fraction);
    if (!std::isfinite(level))
        return;
    m_sliderBk->showLevel(fraction, level);
    levelSlid(level);
    if (DeviceValues::differsByAStep(config(), m_tempQoDvState.stateValue, level))
        send(QoDvState::stateTypeTrans, level);
}

void qodAnalogSlider::pressEnded(bool overControl)
{
    SlideControl::pressEnded(overControl);
    const bool wasSliding = std::exchange(m_isSliding, false);
    if (wasSliding)
        endSlide();
    if ((wasSliding || !overControl) && !config().isLocked && !std::isnan(m_tempQoDvState.stateValue))
        send(QoDvState::stateTypeAnalog, m_tempQoDvState.stateValue);
}

void qodAnalogSlider::endSlide()
{
    Stage::instance()->off(Pointer::Move, this, &qodAnalogSlider::follow);
    m_sliderBk->fadeOut();
    QoDevice& icon = qoDv();
    icon.stopDrag();
    QPointF home = icon.detailPlace().icon;
    if (!icon.isEsploso()) {
        icon.contenitore()->addChildInPlace(&icon);
        home = icon.mapPos();
    }
    Tween::to(&icon, returnTime, {.x = home.x(), .y = home.y()});
}
