#pragma once

#include "Info/QoDvConfig.h"

#include <optional>

/// A device's value in words.
namespace StateText {

/// By number or by text. A preset without a value matches nothing.
bool matches(const QoPreset& preset, double value, const QString& text);

/// The label of the first preset that matches, else nothing. A colour device gives "Off", "On" or
/// "R: 255 G: 128 B: 0" instead.
QString presetLabel(const QoDvConfig& device, double value, const QString& text = {});

/// "ON" or "OFF" for a number of a device of two values, as the detail view's and a scene's actions read;
/// else nothing.
std::optional<QString> onOff(const QoDvConfig& device, const QoDvState& state);

/// In a row of the schedules overview, where a preset's label carries the unit too and an on/off action
/// reads as its bare value.
QString forOverview(const QoDvConfig& device, const QoDvState& state);
/// In a row of a scene's actions, where a two-valued device reads "ON" or "OFF".
QString forScene(const QoDvConfig& device, const QoDvState& state);

} // namespace StateText
