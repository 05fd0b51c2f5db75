"""The house as the XML documents that a server would hand out."""

from itertools import count
from urllib.parse import quote_plus
from xml.etree import ElementTree

import house
from floors import ZONES

NO_VALUE = -32768
EVERY_CLIENT = 255
ICON_SIZE = 40
TEXT_WIDTHS = {30000: 160, 30001: 100}
TABS = {tab: (section, index) for section, (_, _, tabs) in house.SECTIONS.items()
        for index, tab in enumerate(tabs)}


def node(tag, content=(), /, **attributes):
    """An element holding either a list of elements or a value."""
    element = ElementTree.Element(tag, {name: str(value) for name, value in attributes.items()})
    if isinstance(content, (list, tuple)):
        element.extend(content)
    else:
        element.text = str(content)
    return element


def fields(**values):
    return [node(name, value) for name, value in values.items()]


def icon_box(device):
    width = TEXT_WIDTHS.get(device.kind.icon, ICON_SIZE)
    return device.x - width // 2, device.y - ICON_SIZE // 2, width, ICON_SIZE


def placements():
    """Zone id, tab, device and description of every icon and counter."""
    for zone_id, zone in enumerate(ZONES, 1):
        for tab, devices in house.DEVICES[zone.name].items():
            for device in devices:
                yield zone_id, tab, device, device.description or zone.room_at(device.x, device.y).name
    for tab, devices in house.COUNTERS.items():
        for device in devices:
            yield 1, tab, device, device.description or ""


BY_ID = {device.id: device for _, _, device, _ in placements()}


def numbered_placements(demo):
    """As `placements`, with each icon's number in the whole house, which the demo leaves gaps in."""
    for order, placement in enumerate(placements()):
        if not (demo and house.needs_server(placement[2].kind)):
            yield order, placement


def shown_tabs(demo):
    """Per section its tabs, without those that the demo leaves empty."""
    filled = {tab for _, (_, tab, _, _) in numbered_placements(demo)}
    return {section: (label, colour, [tab for tab in tabs if tab in filled])
            for section, (label, colour, tabs) in house.SECTIONS.items()}


def client_settings():
    return node("qoclient-settings", fields(defaultfunczone=0, defaultfuncsubzone=0, defaultgeozone=0,
                                            handcursorvisible="false", offline="false", security=0))


def ui_settings():
    cameras = [node("camera", id=index, desc=text, url=f"{house.CAMERAS}/{name}.jpg",
                    urlSmall=f"{house.CAMERAS}/{name}-small.jpg", opencode="")
               for index, (text, name) in enumerate(house.DOOR_CAMERAS)]
    locks = [node("lock", id=index, idDv=device, desc=text)
             for index, (text, device) in enumerate(house.DOOR_LOCKS)]
    return node("qoui-settings", [node("icosize", 100), node("doorscom", [
        node("sip", sipserver="127.0.0.1", sipint=101, psw=""),
        node("apartment", lot=1, building=1, apartment=1, name="Villa", desc="Villa degli Ulivi"),
        node("cameras", cameras), node("locks", locks)])])


def geo_map():
    return node("qogeo-map", [
        node("geozone", fields(label=zone.name, mapfile=zone.file, verticallevel=zone.level), id=zone_id)
        for zone_id, zone in enumerate(ZONES, 1)])


def function_map(demo):
    return node("qofunction-map", [
        node("function", fields(label=label, color=f"0x{colour:06X}") + [
            node("subfunctions", [node("subfunction", tab, id=TABS[tab][1]) for tab in tabs])],
             id=section)
        for section, (label, colour, tabs) in shown_tabs(demo).items()])


