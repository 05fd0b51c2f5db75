#pragma once

#include "QoDevices/controls/SlideControl.h"

#include <QPointer>

class rgbChooser;

/// Switches a coloured light, and opens the colour chooser from its rainbow band or by a slide.
class qodAnalogRGB : public SlideControl {
public:
    explicit qodAnalogRGB(QoDevice& icon);

    int getDefaultStateType() const override { return QoDvState::stateTypeColor; }
    QString getValueForScheduleElement(const QoDvState& state) const override;
    void valueRefreshed() override;
    /// The colour that the light shows, on a dot at its face; none while it is off.
    void showValue() override;

private:
    void pressBegan(PointerEvent& event) override;
    void pressEnded(bool overControl) override;
    void tapped(PointerEvent& event) override;
    void slideBegan() override;
    /// The detail view's large icon needs no more than it has, and its neighbours lie close.
    void disableExtraForEsploso() override { setSideReach(gaugeReach, 0); }
    void enableExtra() override;
    bool isPointerOnBand() const;
    void openChooser();

    /// What its commands are made from.
    QoDvState m_tempQoDvState;
    QPointer<rgbChooser> m_chooser;
    bool m_pressedBand = false;
    DisplayObject* m_colourDot = nullptr;
    QColor m_shownColour;
};
