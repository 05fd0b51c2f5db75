/*
 * Holds stateless helpers that turn a device's configured range and a level into new values, and
 * values into states to send. position is the base of fraction, levelAt leads back from a fraction
 * to a level, and command packs the result.
 */
#include "QoDevices/controls/util/DeviceValues.h"

#include "Core/Numbers.h"
#include "Info/QoDvConfig.h"

#include <algorithm>
#include <cmath>

namespace DeviceValues {

bool isPulse(const QoDvConfig& config)
{
    return config.minValue == config.maxValue;
}

bool isAnalogSwitch(const QoDvConfig& config)
{
    // For example a range of 0 to 1 with step 1, or 20 to 21 with step 1.
    return config.dvType.startsWith("qodAnalog") && config.maxValue == config.minValue + config.step;
}

double stepOf(const QoDvConfig& config)
{
    return std::isnan(config.step) ? 1 : config.step;
}

double toggled(const QoDvConfig& config, double value)
{
    // A range may run backwards: from minimum 10 to maximum 0, a value of 10 gives 0 and a value
    // of 0 gives 10.
    if (config.maxValue < config.minValue)
        return value > config.maxValue ? config.maxValue : config.minValue;
    return value > config.minValue ? config.minValue : config.maxValue;
}

double stepped(const QoDvConfig& config, double value, Direction direction)
{
    const double from = std::isnan(value) ? 0 : value;
    if (direction == Direction::Up)
        return std::min(from + stepOf(config), config.maxValue);
    if (direction == Direction::Down)
        return std::max(from - stepOf(config), config.minValue);
    return from;
}

double driven(double value, Direction direction)
{
    // With Up, a reported 0 gives 1, while a reported 1 or 2 gives 0.
    return static_cast<int>(value == 0 ? direction : Direction::None);
}

double switched(double level)
{
    return level > 0 ? 0 : 1;
}

double position(const QoDvConfig& config, double level)
{
    // From 10 to 30, level 15 gives 0.25 and level 40 gives 1.5. The pulse test avoids dividing by
    // zero.
    return isPulse(config) ? Numbers::NaN : (level - config.minValue) / (config.maxValue - config.minValue);
}

double fraction(const QoDvConfig& config, double level)
{
    const double place = position(config, level);
    // NaN fails this comparison too, so a push button or an unknown level counts as 0.
    return place > 0 ? std::min(place, 1.0) : 0;
}

double levelAt(const QoDvConfig& config, double fraction)
{
    return std::round((config.maxValue - config.minValue) * fraction + config.minValue);
}

bool differsByAStep(const QoDvConfig& config, double working, double level)
{
    return std::isnan(working) || std::abs(working - level) >= stepOf(config);
}

double cleaned(const QoDvConfig& config, double value)
{
    constexpr double largestError = 1e-9;
    const double rounded = Numbers::roundToStepDecimals(value, config.step);
    // Only a tiny difference is taken as a summing error; a value that really has more decimals
    // than the step is returned unchanged.
    return std::abs(rounded - value) < largestError ? rounded : value;
}

QoDvState workingState(const QoDvConfig& config)
{
    QoDvState state = config.qoDvState->copyTo();
    // A device listed without a state has a record that names device 0.
    state.idDv = config.idDv;
    return state;
}

QoDvState command(QoDvState base, int stateType, double value)
{
    base.stateType = stateType;
    base.stateValue = value;
    base.stateValueStr = Numbers::toText(value);
    return base;
}

} // namespace DeviceValues