def device_list(demo):
    entries = []
    for order, (zone_id, tab, device, description) in numbered_placements(demo):
        kind = device.kind
        section, tab_id = TABS[tab]
        x, y = (0, 0) if tab in house.COUNTERS else icon_box(device)[:2]
        children = fields(dvlabel=device.label, description=description, id_icon=f"ico{kind.icon}", idkey=order,
                          type=kind.control, minvalue=kind.low, maxvalue=kind.high, step=kind.step,
                          locked=int(kind.locked))
        children += [
            node("geozone", fields(posx=x, posy=y, posz=order), id=zone_id),
            node("functzones", [node("function", [node("subfunction", id=tab_id)], id=section)]),
            node("state", fields(statetype=kind.state_type, statevalue=device.value, uom=kind.unit))]
        if kind.presets:
            children.append(node("presets", [node("preset", text, value=value) for value, text in kind.presets]))
        entries.append(node("device", children, id=device.id))
    return node("qodv-config-list", entries)


def state(device_id, value):
    return node("qodv-state", [node("device", fields(
        statetype=BY_ID[device_id].kind.state_type, statevalue=value, timefleeting=NO_VALUE, endvalue=NO_VALUE,
        speed=NO_VALUE), id=device_id)])


def scene_list():
    return node("qoscene-config-list", [
        node("scene", fields(
            id_device=scene.device, id_event=number, scenelabel=quote_plus(scene.label),
            description=scene.description, id_icon="ico10000", type="qodScene", readonly=int(scene.read_only),
            isghome=number % 2, isalexa=int(not scene.read_only), istelegram=0, isifttt=-1) + [
            node("clients", [node("client", id=EVERY_CLIENT)]),
            node("geozone", fields(posz=number)),
            node("actions", [node("action", [node("timer", delay), state(device, value)])
                             for delay, device, value in scene.actions])], id=number)
        for number, scene in enumerate(house.SCENES, 1)])


def schedule_list():
    thermostat = 24
    actions = [("2015;07;06", "23;50", 0, "0;1;1;1;0;0;0", 18.5), ("2015;07;27", "17;23", 1, "0;0;0;0;0;0;0", 21.5)]
    return node("qodv-schedule-list", fields(iddv=thermostat, locked=0, enabled=1) + [
        node("qoschedule", fields(label="new action", description="", date=date, time=time, isalldays=daily,
                                  weekly=weekdays, monthly=0, yearly=0) + [state(thermostat, value)], idpos=index)
        for index, (date, time, daily, weekdays, value) in enumerate(actions)])


def favourites():
    folder_ids = count(1)
    devices = BY_ID | {house.REMOVED_DEVICE.id: house.REMOVED_DEVICE}

    def tile(device, suffix):
        kind = device.kind
        return node("device" + suffix, fields(
            id=device.id, idkey=device.id, label=device.label, description=device.description or "",
            id_icon=f"ico{kind.icon}", type=kind.control, min=kind.low, max=kind.high, step=kind.step,
            locked=str(kind.locked).lower()) + [
            node("preset" + suffix, fields(value=value, text=text)) for value, text in kind.presets])

    def folder(source, tag, suffix):
        return node(tag, fields(id=next(folder_ids), label=source.label, id_icon=f"ico{source.icon}") + [
            folder(child, "subpreferito", "_lv2") if isinstance(child, house.Folder)
            else tile(devices[child], suffix) for child in source.children])

    return node("qo-preferiti", [node("settings", fields(level=3))] +
                [folder(source, "preferito", "") for source in house.FAVOURITES])


def write(folder, documents):
    for name, root in documents.items():
        ElementTree.indent(root)
        text = ElementTree.tostring(root, encoding="unicode")
        (folder / name).write_text(f'<?xml version="1.0" encoding="UTF-8"?>\n{text}\n', encoding="utf-8")


def write_all(folder):
    write(folder, {
        "client-settings.sc": client_settings(), "qoui-settings.c": ui_settings(), "qogeo-map.c": geo_map(),
        "qofunction-map.c": function_map(demo=True), "qodv-config-list.s": device_list(demo=True),
        "qoscene-config-list.s": scene_list(), "qodv-schedule-list.c": schedule_list(),
        "qo-preferiti.s": favourites(),
    })
    # The test server's house has what the demo leaves out.
    server = folder.parent / "tests" / "support" / "house"
    server.mkdir(exist_ok=True)
    write(server, {"qofunction-map.c": function_map(demo=False), "qodv-config-list.s": device_list(demo=False)})
