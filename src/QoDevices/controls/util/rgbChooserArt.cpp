/*
 * Paints what the colour chooser shows. The large picture and the intensity ramp are images,
 * because the chooser reads colours back from their pixels; the other parts are drawn straight
 * onto the painter they are given. Swatches are drawn and looked up with the same pitch, so that a
 * tap finds the colour seen under it. The tracks and knobs are shapes for the sliders to use.
 */
#include "QoDevices/controls/util/rgbChooserArt.h"

#include "Art/Shapes.h"

#include <QPainter>

#include <array>

namespace ChooserArt {

namespace {

// Of the picture's 340 rows these hold the hues, and the 56 below them stay grey.
constexpr int rainbowHeight = 284;
constexpr std::array<QRgb, 12> swatches{0xFFFFFF, 0xFFD6AA, 0xFFB040, 0xFFFF00, 0xFF6A00, 0xFF0000,
                                        0xFF3C96, 0xA020FF, 0x0000FF, 0x00A0FF, 0x00FFC8, 0x00FF00};
// 612 shared by 12 swatches gives 51 for each.
constexpr qreal swatchPitch = swatchesRect.width() / swatches.size();

/// Each stop is a place from 0 to 255 across `width`, and its colour.
QLinearGradient across(int width, std::initializer_list<std::pair<int, QRgb>> stops)
{
    QLinearGradient gradient(0, 0, width, 0);
    // Places are scaled to the range 0 to 1 that the gradient expects: 51 becomes 0.2, which is x
    // = 68 in a picture 340 wide.
    for (const auto& [ratio, color] : stops)
        gradient.setColorAt(ratio / 255.0, QColor(color));
    return gradient;
}

/// Lays `color` over the rows between the two, opaque at the first and gone at the second.
void veil(QPainter& painter, const QColor& color, qreal opaqueY, qreal clearY)
{
    QLinearGradient gradient(0, opaqueY, 0, clearY);
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, Theme::withAlpha(color, 0));
    // The black veil runs upwards, from 284 to 142, which would give a rectangle of negative
    // height without normalized().
    painter.fillRect(QRectF(QPointF(0, opaqueY), QPointF(pickerSide, clearY)).normalized(), gradient);
}

} // namespace

QImage colorPicture()
{
    QImage picture(pickerSide, pickerSide, QImage::Format_RGB32);
    QPainter painter(&picture);
    // The grey ramp fills the whole picture first; the hues then cover all but its lowest rows.
    painter.fillRect(picture.rect(), across(pickerSide, {{5, 0x000000}, {250, 0xFFFFFF}}));
    painter.fillRect(0, 0, pickerSide, rainbowHeight,
                     across(pickerSide, {{5, 0xFF0000},
                                         {51, 0xFFFF00},
                                         {102, 0x00FF00},
                                         {153, 0x00FFFF},
                                         {204, 0x0000FF},
                                         {250, 0xFF00FF}}));
    // Gradients are read at the pixels' centres: the half pixel makes the top row white and the middle pure.
    painter.translate(0, 0.49);
    veil(painter, Qt::white, 0, rainbowHeight / 2.0);
    veil(painter, Qt::black, rainbowHeight, rainbowHeight / 2.0);
    return picture;
}

void drawRamp(QImage& ramp, QRgb color)
{
    // The image is made once and painted over at later calls.
    if (ramp.isNull())
        ramp = QImage(rampSize, QImage::Format_RGB32);
    QPainter painter(&ramp);
    painter.fillRect(ramp.rect(), QColor(color));
    // The two equal stops make a flat band of the plain colour, from about x = 288 to 322 in a
    // width of 612. The slider's middle value of 127 falls between them. The inset leaves a
    // one-pixel border in the plain colour.
    painter.fillRect(ramp.rect().adjusted(1, 1, -1, -1),
                     across(ramp.width(), {{0, 0x000000}, {120, color}, {134, color}, {255, 0xFFFFFF}}));
}

void drawFramed(QPainter& painter, const QImage& image)
{
    constexpr qreal corner = 8;
    QPainterPath frame;
    frame.addRoundedRect(image.rect(), corner, corner);
    // Filling a path with the image as brush rounds its corners without a clip. The brush starts
    // at the painter's origin, and so must the image.
    painter.fillPath(frame, QBrush(image));
    Art::drawCard(painter, image.rect(), {{}, Theme::offOutline, corner});
}

void drawPreview(QPainter& painter, QRgb color)
{
    Art::drawCard(painter, previewRect, {QColor(color), Theme::offOutline, previewRect.height()});
}

void drawMarker(QPainter& painter)
{
    // Dark and light together, so that it shows on white, on black and on every hue.
    const QRectF ring = markerRect.adjusted(3, 3, -3, -3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Theme::backdropBottom, 5));
    painter.drawEllipse(ring);
    // The light line is half as wide as the dark one beneath it, so 1.25 of dark shows on either
    // side.
    painter.setPen(QPen(Theme::text, 2.5));
    painter.drawEllipse(ring);
}

void drawSwatches(QPainter& painter, QRgb chosen)
{
    constexpr qreal side = 42;
    QPointF centre(swatchPitch / 2, swatchesRect.center().y());
    for (const QRgb swatch : swatches) {
        const QColor color(swatch);
        Art::drawCard(painter, Art::squareAt(centre, side), {color, {}, side});
        // Compared as whole numbers, so `chosen` must come without alpha bits, as the swatches do.
        if (swatch == chosen)
            Art::drawGlyph(painter, Glyph::Check, Art::squareAt(centre, 24), Theme::textOn(color));
        centre.rx() += swatchPitch;
    }
}

QRgb swatchAt(qreal x)
{
    // An x of 130 gives 2.55 and so index 2, 0xFFB040. Clamping gives the first swatch to a point
    // left of the row and the last to one right of it.
    return swatches[static_cast<std::size_t>(std::clamp<qreal>(x / swatchPitch, 0, swatches.size() - 1))];
}

DisplayObject* makeColorTrack()
{
    // Static, so that the lambda can use it without a capture after this function has returned.
    static constexpr QRectF rect(-5, 0, 10, 288);
    return new Shape(rect, [](QPainter& painter) {
        Art::drawCard(painter, rect, {Theme::withAlpha(Theme::text, 0.55), {}});
    });
}

DisplayObject* makeColorKnob()
{
    static constexpr QRectF rect(-24, -14, 48, 28);
    return new Shape(rect, [](QPainter& painter) { Art::drawCard(painter, rect, {Theme::text, {}, 14}); });
}

DisplayObject* makeIntensityKnob()
{
    static constexpr QRectF rect(-10, -22, 20, 44);
    return new Shape(rect, [](QPainter& painter) {
        // Inset by half the width of the wider pen, so that the stroke stays within the knob's
        // bounds.
        const QRectF ring = rect.adjusted(2.5, 2.5, -2.5, -2.5);
        QPainterPath path;
        path.addRoundedRect(ring, ring.width() / 2, ring.width() / 2);
        painter.strokePath(path, QPen(Theme::backdropBottom, 5));
        painter.strokePath(path, QPen(Theme::text, 3));
    });
}

} // namespace ChooserArt
