#pragma once

#include "Info/QoDvState.h"

struct QoDvConfig;

/// The arithmetic behind every control's commands.
namespace DeviceValues {

/// As an up/down device reports it and takes it.
enum class Direction { None = 0, Up = 1, Down = 2 };

/// A push button: its minimum is its maximum.
bool isPulse(const QoDvConfig& config);
/// An analog type with only two values, which is operated as a switch.
bool isAnalogSwitch(const QoDvConfig& config);
/// 1 when the device gives none.
double stepOf(const QoDvConfig& config);

/// The other end of the range.
double toggled(const QoDvConfig& config, double value);
/// One step on, held at the end that it moves towards. A value that is no number counts as 0.
double stepped(const QoDvConfig& config, double value, Direction direction);
/// What a button asks of an up/down device: a stop while it reports anything, else that direction.
double driven(double value, Direction direction);
/// What a tap asks of a dimmer, whatever its range: 0 or 1.
double switched(double level);

/// The level's place from the minimum (0) to the maximum (1), not held within them; NaN without one.
double position(const QoDvConfig& config, double level);
/// As `position`, always from 0 to 1.
double fraction(const QoDvConfig& config, double level);
/// The whole level at that fraction of the range.
double levelAt(const QoDvConfig& config, double fraction);
/// Whether a slide has moved far enough to send. No number differs from every level.
bool differsByAStep(const QoDvConfig& config, double working, double level);

/// Without the error that sums of steps leave: 0.1 + 0.2 gives 0.3, but 21.57 stays.
double cleaned(const QoDvConfig& config, double value);

/// The live state, addressed to the configured device.
QoDvState workingState(const QoDvConfig& config);
/// `base` with that type and value, and the value as its text.
QoDvState command(QoDvState base, int stateType, double value);

} // namespace DeviceValues
