#pragma once

#include "Info/QoDvConfig.h"

class QLocale;

/// How a device's value reads, wherever it is shown.
namespace DeviceRules {

/// Anything but the minimum and black is on. A push button (minimum = maximum) never is.
bool isActive(const QoDvConfig& config, double value, const QString& valueStr);
/// As `isActive`, but a range given upside down is on at its maximum.
bool isOn(const QoDvConfig& config, double value, const QString& valueStr);
/// A text device with more than two presets is a chooser, and never on.
bool isTextOn(const QoDvConfig& config, double value);

/// Empty for devices whose unit text is an address or a file name.
QString shownUnit(const QoDvConfig& config);
/// The last piece of a path written with either kind of slash.
QString fileName(const QString& path);

struct Reading {
    /// The digits before the point; out of range, the preset's label instead.
    QString whole;
    /// At most three digits, without the point.
    QString decimals;
    QString preset;

    friend bool operator==(const Reading&, const Reading&) = default;
};
/// The value rounded to the device's step; all empty for no value.
Reading reading(const QoDvConfig& config, double value);

struct PresetWheel {
    QString above;
    QString current;
    QString below;
};
/// The labels at the value and one step either side.
PresetWheel presetWheel(const QoDvConfig& config, double value);

/// The live value's place in the range, not clamped; NaN when there is none.
double percentage(const QoDvConfig& config);
/// What an energy counter shows for the live value.
QString counterText(const QoDvConfig& config, const QLocale& locale);

} // namespace DeviceRules
