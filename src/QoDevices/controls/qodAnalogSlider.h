#pragma once

#include "QoDevices/controls/SlideControl.h"

class LevelGauge;
class TrackPanel;

/// Sets a level: the icon itself becomes the knob and follows the finger up and down.
class qodAnalogSlider : public SlideControl {
public:
    explicit qodAnalogSlider(QoDevice& icon);

    int getDefaultStateType() const override { return QoDvState::stateTypeAnalog; }
    void valueRefreshed() override;
    void showValue() override;
    LevelGauge* slider() const { return m_slider; }

protected:
    void tapped(PointerEvent& event) override;
    /// Where the finger is, ahead of the server's answer.
    virtual void levelSlid(double level);
    /// Through the working state, which keeps the type and the value.
    void send(int stateType, double value);

private:
    void slideBegan() override;
    void pressEnded(bool overControl) override;
    void follow();
    void endSlide();

    LevelGauge* m_slider;
    TrackPanel* m_sliderBk = nullptr;
    /// The last state sent or received.
    QoDvState m_tempQoDvState;
    bool m_isSliding = false;
    /// The top of the icon's travel, on the stage.
    qreal m_yBK = 0;
};
