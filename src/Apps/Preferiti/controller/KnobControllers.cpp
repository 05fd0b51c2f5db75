/*
 * Turns the movement of a tile's knob into levels for the device, and the device's states back
 * into knob positions. During a slide `knobChanged` sends transitional levels, and the release
 * sends a final one through `mUp`. Both kinds leave through `sendLevel`, which keeps the last
 * level in `m_tempQoDvState`; a refresh renews that state. The music variant ends a gesture with
 * another rounding and also drives a sound.
 */
#include "Apps/Preferiti/controller/KnobControllers.h"

#include "Apps/Preferiti/QoKnob.h"
#include "Apps/Preferiti/QoPrefDevice.h"
#include "Apps/Preferiti/QoPreferiti.h"
#include "Apps/Preferiti/visual/PrefVisual.h"
#include "QoDevices/controls/util/DeviceSound.h"
#include "QoDevices/controls/util/DeviceValues.h"

#include <cmath>

namespace {

/// Towards zero, but 28.999999999999996 is 29.
double cut(double value)
{
    // The nudge goes away from zero on either side, so -28.999999999999996 becomes -29, while 2.5
    // still gives 2.
    constexpr double largestError = 1e-9;
    // Adding zero turns -0 into 0.
    return std::trunc(value + std::copysign(largestError, value)) + 0.0;
}

} // namespace

qodPrefAnalogSlider::qodPrefAnalogSlider(QoPrefDevice& tile)
    : QoPrefUserInteraction(tile), knob(add<QoKnob>(zone.width() / 2))
{
    knob->setPos(zone.center());
    knob->setLabelsMinMax(Numbers::toText(config().minValue), Numbers::toText(config().maxValue));
    knob->setColor(prefTheme().mainColor);
    knob->mode = prefTheme().knobControlType;
    knob->locked = config().isLocked;
    // A locked knob still shows the level, but nothing is connected that could send one.
    if (config().isLocked)
        return;
    takeTapsOn(tile.visual());
    connect(knob, &QoKnob::pressed, this, &qodPrefAnalogSlider::mDown);
    connect(knob, &QoKnob::changed, this, &qodPrefAnalogSlider::knobChanged);
    connect(knob, &QoKnob::released, this, &qodPrefAnalogSlider::knobReleased);
}

void qodPrefAnalogSlider::valueRefreshed()
{
    // Renewed even during a slide; only the knob's position is held back, so that an incoming
    // state does not move it under the finger.
    m_tempQoDvState = DeviceValues::workingState(config());
    if (!m_isSliding)
        showLevel();
}

void qodPrefAnalogSlider::showLevel()
{
    knob->setValue(100 * DeviceValues::fraction(config(), liveState().stateValue));
}

void qodPrefAnalogSlider::mouseClick()
{
    m_tempQoDvState = DeviceValues::command(m_tempQoDvState, QoDvState::stateTypeDigital,
                                            DeviceValues::switched(liveState().stateValue));
    sendDvState(m_tempQoDvState);
}

void qodPrefAnalogSlider::mDown()
{
    m_isSliding = true;
    qoPrefDevice().qoPrefApp().disableScrolling();
}

void qodPrefAnalogSlider::knobChanged()
{
    // The knob runs from 0 to 100, the level's fraction from 0 to 1. Comparing with the last level
    // sent or received keeps movements of less than a step from being sent.
    const double level = DeviceValues::levelAt(config(), knob->value() / 100);
    if (DeviceValues::differsByAStep(config(), m_tempQoDvState.stateValue, level))
        sendLevel(QoDvState::stateTypeTrans, level);
}

void qodPrefAnalogSlider::knobReleased()
{
    // Cleared before the final level goes out, so that a refresh after it may place the knob
    // again.
    const bool endsGesture = std::exchange(m_isSliding, false);
    if (endsGesture)
        qoPrefDevice().qoPrefApp().enableScrolling();
    mUp(endsGesture);
}

void qodPrefAnalogSlider::mUp(bool endsGesture)
{
    if (endsGesture)
        sendFinalValue(Numbers::roundHalfUp(knobSteps()));
}

double qodPrefAnalogSlider::knobSteps() const
{
    // With a range of 0 to 50, a step of 5 and the knob at 47, this gives 23.5 / 5 = 4.7 steps.
    // The slider rounds that to 5 and sends 25; the music variant cuts it to 4 and sends 20.
    return (config().maxValue - config().minValue) * knob->value() / 100 / config().step;
}

void qodPrefAnalogSlider::sendFinalValue(double wholeSteps)
{
    // Sorted first, because `std::clamp` needs its bounds in order even if the range runs
    // downwards.
    const auto [lowest, highest] = std::minmax(config().minValue, config().maxValue);
    const double level = cut(config().minValue + wholeSteps * config().step);
    sendLevel(QoDvState::stateTypeAnalog, std::clamp(level, lowest, highest));
}

void qodPrefAnalogSlider::sendLevel(int stateType, double level)
{
    m_tempQoDvState.stateType = stateType;
    m_tempQoDvState.stateValue = level;
    sendDvState(m_tempQoDvState);
}

qodPrefAnalogMusic::qodPrefAnalogMusic(QoPrefDevice& tile)
    : qodPrefAnalogSlider(tile),
      m_sound(
          new DeviceSound(this, liveState().uom, DeviceValues::fraction(config(), liveState().stateValue)))
{
}

void qodPrefAnalogMusic::valueRefreshed()
{
    qodPrefAnalogSlider::valueRefreshed();
    // The base skips this during a slide; here the knob follows the device even then.
    showLevel();
    m_sound->follow(DeviceValues::fraction(config(), liveState().stateValue));
}

void qodPrefAnalogMusic::mUp(bool)
{
    sendFinalValue(cut(knobSteps()));
}
