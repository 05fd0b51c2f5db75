#pragma once

#include <QString>

#include <limits>
#include <optional>

/// Numbers as the server and the screens read and write them. Qt's own conversions differ on
/// hexadecimal, empty texts, "nan" and exponents, so nothing that travels may use those.
namespace Numbers {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// Decimal with optional sign, fraction and exponent, or hexadecimal after "0x". Blanks around it
/// are ignored, an empty text is 0 and anything else is NaN.
double toNumber(QStringView text);
/// True when the whole text, without blanks and not empty, is a number: the rule for typed PINs.
bool isNumber(QStringView text);
/// The integer that the text begins with ("6060abc", "3.255.1"), or NaN.
double leadingInteger(QStringView text);

/// The shortest digits that read back as the same value; an exponent only below 1e-6 and from 1e21.
QString toText(double value);
/// "07" for 7.
QString twoDigits(int value);

/// Cut towards zero and wrapped into 32 bits; NaN and the infinities give 0.
qint32 toInt32(double value);
quint32 toUint32(double value);
/// Nothing unless the value is whole and fits an int.
std::optional<int> exactInt(double value);
/// Cut towards zero and held within the bounds; NaN gives the bound nearest to 0.
int clampedInt(double value, int lowest = std::numeric_limits<int>::min(),
               int highest = std::numeric_limits<int>::max());

/// The nearest whole number, halves upward: -2.5 gives -2.
double roundHalfUp(double value);
/// The nearest multiple of `step`, cleaned to the step's own decimals, so 3 steps of 0.1 are 0.3.
/// Without a usable step (0, NaN, infinite) the value is returned as it is.
double roundToStep(double value, double step);
/// Only the cleaning of roundToStep.
double roundToStepDecimals(double value, double step);

/// Equality under which NaN equals NaN.
bool same(double one, double other);
/// An order that is safe to sort by: ascending, with NaN last.
bool comesBefore(double one, double other);

} // namespace Numbers
