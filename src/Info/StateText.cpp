/*
 * Chooses the words for a device's value. `presetLabel` is tried first by both row texts; they
 * differ in what follows it, since the overview adds the unit to a label and the scene tries
 * `onOff` before the plain number. Colour devices leave early with their own text, which may be
 * empty.
 */
#include "Info/StateText.h"

#include "Info/DeviceRules.h"

#include <QStringList>

namespace {

bool isColourDevice(const QoDvConfig& device)
{
    return device.dvType == "qodAnalogRGB";
}

QString colourText(double value, const QString& text)
{
    // The number wins over the text: 0 with "255;128;0" still reads "Off".
    if (value == 0)
        return "Off";
    if (text == "1")
        return "On";
    const QStringList parts = text.split(';');
    // Fewer than three parts are shown as they came; parts after the third are ignored.
    return parts.size() < 3 ? text : "R: " + parts[0] + " G: " + parts[1] + " B: " + parts[2];
}

QString withUnit(const QoDvConfig& device, const QString& text)
{
    const QString unit = DeviceRules::shownUnit(device);
    return unit.isEmpty() ? text : text + ' ' + unit;
}

QString plainValue(const QoDvConfig& device, const QoDvState& state)
{
    return state.hasNumber() ? withUnit(device, Numbers::toText(state.stateValue)) : state.stateValueStr;
}

} // namespace

std::optional<QString> StateText::onOff(const QoDvConfig& device, const QoDvState& state)
{
    // Two values means a range of exactly one step: 0 to 1 by 1 qualifies, 0 to 100 by 1 does not.
    if (!state.hasNumber() || device.maxValue - device.minValue != device.step)
        return std::nullopt;
    // Any number other than the minimum reads "ON".
    return state.stateValue == device.minValue ? "OFF" : "ON";
}

bool StateText::matches(const QoPreset& preset, double value, const QString& text)
{
    // NaN equals nothing, so a preset without a number can match by text only. The empty check
    // stops it from matching a state that has no text.
    return preset.number == value || (!preset.value.isEmpty() && preset.value == text);
}

QString StateText::presetLabel(const QoDvConfig& device, double value, const QString& text)
{
    if (isColourDevice(device))
        return colourText(value, text);
    for (const QoPreset& preset : device.presets) {
        if (matches(preset, value, text))
            return preset.label;
    }
    return {};
}

QString StateText::forOverview(const QoDvConfig& device, const QoDvState& state)
{
    const QString label = presetLabel(device, state.stateValue, state.stateValueStr);
    if (isColourDevice(device))
        return label;
    return label.isEmpty() ? plainValue(device, state) : withUnit(device, label);
}

QString StateText::forScene(const QoDvConfig& device, const QoDvState& state)
{
    const QString label = presetLabel(device, state.stateValue, state.stateValueStr);
    if (!label.isEmpty() || isColourDevice(device))
        return label;
    return StateText::onOff(device, state).value_or(plainValue(device, state));
}
