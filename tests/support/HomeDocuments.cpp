/*
 * Builds the server's XML as plain strings, from the inside out. Each public function turns its
 * structs into markup through one private writer per kind of node, and wraps the result in the
 * root element of that document. Leaf values go through `element`, which escapes them, while
 * `wrap` takes markup that is ready to insert. Nothing here keeps state, so the same fields give
 * the same text.
 */
#include "support/HomeDocuments.h"

#include <QLocale>

namespace Doc {
namespace {

constexpr int doesNotMatter = -32768;

// Fixed notation keeps exponents out of large numbers, and the shortest precision adds no idle
// zeros: 7 gives "7", 0.5 gives "0.5", and the default section colour 0x3E84CA gives "4097226".
QString text(double number)
{
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

// Inserts the markup unescaped, so free text must be escaped before it comes here.
QString wrap(const QString& name, const QString& markup)
{
    return '<' + name + '>' + markup + "</" + name + '>';
}

QString wrap(const QString& name, double id, const QString& markup)
{
    return '<' + name + " id=\"" + text(id) + "\">" + markup + "</" + name + '>';
}

// Joins what `write` returns for each item, in list order. An empty list gives an empty string, so
// the element around it is still written, without children.
template <typename Item, typename Write>
QString each(const QList<Item>& items, Write write)
{
    QString markup;
    for (const Item& item : items)
        markup += write(item);
    return markup;
}

// Writes all four switches whatever their values, negative ones included.
QString flags(const Cloud& cloud)
{
    return element("isghome", cloud.google) + element("isalexa", cloud.alexa) +
           element("istelegram", cloud.telegram) + element("isifttt", cloud.ifttt);
}

QString zone(const Zone& zone)
{
    return wrap("geozone", zone.id,
                element("label", zone.label) + element("mapfile", zone.mapFile) +
                    element("verticallevel", zone.level));
}

QString section(const Section& section)
{
    QString tabs;
    // A tab's id is its position, so {"Tutto", "Luci"} gets 0 and 1. These are the ids that
    // `Device::tabs` refers to.
    for (int id = 0; id < section.tabs.size(); ++id)
        tabs += wrap("subfunction", id, section.tabs[id].toHtmlEscaped());
    return wrap("function", section.id,
                element("label", section.label) + element("color", section.color) +
                    wrap("subfunctions", tabs));
}

QString device(const Device& device)
{
    const QString tabs = each(device.tabs, [](int id) { return wrap("subfunction", id, {}); });
    // The preset's value is an attribute here, so quotes must be escaped as well; `toHtmlEscaped`
    // does that, whereas `element` leaves them alone.
    const QString presets = each(device.presets, [](const auto& preset) -> QString {
        return "<preset value=\"" + preset.first.toHtmlEscaped() + "\">" + preset.second.toHtmlEscaped() +
               "</preset>";
    });
    const QString place = element("posx", device.x) + element("posy", device.y) + element("posz", device.z);
    const QString state = element("statetype", device.stateType) + element("statevalue", device.value) +
                          element("uom", device.uom);
    // The zone and the section are references by id: the position sits inside the zone's element,
    // and the tabs inside the section's. A bool passes through the number overload, so `locked`
    // becomes 1 or 0.
    return wrap("device", device.id,
                element("dvlabel", device.label) + element("description", device.description) +
                    element("id_icon", device.icon) + element("type", device.type) +
                    element("maxvalue", device.max) + element("minvalue", device.min) +
                    element("step", device.step) + element("locked", device.locked) +
                    wrap("geozone", device.zone, place) +
                    wrap("functzones", wrap("function", device.section, tabs)) + wrap("presets", presets) +
                    wrap("state", state) + device.extra);
}

QString scene(const Scene& scene)
{
    // The state is markup from `S` and must not be escaped again. An empty one leaves an action
    // with its timer alone.
    const QString actions = each(scene.actions, [](const SceneAction& action) {
        return wrap("action", element("timer", action.timer) + action.state);
    });
    return wrap("scene", scene.id,
                element("id_device", scene.device) + element("scenelabel", scene.label) +
                    element("description", scene.description) + element("readonly", scene.readOnly) +
                    flags(scene.cloud) + wrap("geozone", element("posz", scene.order)) +
                    wrap("actions", actions) + scene.extra);
}

template <typename Node>
QString heading(const Node& node)
{
    return element("id", node.id) + element("label", node.label) + element("id_icon", node.icon);
}

// Serves both levels of folder, which differ only in the element name passed in. Unlike in
// `device`, the id is a child element, presets have no common parent and hold two children each,
// and `locked` is spelt "true" or "false".
QString favourite(const QString& name, const Favourite& node)
{
    const QString presets = each(node.presets, [](const auto& preset) {
        return wrap("preset", element("value", preset.first) + element("text", preset.second));
    });
    return wrap(name, heading(node) + element("description", node.description) + element("type", node.type) +
                          element("min", node.min) + element("max", node.max) + element("step", node.step) +
                          element("locked", QString(node.locked ? "true" : "false")) + presets);
}

QString subFolder(const SubFolder& folder)
{
    return wrap("subpreferito", heading(folder) + each(folder.devices, [](const Favourite& node) {
                                    return favourite("device_lv2", node);
                                }));
}

// Writes the folder's own devices before its subfolders, whatever the order in which a client
// shows them.
QString folder(const Folder& folder)
{
    return wrap("preferito", heading(folder) + each(folder.devices, [](const Favourite& node) {
                                 return favourite("device", node);
                             }) + each(folder.folders, subFolder));
}

} // namespace

QString element(const QString& name, const QString& text)
{
    // The ampersand has to go first: were "<" replaced before it, the resulting "&lt;" would turn
    // into "&amp;lt;".
    return wrap(name, QString(text).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;"));
}

QString element(const QString& name, double number)
{
    return wrap(name, text(number));
}

// The device id is an attribute of the inner element, not of the root. The value is escaped by
// `element`, so it must be passed as plain text.
QString S(double id, int type, const QString& value)
{
    return wrap("qodv-state", wrap("device", id,
                                   element("statetype", type) + element("statevalue", value) +
                                       element("timefleeting", doesNotMatter) +
                                       element("endvalue", doesNotMatter) + element("speed", doesNotMatter)));
}

QString S(double id, int type, double value)
{
    return S(id, type, text(value));
}

QString zones(const QList<Zone>& zones)
{
    return wrap("qogeo-map", each(zones, zone));
}

QString sections(const QList<Section>& sections)
{
    return wrap("qofunction-map", each(sections, section));
}

QString devices(const QList<Device>& devices)
{
    return wrap("qodv-config-list", each(devices, device));
}

QString scenes(const QList<Scene>& scenes)
{
    return wrap("qoscene-config-list", each(scenes, scene));
}

// Writes the list's own fields first and then one entry per action, numbered from 0 by position.
// The entry's tag is assembled by hand because its attribute is `idpos`, where `wrap` writes `id`.
// For device 7, an action without a state gets `S(7, 0, 1)`.
QString schedules(const Schedules& list)
{
    QString markup =
        element("iddv", list.device) + element("locked", list.locked) + element("enabled", list.enabled);
    int position = 0;
    for (const Action& action : list.actions) {
        markup += "<qoschedule idpos=\"" + text(position++) + "\">" + element("label", action.label) +
                  element("description", action.description) + element("date", action.date) +
                  element("time", action.time) + element("isalldays", action.everyDay) +
                  element("weekly", action.weekly) + element("monthly", action.monthly) +
                  element("yearly", action.yearly) +
                  (action.state.isEmpty() ? S(list.device, 0, 1) : action.state) + "</qoschedule>";
    }
    return wrap("qodv-schedule-list", markup);
}

QString favourites(const QList<Folder>& folders)
{
    return wrap("qo-preferiti", each(folders, folder));
}

QString message(const Message& message)
{
    return wrap("qomsg", message.id,
                element("title", message.title) + element("msg", message.text) +
                    element("type", message.type) + element("date", message.date) +
                    element("time", message.time));
}

QString status(const Status& status)
{
    return wrap("kx-state-ask", element("serial", status.serial) + element("model", status.model) +
                                    element("version", status.version));
}

// These switches belong to the whole house, so the root has no id; for a scene or a device the
// root carries its id.
QString services(const Cloud& cloud)
{
    return wrap("services-iot-manage", flags(cloud));
}

QString sceneCloud(int scene, const Cloud& cloud)
{
    return wrap("qoscene-iot-manage", scene, flags(cloud));
}

QString deviceCloud(int device, const Cloud& cloud)
{
    return wrap("qodv-iot-manage", device, flags(cloud));
}

} // namespace Doc
