/*
 * Converts between packed colours and their text form, with both directions keeping the order red,
 * green, blue.
 */
#include "QoDevices/controls/util/ColorValues.h"

#include "Core/Numbers.h"

#include <QStringList>

#include <algorithm>

namespace ColorValues {

QRgb combineRGB(double red, double green, double blue)
{
    // A part above 255 would spill into the next channel.
    const auto part = [](double value) { return Numbers::toUint32(std::clamp(value, 0.0, 255.0)); };
    // Red ends up in the highest byte: 255, 128, 0 gives 0xFF8000, with the alpha bits left at 0.
    return part(red) << 16 | part(green) << 8 | part(blue);
}

QRgb fromText(const QString& text)
{
    const QStringList parts = text.split(';');
    // value() gives an empty string past the end of the list, so "10;20" is read without a range
    // error.
    const auto part = [&](int index) { return Numbers::toNumber(parts.value(index)); };
    return combineRGB(part(0), part(1), part(2));
}

QString toText(QRgb color)
{
    return QString("%1;%2;%3").arg(qRed(color)).arg(qGreen(color)).arg(qBlue(color));
}

bool isOff(const QString& text)
{
    return text == "0" || text.startsWith("0;0;0");
}

} // namespace ColorValues
