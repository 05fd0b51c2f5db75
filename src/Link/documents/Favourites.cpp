#include "Info/QoSettings.h"
#include "Link/Documents.h"
#include "Link/documents/Presets.h"

#include <cmath>

namespace {

constexpr int defaultLevel = 3;

/// Here a word counts like an empty element.
double numberOr(const XmlNode& field, double fallback)
{
    const double value = field.numberOr(fallback);
    return std::isnan(value) ? fallback : value;
}

/// The fields that folders and devices share.
void readTileField(QoPreferito& node, const XmlNode& field)
{
    if (field.name == "id"sv)
        node.idDv = numberOr(field, -1);
    else if (field.name == "label"sv)
        node.shortLabel = field.text();
    else if (field.name == "id_icon"sv)
        node.idIcon = field.text();
}

void addPreset(QoPreferito& node, const XmlNode& preset, Required& required)
{
    std::optional<double> value;
    std::optional<QString> label;
    for (const XmlNode& field : preset.children) {
        if (field.name == "value"sv)
            value = required.number(field);
        else if (field.name == "text"sv)
            label = required.text(field);
    }
    if (value && label)
        node.presets.push_back(Presets::numeric(*label, std::isnan(*value) ? 0 : *value));
}

std::shared_ptr<QoPreferito> QoPreferitoDeviceParse(const XmlNode& element, Required& required)
{
    auto node = std::make_shared<QoPreferito>();
    node->isFolderOrDevice = QoPreferito::FOGLIA;
    for (const XmlNode& field : element.children) {
        if (field.name == "idkey"sv)
            node->idKey = numberOr(field, -1);
        else if (field.name == "max"sv)
            node->maxValue = numberOr(field, 1);
        else if (field.name == "min"sv)
            node->minValue = numberOr(field, 0);
        else if (field.name == "step"sv)
            node->step = numberOr(field, 1);
        else if (field.name == "locked"sv)
            node->isLocked = field.hasText() && field.characters != u"false";
        else if (field.name == "description"sv)
            node->description = field.text();
        else if (field.name == "type"sv)
            node->dvType = field.text();
        else if (field.name == "preset"sv || field.name == "preset_lv2"sv)
            addPreset(*node, field, required);
        else
            readTileField(*node, field);
    }
    return node;
}

enum class Depth { Folder, SubFolder };

std::shared_ptr<QoPreferito> readFolder(const XmlNode& element, Depth depth, Required& required)
{
    const std::string_view deviceName = depth == Depth::Folder ? "device" : "device_lv2";
    auto folder = std::make_shared<QoPreferito>();
    for (const XmlNode& field : element.children) {
        if (field.name == deviceName)
            folder->children.push_back(QoPreferitoDeviceParse(field, required));
        else if (field.name == "subpreferito"sv && depth == Depth::Folder)
            folder->children.push_back(readFolder(field, Depth::SubFolder, required));
        else
            readTileField(*folder, field);
    }
    return folder;
}

void applyLevel(const XmlNode& settings, Required& required)
{
    const XmlNode* field = required.child(settings, 0);
    const double level = field ? required.number(*field) : 0;
    if (!required.isMissing())
        qoSettings().preferitiLevel = std::isnan(level) ? defaultLevel : Numbers::toInt32(level);
}

} // namespace

std::optional<PreferitiList> Documents::QoPreferitiParse(const XmlNode& root)
{
    Required required;
    PreferitiList folders;
    for (const XmlNode& entry : root.children) {
        if (entry.name == "settings"sv)
            applyLevel(entry, required);
        else
            folders.push_back(readFolder(entry, Depth::Folder, required));
    }
    return required.complete(std::move(folders));
}
