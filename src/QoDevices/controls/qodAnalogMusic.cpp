/*
 * Keeps a sound in step with the device's live level: each refresh updates the gauge first and
 * then the sound, and leaving the stage stops it.
 */
#include "QoDevices/controls/qodAnalogMusic.h"

#include "QoDevices/QoDevice.h"
#include "QoDevices/controls/util/DeviceSound.h"
#include "QoDevices/controls/util/DeviceValues.h"

qodAnalogMusic::qodAnalogMusic(QoDevice& icon)
    : qodAnalogSlider(icon), m_sound(new DeviceSound(this, icon.liveState().uom, liveFraction()))
{
}

double qodAnalogMusic::liveFraction() const
{
    return DeviceValues::fraction(config(), qoDv().liveState().stateValue);
}

void qodAnalogMusic::valueRefreshed()
{
    qodAnalogSlider::valueRefreshed();
    m_sound->follow(liveFraction());
}

void qodAnalogMusic::tapped(PointerEvent&)
{
    if (!m_sound->isSoundPlaying())
        return;
    // This also clears the playing flag, so a second tap sends nothing until a refresh reports a
    // level above the minimum.
    m_sound->stop();
    send(QoDvState::stateTypeDigital, 0);
}

void qodAnalogMusic::onRemovedFromStage()
{
    qodAnalogSlider::onRemovedFromStage();
    m_sound->stop();
}
