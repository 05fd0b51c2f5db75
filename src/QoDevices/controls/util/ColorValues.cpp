#include "QoDevices/controls/util/ColorValues.h"

#include "Core/Numbers.h"

#include <QStringList>

namespace ColorValues {

QRgb combineRGB(double red, double green, double blue)
{
    return Numbers::toUint32(red) << 16 | Numbers::toUint32(green) << 8 | Numbers::toUint32(blue);
}

QRgb fromText(const QString& text)
{
    const QStringList parts = text.split(';');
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
