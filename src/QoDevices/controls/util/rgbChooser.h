#pragma once

#include "Platform/Stage/DisplayObject.h"

#include <QImage>

#include <array>

class SkinnedSlider;
class TextField;

/// The colour panel: a picture of all colours, a slider for each component, one for the intensity, and
/// swatches. It knows no device, and lives until its close button is tapped. Colours are 0xRRGGBB.
/// Its card keeps clear of the drop-down's handle when it lies at the root's origin.
class rgbChooser : public DisplayObject {
    Q_OBJECT

public:
    /// An overlay that grows into its place over the map.
    static rgbChooser* open(QRgb startingColor);

    explicit rgbChooser(QRgb startingColor = 0);

    QRgb curColor() const { return m_curColor; }

    DisplayObject* barEnd = nullptr;
    DisplayObject* picker = nullptr;
    DisplayObject* rgbPreset = nullptr;
    /// Red, green, blue.
    std::array<SkinnedSlider*, 3> sldColors{};
    SkinnedSlider* sldIntens = nullptr;

signals:
    /// At every change that the user makes.
    void newRGBColor(QRgb color);

private:
    void addDragShield();
    void addPicker();
    void addColorSliders();
    void addIntensitySlider();
    void addSwatches();

    void clickPicker();
    void slideValue();
    void slideValueIntens();
    void clickPreset();
    void choose(QRgb color);
    void showColor(QRgb color);
    void drawSliderColor();

    QRgb m_curColor = 0;
    QImage m_pickerBd;
    QImage m_sliderBd;
    DisplayObject* m_preview = nullptr;
    DisplayObject* m_marker = nullptr;
    std::array<TextField*, 3> m_components{};
    bool m_picking = false;
};
