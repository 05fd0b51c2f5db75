#pragma once

#include <QRgb>
#include <QString>

/// Colours as devices carry them: 0xRRGGBB without alpha, or the text "red;green;blue".
namespace ColorValues {

/// Fractions are dropped, no number counts as 0, and a part is held between 0 and 255.
QRgb combineRGB(double red, double green, double blue);
/// A missing part counts as 0.
QRgb fromText(const QString& text);
QString toText(QRgb color);
/// Black, or the plain "0" of a light that was switched off.
bool isOff(const QString& text);

} // namespace ColorValues
