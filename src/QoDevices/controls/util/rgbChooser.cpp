/*
 * Builds the colour panel and keeps its controls in step with one current colour. A touch on the
 * picture, a component slider or a swatch goes through choose(), which shows the colour, rebuilds
 * the intensity ramp around it and emits newRGBColor. The intensity slider reads its colour from
 * that ramp, and so shows and emits it without rebuilding the ramp. showColor() touches the
 * marker, the sliders, the preview and the swatches, so the constructor makes them all before its
 * first call.
 */
#include "QoDevices/controls/util/rgbChooser.h"

#include "Context/QoApp.h"
#include "Info/language.h"
#include "Platform/Stage/SkinnedSlider.h"
#include "Platform/Stage/Stage.h"
#include "Platform/Stage/Tween.h"
#include "QoDevices/controls/util/ColorValues.h"
#include "QoDevices/controls/util/rgbChooserArt.h"
#include "Toolkit/QoSimpleButton.h"

namespace {

constexpr QRectF card(80, 72, 660, 548);
constexpr qreal margin = 24;
constexpr qreal left = card.left() + margin;
constexpr qreal contentTop = card.top() + 72;
constexpr qreal slidersLeft = left + ChooserArt::pickerSide + margin;
// The three columns share what is left beside the picture: from 468 to 716 is 248, so each gets
// about 82.7.
constexpr qreal sliderPitch = (card.right() - margin - slidersLeft) / 3;
constexpr qreal rampTop = contentTop + ChooserArt::pickerSide + 20;
constexpr qreal swatchesTop = rampTop + 50;

constexpr int largestComponent = 255;
constexpr int middleIntensity = 127;
constexpr int rampRow = 10;
constexpr QRgb withoutAlpha = 0xFFFFFF;

} // namespace

rgbChooser* rgbChooser::open(QRgb startingColor)
{
    auto* chooser = qoApp().open<rgbChooser>(startingColor);
    chooser->setPos(50, 50);
    Tween::from(chooser, 200ms, {.scale = 0.1, .alpha = 0});
    return chooser;
}

rgbChooser::rgbChooser(QRgb startingColor)
{
    addDragShield();
    Art::addCard(this, card, {Theme::card, Theme::offOutline, Theme::largeCorner});
    add<TextField>(QRectF(left, card.top() + 14, ChooserArt::pickerSide, 44), Theme::heading, texts().colore);
    m_preview = add();
    m_preview->setPos(slidersLeft + 12, card.top() + 20);
    m_preview->setArt(ChooserArt::previewRect,
                      [this](QPainter& painter) { ChooserArt::drawPreview(painter, m_curColor); });
    barEnd =
        add<QoSimpleButton>(Art::squareAt({card.right() - margin - 22, card.top() + 36}, 48), Glyph::Close);
    barEnd->onTap(this, &rgbChooser::dispose);

    addPicker();
    addColorSliders();
    addIntensitySlider();
    addSwatches();
    // This sets m_curColor, from which drawSliderColor() paints the ramp, so it has to come first.
    showColor(startingColor);
    drawSliderColor();
}

/// A drag that ends beside the card must not work the buttons there.
void rgbChooser::addDragShield()
{
    DisplayObject* shield = add();
    shield->setVisible(false);
    on(Pointer::Press, this, [this, shield] {
        // Worked out anew at each press, because the panel's scale can differ from one press to
        // the next, as while open() is still growing it.
        shield->setHitArea(QRectF(globalToLocal({}), globalToLocal(Stage::rect.bottomRight())));
        shield->setVisible(true);
    });
    for (const Pointer end : {Pointer::Release, Pointer::ReleaseOutside})
        on(end, this, [shield] { shield->setVisible(false); });
}

void rgbChooser::addPicker()
{
    // The picture is made before setArt(), which takes its bounds from it.
    m_pickerBd = ChooserArt::colorPicture();
    picker = add();
    picker->setPos(left, contentTop);
    picker->setArt(m_pickerBd.rect(),
                   [this](QPainter& painter) { ChooserArt::drawFramed(painter, m_pickerBd); });
    picker->on(Pointer::Press, this, [this] {
        // Set before the call, as clickPicker() does nothing while no pick is under way.
        m_picking = true;
        clickPicker();
    });
    // Moves also arrive without a press; m_picking tells a drag from mere hovering.
    picker->on(Pointer::Move, this, &rgbChooser::clickPicker);
    m_marker = picker->add();
    m_marker->setArt(ChooserArt::markerRect, &ChooserArt::drawMarker);
    m_marker->setLook("chooser marker");
    // The marker lies over the picture and must not take the pointer from it.
    m_marker->setTouchable(false);
    m_marker->setVisible(false);
    for (const Pointer end : {Pointer::Release, Pointer::ReleaseOutside})
        picker->on(end, this, [this] { m_picking = false; });
}

