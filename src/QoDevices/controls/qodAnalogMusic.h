#pragma once

#include "QoDevices/controls/qodAnalogSlider.h"

class DeviceSound;

/// A slider that also plays its device's sound on the panel, as loud as the level.
class qodAnalogMusic : public qodAnalogSlider {
public:
    explicit qodAnalogMusic(QoDevice& icon);

    void valueRefreshed() override;

private:
    void tapped(PointerEvent& event) override;
    /// Its gauge shows what sounds, not what is asked for.
    void levelSlid(double) override {}
    void onRemovedFromStage() override;
    double liveFraction() const;

    DeviceSound* m_sound;
};
