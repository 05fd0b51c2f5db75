#pragma once

#include "Apps/Preferiti/controller/QoPrefUserInteraction.h"

#include <QRgb>

#include <array>

class QoKnob;
class rgbChooser;

/// Shows a light's colour as a swatch and three dials. A tap on them opens the colour chooser; one on the
/// picture switches on or off.
class qodPrefAnalogRGB : public QoPrefUserInteraction {
    Q_OBJECT

public:
    explicit qodPrefAnalogRGB(QoPrefDevice& tile);

    void valueRefreshed() override;

protected:
    void mouseClick() override;

private:
    void openChooser();
    void newRGBColor(QRgb color);
    void showSwatch(QRgb color);

    DisplayObject* m_picker;
    /// Red, green, blue.
    std::array<QoKnob*, 3> m_knobs{};
    QPointer<rgbChooser> m_rgbPicker;
    QoDvState m_tempQoDvState;
};
