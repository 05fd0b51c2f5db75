/*
 * These functions turn a device's value and configuration into what is shown: on or off, a number
 * split into parts, preset labels or a counter line. Readings and preset labels start from the
 * value rounded to the configured step, so that labels are looked up by clean numbers. A range
 * whose maximum lies below its minimum is legal and reverses the meaning of on.
 */
#include "Info/DeviceRules.h"

#include "Info/StateText.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace DeviceRules {

namespace {

constexpr int mostDecimals = 3;
/// Below this a number is written with an exponent.
constexpr double smallestPlainNumber = 1e-6;

bool hasValue(double value)
{
    return std::isfinite(value) && value != noCareVal;
}

/// Always with a decimal comma, so a locale that groups with commas gets points.
QString groupedNumber(double value, int decimals, QLocale locale)
{
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    // Anything that rounds to zero is printed as plain 0, or -0.04 with one decimal would show as
    // "-0".
    const bool isZero = std::abs(value) * std::pow(10, decimals) < 0.5;
    const QStringList parts = locale.toString(isZero ? 0 : value, 'f', decimals).split(locale.decimalPoint());
    // The points are put in only after the split, so they cannot be mistaken for the decimal
    // point.
    const QString whole = parts.value(0).replace(',', '.');
    QString fraction = parts.value(1);
    // Trailing zeros go, so 2.50 shows as "2,5". The digit is a string because in some scripts it
    // takes two UTF-16 units.
    while (fraction.endsWith(locale.zeroDigit()))
        fraction.chop(locale.zeroDigit().size());
    return fraction.isEmpty() ? whole : whole + ',' + fraction;
}

} // namespace

bool isActive(const QoDvConfig& config, double value, const QString& valueStr)
{
    return config.minValue != config.maxValue && value != config.minValue && !valueStr.startsWith(u"0;0;0");
}

bool isOn(const QoDvConfig& config, double value, const QString& valueStr)
{
    // In a reversed range, say maximum 0 and minimum 1, 0 is on and 1 is off. The negated
    // comparison makes NaN count as on.
    return config.maxValue < config.minValue ? !(value > config.maxValue) : isActive(config, value, valueStr);
}

bool isTextOn(const QoDvConfig& config, double value)
{
    // The empty text does no harm, since isOn does not look at it for a reversed range.
    if (config.maxValue < config.minValue)
        return isOn(config, value, {});
    return config.minValue != config.maxValue && config.presets.size() <= 2 && value > config.minValue;
}

QString shownUnit(const QoDvConfig& config)
{
    const QString& type = config.dvType;
    const bool isAddress = type == u"qodPopup" || type == u"qodMediaCat" || type == u"qodAnalogMusic";
    return isAddress ? QString() : config.qoDvState->uom;
}

QString fileName(const QString& path)
{
    // Section -1 is the last piece, or the whole text when the separator does not occur:
    // "media/a.png" gives "a.png".
    return path.section(path.lastIndexOf('/') > 0 ? u'/' : u'\\', -1);
}

Reading reading(const QoDvConfig& config, double value)
{
    if (!hasValue(value))
        return {};
    const double rounded = Numbers::roundToStep(value, config.step);
    const QString preset = StateText::presetLabel(config, rounded);
    // Outside the range only the label is given. In a reversed range that holds for every value.
    if (rounded > config.maxValue || rounded < config.minValue)
        return {.whole = preset};
    // Numbers::toText would write such a value with an exponent, which the split at the point
    // below cannot handle.
    const QString text = Numbers::toText(std::abs(rounded) < smallestPlainNumber ? 0 : rounded);
    // The decimals are cut, not rounded: 1.2346 gives "1" and "234".
    return {text.section('.', 0, 0), text.section('.', 1).left(mostDecimals), preset};
}

PresetWheel presetWheel(const QoDvConfig& config, double value)
{
    if (!hasValue(value))
        return {};
    const double rounded = Numbers::roundToStep(value, config.step);
    // Without a usable step the neighbours lie 1 away.
    const double step = std::isfinite(config.step) && config.step != 0 ? config.step : 1;
    const auto neighbour = [&](double offset) {
        // Cleaned before the lookup, because 0.2 + 0.1 is not exactly 0.3 and could miss its
        // label.
        return StateText::presetLabel(config, Numbers::roundToStepDecimals(rounded + offset, config.step));
    };
    // The order is next, present, previous.
    return {neighbour(step), StateText::presetLabel(config, rounded), neighbour(-step)};
}

double percentage(const QoDvConfig& config)
{
    const double percent =
        100 * (config.qoDvState->stateValue - config.minValue) / (config.maxValue - config.minValue);
    // An empty range divides by zero, and the infinity or NaN from that becomes NaN. The result is
    // not held within 0 to 100.
    return std::isfinite(percent) ? percent : Numbers::NaN;
}

QString counterText(const QoDvConfig& config, const QLocale& locale)
{
    const double value = config.qoDvState->stateValue;
    const QString unit = shownUnit(config);
    // Percentages return before the limit checks, and through Numbers::toText they keep a decimal
    // point: a third shows as "33.3% ".
    if (unit == u"%") {
        const double percent = percentage(config);
        return std::isnan(percent) ? QString() : Numbers::toText(Numbers::roundToStep(percent, 0.1)) + "% ";
    }
    if (value > config.maxValue)
        return "limite max";
    if (value < config.minValue)
        return "limite min";
    // Comes after the limits, so an infinite value beyond them still reads as a limit; NaN fails
    // both comparisons and ends here.
    if (!std::isfinite(value))
        return {};
    // Steps of 1 and 0.01 get 0 and 2 decimals, every other step gets 1.
    const int decimals = config.step == 1 ? 0 : config.step == 0.01 ? 2 : 1;
    return groupedNumber(value, decimals, locale) + ' ' + unit + ' ';
}

} // namespace DeviceRules
