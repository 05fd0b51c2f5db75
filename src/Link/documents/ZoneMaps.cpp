/*
 * Turns the trees of two zone documents into tables keyed by entry id. Geo zones fill gaps with
 * defaults and always give a table. Function zones pass label and colour through one Required
 * shared by the whole document, and its complete() settles at the end whether the caller gets the
 * finished table or nothing.
 */
#include "Link/Documents.h"

namespace {

QString textOrBlank(const XmlNode& node)
{
    // An element without text gives a single space, not an empty string, so isEmpty() cannot
    // detect the gap.
    return node.hasText() ? node.text() : " ";
}

QoGeoZone readGeoZone(const XmlNode& entry)
{
    QoGeoZone zone{.idGeoZone = entry.id()};
    for (const XmlNode& field : entry.children) {
        // Elements with other names are skipped, and when a field occurs twice the later one wins.
        if (field.name == "label"sv)
            zone.geoLabel = textOrBlank(field);
        else if (field.name == "mapfile"sv)
            zone.mapFile = textOrBlank(field);
        else if (field.name == "verticallevel"sv)
            zone._z = field.numberOr(0);
    }
    return zone;
}

SparseTable<QoFuncSubZone> readTabs(const XmlNode& subfunctions)
{
    SparseTable<QoFuncSubZone> tabs;
    for (const XmlNode& tab : subfunctions.children) {
        if (tab.name == "subfunction"sv)
            tabs.set(tab.id(), {.idSubZone = tab.id(), .subZoneLabel = tab.text()});
    }
    return tabs;
}

QoFuncZone readFuncZone(const XmlNode& entry, Required& required)
{
    QoFuncZone zone{.idFuncZone = entry.id()};
    for (const XmlNode& field : entry.children) {
        if (field.name == "label"sv)
            zone.funcLabel = required.text(field);
        else if (field.name == "color"sv)
            zone.funcColor = Numbers::toUint32(required.number(field));
        else if (field.name == "subfunctions"sv)
            zone.subZones = readTabs(field);
    }
    return zone;
}

} // namespace

GeoZoneTable Documents::QoGeoMapParse(const XmlNode& root)
{
    GeoZoneTable zones;
    for (const XmlNode& entry : root.children)
        zones.set(entry.id(), readGeoZone(entry));
    return zones;
}

std::optional<FuncZoneTable> Documents::QoFunctionMapParse(const XmlNode& root)
{
    Required required;
    FuncZoneTable zones;
    for (const XmlNode& entry : root.children)
        zones.set(entry.id(), readFuncZone(entry, required));
    return required.complete(std::move(zones));
}
