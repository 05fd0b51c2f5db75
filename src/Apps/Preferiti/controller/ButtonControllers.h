#pragma once

#include "Apps/Preferiti/controller/QoPrefUserInteraction.h"
#include "QoDevices/controls/util/DeviceValues.h"
#include "Toolkit/QoSimpleButton.h"

/// A button in the theme's main colour that can stay down.
class PrefButton : public QoSimpleButton {
    Q_OBJECT

public:
    PrefButton(const QRectF& rect, Glyph glyph);

    bool isHeld() const { return m_held; }
    void setHeld(bool held);

protected:
    void updateView() override;

private:
    bool m_held = false;
};

/// Two buttons, one above the other, that act on a release over them.
class PrefButtonPair : public QoPrefUserInteraction {
    Q_OBJECT

public:
    PrefButtonPair(QoPrefDevice& tile, Glyph up, Glyph down);

    /// The pair, about its own middle.
    DisplayObject* const buttons;
    PrefButton* const btnUp;
    PrefButton* const btnDown;

protected:
    virtual double valueFor(DeviceValues::Direction direction) const = 0;

private:
    PrefButton* addButton(qreal top, Glyph glyph, DeviceValues::Direction direction);
};

/// One step up or down.
class qodPrefAnalogNumber : public PrefButtonPair {
    Q_OBJECT

public:
    explicit qodPrefAnalogNumber(QoPrefDevice& tile);

protected:
    double valueFor(DeviceValues::Direction direction) const override;
};

/// Starts a motor either way, or stops it. The button of the way it runs stays down.
class qodPrefAnalogButtons : public PrefButtonPair {
    Q_OBJECT

public:
    explicit qodPrefAnalogButtons(QoPrefDevice& tile);

    void valueRefreshed() override;

protected:
    double valueFor(DeviceValues::Direction direction) const override;
};
