#include "Info/QoSettings.h"
#include "Link/Documents.h"
#include "Link/documents/CloudServices.h"
#include "Link/documents/DeviceState.h"
#include "Link/documents/Presets.h"

#include <algorithm>

namespace {

QoDvGeoZone readPlacement(const XmlNode& geozone, Required& required)
{
    QoDvGeoZone place{.idGeoZone = geozone.id()};
    for (const XmlNode& field : geozone.children) {
        if (field.name == "posx"sv)
            place.xPos = required.number(field);
        else if (field.name == "posy"sv)
            place.yPos = required.number(field);
        else if (field.name == "posz"sv)
            place.zPos = required.number(field);
        else if (field.name == "geosubzone"sv)
            place.idGeoSubZone = field.id();
    }
    return place;
}

void addMemberships(QoDvConfig& config, const XmlNode& functzones)
{
    for (const XmlNode& function : functzones.children) {
        if (function.name != "function"sv)
            continue;
        QoDvFuncZone membership{.nIdFuncZone = function.id()};
        for (const XmlNode& tab : function.children)
            membership.subZones.set(tab.id(), tab.attribute("id"));
        config.dvFuncZones.push_back(std::move(membership));
    }
}

void readStartingState(QoDvConfig& config, const XmlNode& element, Required& required)
{
    QoDvState state{.idDv = config.idDv};
    for (const XmlNode& field : element.children) {
        if (field.name == "statetype"sv) {
            config.defaultStateType = state.stateType = required.number(field);
        } else if (field.name == "statevalue"sv) {
            config.defaultStateValue = state.stateValueStr = required.text(field);
            state.stateValue = DeviceState::valueOf(field.characters);
        } else if (field.name == "uom"sv) {
            state.uom = field.text();
        }
    }
    *config.qoDvState = std::move(state);
}

void readField(QoDvConfig& config, const XmlNode& field, Required& required)
{
    if (field.name == "dvlabel"sv)
        config.shortLabel = field.text();
    else if (field.name == "description"sv)
        config.description = field.text();
    else if (field.name == "id_icon"sv)
        config.idIcon = required.text(field);
    else if (field.name == "idkey"sv)
        config.idKey = required.number(field);
    else if (field.name == "type"sv)
        config.dvType = required.text(field);
    else if (field.name == "maxvalue"sv)
        config.maxValue = required.number(field);
    else if (field.name == "minvalue"sv)
        config.minValue = required.number(field);
    else if (field.name == "step"sv)
        config.step = required.number(field);
    else if (field.name == "locked"sv)
        config.isLocked = required.characters(field) != u"0";
    else if (field.name == "geozone"sv)
        config.dvGeoZone = readPlacement(field, required);
    else if (field.name == "presets"sv)
        config.presets = Presets::read(field, required);
    else if (field.name == "functzones"sv)
        addMemberships(config, field);
    else if (field.name == "state"sv)
        readStartingState(config, field, required);
    else
        CloudServices::readFlag(config, field, required);
}

} // namespace

CameraTable Documents::camerasOf(const DeviceTable& devices)
{
    CameraTable cameras;
    for (const auto& [id, icons] : devices) {
        const auto camera = std::find_if(icons.begin(), icons.end(),
                                         [](const auto& config) { return config->dvType == u"qodPopup"; });
        if (camera != icons.end())
            cameras.set(id, *camera);
    }
    return cameras;
}

std::optional<DeviceTable> Documents::QoDvConfigParse(const XmlNode& root)
{
    Required required;
    DeviceTable devices;
    for (const XmlNode& entry : root.children) {
        auto config = std::make_shared<QoDvConfig>();
        config->idDv = entry.id();
        for (const XmlNode& field : entry.children)
            readField(*config, field, required);
        if (auto* icons = devices.slot(config->idDv))
            icons->push_back(std::move(config));
    }
    if (required.isMissing())
        return std::nullopt;
    return devices;
}
