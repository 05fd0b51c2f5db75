/*
 * Text becomes a double by taking recognised pieces off the front of a view; a number counts only
 * if nothing is left over, and failure travels as NaN. The way back takes the shortest scientific
 * digits and moves the point itself. The narrowing functions bring a value into range before they
 * cast, as casting an out-of-range double is undefined. Rounding to a step goes through decimal
 * text to shed binary residue.
 */
#include "Core/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

constexpr double twoToThe32 = 4294967296.0;
constexpr double smallestPlain = 1e-6;
constexpr double firstWithExponent = 1e21;
constexpr int mostStepDecimals = 15;

int digitValue(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    // Larger than any base, so the comparison in takeDigits stops at it.
    return std::numeric_limits<int>::max();
}

/// The take functions remove what they recognise from the front of `text`.
QStringView takeDigits(QStringView& text, int base)
{
    qsizetype count = 0;
    while (count < text.size() && digitValue(text[count]) < base)
        ++count;
    const QStringView digits = text.first(count);
    text = text.sliced(count);
    return digits;
}

// Callers that ignore the result treat the character as optional.
bool takeOneOf(QStringView& text, std::u16string_view characters)
{
    if (text.isEmpty() || characters.find(text.front().unicode()) == characters.npos)
        return false;
    text = text.sliced(1);
    return true;
}

bool takeHexPrefix(QStringView& text)
{
    if (text.size() < 2 || text[0] != u'0' || (text[1] != u'x' && text[1] != u'X'))
        return false;
    text = text.sliced(2);
    return true;
}

// Digits may be missing on one side of the point but not both: "5." and ".5" pass, "." and "1e" do
// not.
bool isDecimal(QStringView text)
{
    takeOneOf(text, u"+-");
    qsizetype digits = takeDigits(text, 10).size();
    if (takeOneOf(text, u"."))
        digits += takeDigits(text, 10).size();
    if (digits == 0)
        return false;
    if (takeOneOf(text, u"eE")) {
        takeOneOf(text, u"+-");
        if (takeDigits(text, 10).isEmpty())
            return false;
    }
    return text.isEmpty();
}

double valueOfDigits(QStringView digits, int base)
{
    double value = 0;
    for (const QChar digit : digits)
        value = value * base + digitValue(digit);
    // No digits is NaN, not 0, which is how a bare "0x" or "-" fails.
    return digits.isEmpty() ? Numbers::NaN : value;
}

double wholeTextValue(QStringView text)
{
    // The prefix must come first, so a signed hexadecimal such as "-0x10" ends as NaN here, while
    // leadingInteger takes the sign off beforehand.
    if (takeHexPrefix(text)) {
        const QStringView digits = takeDigits(text, 16);
        return text.isEmpty() ? valueOfDigits(digits, 16) : Numbers::NaN;
    }
    // Nearly all that a server sends are short integers, and these are exact without the slow conversion.
    QStringView rest = text;
    const double sign = takeOneOf(rest, u"-") ? -1 : 1;
    const QStringView digits = takeDigits(rest, 10);
    // Up to 15 digits, every step of the sum is an exact double. A leading plus, a fraction or a
    // longer number takes the slow way below.
    if (rest.isEmpty() && digits.size() <= std::numeric_limits<double>::digits10)
        return sign * valueOfDigits(digits, 10);
    return isDecimal(text) ? text.toDouble() : Numbers::NaN;
}

bool isUsableStep(double step)
{
    return std::isfinite(step) && step != 0;
}

int decimalsOf(double step)
{
    for (int decimals = 0; decimals < mostStepDecimals; ++decimals) {
        // The first count of decimals that reads back as the step wins: 0.25 fails as "0" and with
        // one decimal, then matches with 2.
        if (QString::number(step, 'f', decimals).toDouble() == step)
            return decimals;
    }
    return mostStepDecimals;
}

} // namespace

double Numbers::toNumber(QStringView text)
{
    text = text.trimmed();
    return text.isEmpty() ? 0 : wholeTextValue(text);
}

