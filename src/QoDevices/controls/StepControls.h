#pragma once

#include "QoDevices/QoUserInteraction.h"
#include "QoDevices/controls/util/DeviceValues.h"

class ArrowButton;
enum class Glyph : char32_t;

/// A control with a down button on the icon's left and an up button on its right.
class TwoButtonControl : public QoUserInteraction {
public:
    using Direction = DeviceValues::Direction;

    int getDefaultStateType() const override { return QoDvState::stateTypeAnalog; }
    /// Null for no direction.
    ArrowButton* button(Direction direction) const;

protected:
    TwoButtonControl(QoDevice& icon, Glyph up, Glyph down);

    /// The button last used, which a tap between the buttons repeats.
    Direction clicked() const { return m_clicked; }

private:
    void pressBegan(PointerEvent& event) override;
    void pressEnded(bool overControl) override;
    void disableExtraForEsploso() override { reachAsOnMap(false); }
    void enableExtra() override { reachAsOnMap(true); }
    /// The detail view's large icon has large buttons, and its neighbours lie close.
    void reachAsOnMap(bool onMap);
    Direction directionUnderPointer() const;

    ArrowButton* m_btnUp;
    ArrowButton* m_btnDown;
    Direction m_pressedButton = Direction::None;
    Direction m_clicked = Direction::None;
    qreal m_reachInwards = 0;
};

/// Drives a shutter or a gate one way or the other, and stops it.
class qodAnalogButtons : public TwoButtonControl {
public:
    explicit qodAnalogButtons(QoDevice& icon);

    void showValue() override;

private:
    void tapped(PointerEvent& event) override;
};

/// Moves a number by its step.
class qodAnalogNumber : public TwoButtonControl {
public:
    explicit qodAnalogNumber(QoDevice& icon);

    QString getValueForScheduleElement(const QoDvState& state) const override;

private:
    void tapped(PointerEvent& event) override;
};
