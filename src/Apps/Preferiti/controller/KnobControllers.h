#pragma once

#include "Apps/Preferiti/controller/QoPrefUserInteraction.h"

class DeviceSound;
class QoKnob;

/// A knob that sets the level; a tap on the picture switches on or off.
class qodPrefAnalogSlider : public QoPrefUserInteraction {
    Q_OBJECT

public:
    explicit qodPrefAnalogSlider(QoPrefDevice& tile);

    void valueRefreshed() override;

    QoKnob* const knob;

protected:
    void mouseClick() override;
    /// A release has reached the knob.
    virtual void mUp(bool endsGesture);

    void showLevel();
    /// The knob's place, in steps from the minimum.
    double knobSteps() const;
    void sendFinalValue(double wholeSteps);

private:
    void mDown();
    void knobChanged();
    void knobReleased();
    void sendLevel(int stateType, double level);

    QoDvState m_tempQoDvState;
    bool m_isSliding = false;
};

/// As the slider, and the panel plays the device's sound as loud as its level.
class qodPrefAnalogMusic : public qodPrefAnalogSlider {
    Q_OBJECT

public:
    explicit qodPrefAnalogMusic(QoPrefDevice& tile);

    void valueRefreshed() override;

protected:
    void mUp(bool endsGesture) override;

private:
    DeviceSound* m_sound;
};
