#pragma once

#include "Info/QoDvConfig.h"
#include "Link/XmlNode.h"

/// Presets, which the device list, the scene list and the favourites all carry.
namespace Presets {

/// A `presets` element; the values stay as the server wrote them.
inline std::vector<QoPreset> read(const XmlNode& list, Required& required)
{
    std::vector<QoPreset> presets;
    for (const XmlNode& preset : list.children) {
        if (preset.name == "preset"sv)
            presets.push_back(
                {required.text(preset), preset.attribute("value"), preset.numberAttribute("value")});
    }
    return presets;
}

/// Scenes and favourites know only numbers as values.
inline QoPreset numeric(const QString& label, double value)
{
    return {label, Numbers::toText(value), value};
}

} // namespace Presets
