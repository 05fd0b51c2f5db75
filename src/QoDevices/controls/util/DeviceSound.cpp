/*
 * Starts, adjusts and stops one sound from the level it is told, with a flag that marks the change
 * from off to on.
 */
#include "QoDevices/controls/util/DeviceSound.h"

#include "Platform/Sound/Sound.h"

#include <utility>

DeviceSound::DeviceSound(QObject* owner, const QString& name, double fraction)
    : QObject(owner), m_sound(new Sound(this, name, "alarm.mp3")), m_isSoundPlaying(fraction > 0)
{
}

void DeviceSound::follow(double fraction)
{
    if (fraction > 0) {
        m_sound->setVolume(fraction);
        // Further levels above 0 change only the volume and do not restart the sound.
        if (!std::exchange(m_isSoundPlaying, true))
            m_sound->play();
    } else {
        stop();
    }
}

void DeviceSound::stop()
{
    m_sound->stop();
    m_isSoundPlaying = false;
}