bool Numbers::isNumber(QStringView text)
{
    return !std::isnan(wholeTextValue(text));
}

double Numbers::leadingInteger(QStringView text)
{
    text = text.trimmed();
    const double sign = text.startsWith(u'-') ? -1 : 1;
    takeOneOf(text, u"+-");
    if (takeHexPrefix(text))
        return sign * valueOfDigits(takeDigits(text, 16), 16);
    return sign * wholeTextValue(takeDigits(text, 10));
}

QString Numbers::toText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // Also catches negative zero, which would otherwise get a sign.
    if (value == 0)
        return "0";

    // The fixed format would pad large values with their exact digits instead of zeros.
    const double magnitude = std::abs(value);
    std::array<char, 32> buffer{};
    // Without a precision to_chars writes the shortest digits that read back alike, such as
    // "1.2345e+02" for 123.45.
    const char* end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific)
            .ptr;
    const QString scientific = QString::fromLatin1(buffer.data(), end - buffer.data());
    const qsizetype mark = scientific.indexOf(u'e');
    const int exponent = QStringView(scientific).sliced(mark + 1).toInt();
    const QString sign = value < 0 ? "-" : "";
    QString digits = scientific.first(mark);
    // The exponent is written anew to lose its padding: "1e-07" becomes "1e-7".
    if (magnitude < smallestPlain || magnitude >= firstWithExponent)
        return sign + digits + (exponent < 0 ? "e" : "e+") + QString::number(exponent);

    digits.remove(u'.');
    // 0.05 has digits "5" and exponent -2, so one zero goes between the point and the digits.
    if (exponent < 0)
        return sign + "0." + QString(-exponent - 1, u'0') + digits;
    // 123.45 has digits "12345" and exponent 2, so the point goes after the third.
    if (digits.size() > exponent + 1)
        return sign + digits.insert(exponent + 1, u'.');
    // 1200 has digits "12" and exponent 3, so it is filled up to four places.
    return sign + digits.leftJustified(exponent + 1, u'0');
}

QString Numbers::twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

qint32 Numbers::toInt32(double value)
{
    return static_cast<qint32>(toUint32(value));
}

quint32 Numbers::toUint32(double value)
{
    if (!std::isfinite(value))
        return 0;
    // fmod keeps the sign and leaves less than 2^32 in size, which fits qint64. The last cast
    // wraps, so -1 gives 4294967295.
    return static_cast<quint32>(static_cast<qint64>(std::fmod(value, twoToThe32)));
}

std::optional<int> Numbers::exactInt(double value)
{
    const int whole = clampedInt(value);
    // The comparison rejects whatever clamping changed: 2.5 became 2, 3e9 became the largest int
    // and NaN became 0.
    return whole == value ? std::optional(whole) : std::nullopt;
}

int Numbers::clampedInt(double value, int lowest, int highest)
{
    return static_cast<int>(
        std::max<double>(lowest, std::min<double>(highest, std::isnan(value) ? 0 : value)));
}

double Numbers::roundHalfUp(double value)
{
    const double below = std::floor(value);
    // Adding 0.5 before the floor would be wrong just below a half, where the sum itself rounds up
    // to 1.
    return value - below >= 0.5 ? below + 1 : below;
}

double Numbers::roundToStep(double value, double step)
{
    return isUsableStep(step) ? roundToStepDecimals(roundHalfUp(value / step) * step, step) : value;
}

double Numbers::roundToStepDecimals(double value, double step)
{
    if (!isUsableStep(step) || !std::isfinite(value))
        return value;
    // 3 * 0.1 is 0.30000000000000004; printed with the one decimal of the step, it reads back as
    // 0.3.
    return QString::number(value, 'f', decimalsOf(step)).toDouble();
}

bool Numbers::same(double one, double other)
{
    return one == other || (std::isnan(one) && std::isnan(other));
}

bool Numbers::comesBefore(double one, double other)
{
    // NaN comes before nothing and two NaNs tie. A plain `<` would make NaN tie with every number,
    // which breaks the ordering std::sort requires.
    return !std::isnan(one) && (std::isnan(other) || one < other);
}