void rgbChooser::addColorSliders()
{
    constexpr std::array<QRgb, 3> tints{0xFF0000, 0x00FF00, 0x0000FF};
    for (std::size_t i = 0; i < tints.size(); ++i) {
        // Each column starts 6 into its share and is 6 narrower, which leaves a gap of 6 between
        // neighbours.
        const QRectF column(slidersLeft + sliderPitch * static_cast<qreal>(i) + 6, contentTop,
                            sliderPitch - 6, ChooserArt::pickerSide);
        Art::addCard(this, column, {Theme::raisedCard, {}});
        auto* slider =
            add<SkinnedSlider>(Qt::Vertical, ChooserArt::makeColorTrack(), ChooserArt::makeColorKnob());
        slider->setPos(column.center().x(), column.top() + 12);
        slider->setSliderParams(0, largestComponent, 0);
        tintClip(slider, QColor(tints[i]));
        connect(slider, &SkinnedSlider::changed, this, &rgbChooser::slideValue);
        sldColors[i] = slider;
        m_components[i] = add<TextField>(QRectF(column.left(), column.bottom() - 38, column.width(), 30),
                                         Theme::button.sized(18));
    }
}

void rgbChooser::addIntensitySlider()
{
    // The image is read when the track is painted. It is still null here and gets its size from
    // drawSliderColor() at the end of the constructor.
    auto* track = new Shape(QRectF({}, ChooserArt::rampSize),
                            [this](QPainter& painter) { ChooserArt::drawFramed(painter, m_sliderBd); });
    sldIntens = add<SkinnedSlider>(Qt::Horizontal, track, ChooserArt::makeIntensityKnob());
    sldIntens->setPos(left, rampTop);
    sldIntens->setSliderParams(0, largestComponent, middleIntensity);
    connect(sldIntens, &SkinnedSlider::changed, this, &rgbChooser::slideValueIntens);
}

void rgbChooser::addSwatches()
{
    rgbPreset = add();
    rgbPreset->setPos(left, swatchesTop);
    rgbPreset->setArt(ChooserArt::swatchesRect,
                      [this](QPainter& painter) { ChooserArt::drawSwatches(painter, m_curColor); });
    rgbPreset->onTap(this, &rgbChooser::clickPreset);
}

void rgbChooser::clickPicker()
{
    const QPointF point = picker->pointerPos();
    const QPoint pixel(static_cast<int>(point.x()), static_cast<int>(point.y()));
    // A drag can leave the picture, and points outside it have no pixel to read, so the last
    // colour stays.
    if (m_picking && m_pickerBd.valid(pixel)) {
        // choose() hides the marker by way of showColor(), so the marker is placed and shown only
        // afterwards.
        choose(m_pickerBd.pixel(pixel));
        m_marker->setPos(pixel);
        m_marker->setVisible(true);
    }
}

void rgbChooser::slideValue()
{
    choose(ColorValues::combineRGB(sldColors[0]->value(), sldColors[1]->value(), sldColors[2]->value()));
}

void rgbChooser::clickPreset()
{
    choose(ChooserArt::swatchAt(rgbPreset->pointerPos().x()));
}

// The knob's x serves as the column in the ramp image, and the fixed row lies well inside its
// one-pixel border. Going through choose() instead would rebuild the ramp around the new colour
// and send the knob back to the middle during the drag.
void rgbChooser::slideValueIntens()
{
    // The ramp stays: it keeps showing the colour that the user started from.
    showColor(m_sliderBd.pixel(static_cast<int>(sldIntens->knob()->x()), rampRow));
    emit newRGBColor(m_curColor);
}

void rgbChooser::choose(QRgb color)
{
    showColor(color);
    drawSliderColor();
    emit newRGBColor(m_curColor);
}

void rgbChooser::showColor(QRgb color)
{
    // Pixels read from an image carry an alpha of 0xFF. Masking turns 0xFFFF6A00 into 0xFF6A00,
    // which can then equal a swatch and get its tick.
    m_curColor = color & withoutAlpha;
    // Only a touch on the picture says where in it the colour lies.
    m_marker->setVisible(false);
    const std::array components{qRed(color), qGreen(color), qBlue(color)};
    for (std::size_t i = 0; i < components.size(); ++i) {
        sldColors[i]->setValue(components[i]);
        m_components[i]->setText(QString::number(components[i]));
    }
    m_preview->redraw();
    rgbPreset->redraw();
}

void rgbChooser::drawSliderColor()
{
    ChooserArt::drawRamp(m_sliderBd, m_curColor);
    sldIntens->track()->redraw();
    // The rebuilt ramp has the current colour at its middle, so the knob returns there.
    sldIntens->setValue(middleIntensity);
}
