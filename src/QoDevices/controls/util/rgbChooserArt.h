#pragma once

#include <QImage>
#include <QRectF>

class DisplayObject;
class QPainter;

/// The pictures and skins of the colour chooser.
namespace ChooserArt {

inline constexpr int pickerSide = 340;
inline constexpr QSize rampSize(612, 32);
inline constexpr QRectF previewRect(0, 0, 164, 32);
inline constexpr QRectF swatchesRect(0, 0, 612, 48);

/// The hues between white and black, over a grey ramp.
QImage colorPicture();
/// From black through `color` to white. `ramp` is given its size at the first call.
void drawRamp(QImage& ramp, QRgb color);
/// With round corners, at the origin.
void drawFramed(QPainter& painter, const QImage& image);
void drawPreview(QPainter& painter, QRgb color);
/// A ring round the point picked in the picture, centred on the origin.
inline constexpr QRectF markerRect(-10, -10, 20, 20);
void drawMarker(QPainter& painter);

/// The one that equals `chosen` is ticked.
void drawSwatches(QPainter& painter, QRgb chosen);
QRgb swatchAt(qreal x);

// For a slider to take over. A knob's origin is its centre.
DisplayObject* makeColorTrack();
DisplayObject* makeColorKnob();
DisplayObject* makeIntensityKnob();

} // namespace ChooserArt
