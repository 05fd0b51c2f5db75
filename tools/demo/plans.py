"""Paints the plans, and checks that icons and names leave each other room."""

from itertools import combinations
from math import pi
from random import Random

import cairo

import furniture
import house
from documents import TEXT_WIDTHS, icon_box
from floors import HEIGHT, OUTLINE, WIDTH, ZONES
from paint import box, canvas, disc, finish, line, saved, text, text_width

BACKDROP, OUTER_WALL, INNER_WALL, ROOM_NAME = 0x0F151F, 0x687B9B, 0x4A5A76, 0x8290A8
OUTER, INNER = 8, 4
JOINT = (0x93A0B5, 0.06)
# colour, and the width and height of a board or tile
FLOORS = {"wood": (0x1A2230, 96, 14), "tiles": (0x18232F, 28, 28), "stone": (0x1C2432, 56, 56),
          "deck": (0x20252E, 400, 9), "soil": (0x1C2126, 0, 0), "lawn": (0x142423, 0, 0)}
NAME_STYLE = {"size": 11, "face": "Inter Medium", "spacing": 1.4}


def rectangle(left, top, right, bottom):
    return left, top, right - left, bottom - top


def paint_floor(c, room):
    colour, length, breadth = FLOORS[room.floor]
    left, top, right, bottom = room.box
    random = Random(room.name)
    with saved(c):
        c.rectangle(*rectangle(*room.box))
        c.clip()
        box(c, *rectangle(*room.box), 0, colour)
        if room.floor == "lawn":
            for _ in range(2600):
                x, y = random.uniform(left, right), random.uniform(top, bottom)
                line(c, [(x, y), (x + random.uniform(-1.5, 1.5), y - 4)], (furniture.LEAF_EDGE, 0.22))
        if not length:
            return
        for y in range(top, bottom, breadth):
            shift = random.randrange(length) if length != breadth else 0
            for x in range(left - shift, right, length):
                box(c, x, y, length, breadth, 0, (0x93A0B5, random.uniform(0, 0.025)))
                line(c, [(x + 0.5, y + breadth), (x + 0.5, y + 0.5), (x + length, y + 0.5)], JOINT)


def paint_thing(c, draw, x, y, w, h, back="N"):
    quarter = "NESW".index(back)
    with saved(c):
        c.translate(x + w / 2, y + h / 2)
        c.rotate(quarter * pi / 2)
        if quarter % 2:
            w, h = h, w
        c.translate(-w / 2, -h / 2)
        draw(c, w, h)


def along(c, opening):
    """Makes the opening run along x from the origin."""
    c.translate(opening.x, opening.y)
    if opening.axis == "v":
        c.rotate(pi / 2)
        c.scale(1, -1)


def paint_walls(c, zone):
    with saved(c):
        # The walls are painted through a stencil with a hole for each opening.
        for opening in zone.openings:
            c.rectangle(0, 0, WIDTH, HEIGHT)
            with saved(c):
                along(c, opening)
                c.rectangle(0, -12, opening.length, 24)
            c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
            c.clip()
        if zone.outdoors:
            paint_hedge(c)
            return
        for room in zone.rooms:
            box(c, *rectangle(*room.box), 0, None, (0x000000, 0.12), 12)
        for room in zone.rooms:
            box(c, *rectangle(*room.box), 0, None, INNER_WALL, INNER)
        box(c, *rectangle(*OUTLINE), 0, None, OUTER_WALL, OUTER)


def paint_hedge(c):
    left, top, right, bottom = OUTLINE
    random = Random(0)
    spots = [(x, y) for x in range(left, right + 1, 9) for y in (top, bottom)]
    spots += [(x, y) for y in range(top, bottom + 1, 9) for x in (left, right)]
    for x, y in spots:
        disc(c, x, y, random.uniform(7, 9), furniture.LEAF, (furniture.LEAF_EDGE, 0.6))
    for x, y in spots:
        disc(c, x + random.uniform(-2, 2), y + random.uniform(-2, 2), random.uniform(3, 5), furniture.LEAF_LIGHT)


def paint_opening(c, opening):
    length = opening.length
    with saved(c):
        along(c, opening)
        if opening.kind == "window":
            box(c, 0, -OUTER / 2, length, OUTER, 0, 0x1E3249, OUTER_WALL)
            box(c, 1, -1, length - 2, 2, 0, furniture.GLASS)
            box(c, length // 2 - 1, -OUTER / 2, 2, OUTER, 0, OUTER_WALL)
        elif opening.kind == "door":
            c.scale(1, opening.swing)
            c.move_to(0, 0)
            c.arc(0, 0, length, 0, pi / 2)
            finish(c, (OUTER_WALL, 0.07))
            c.set_dash([3, 3])
            c.arc(0, 0, length, 0, pi / 2)
            finish(c, None, (OUTER_WALL, 0.6))
            box(c, 0, 0, 2, length, 0, OUTER_WALL)
        elif opening.kind in ("railing", "shutter"):
            line(c, [(0, 0), (length, 0)], OUTER_WALL, 2)
            bars = length // (22 if opening.kind == "railing" else 8)
            for i in range(bars + 1):
                box(c, round(i * (length - 3) / bars), -3, 3, 6, 1, OUTER_WALL)


def paint_plan(zone):
    c = canvas(WIDTH, HEIGHT)
    box(c, 0, 0, WIDTH, HEIGHT, 0, BACKDROP)
    for room in reversed(zone.rooms):
        paint_floor(c, room)
    for thing in zone.things:
        paint_thing(c, *thing)
    paint_walls(c, zone)
    for opening in zone.openings:
        paint_opening(c, opening)
    for room in zone.rooms:
        text(c, *room.label_at(), room.name.upper(), colour=ROOM_NAME, **NAME_STYLE)
    return c


def footprint(c, device):
    """The icon with its name beneath, and a margin."""
    _, y, w, h = icon_box(device)
    half = max(w, text_width(c, device.label, 12, "Inter Medium")) / 2 + 3
    return device.x - half, y - 3, device.x + half, y + h + 20


def check_room_for_icons(zone):
    c = canvas(1, 1)
    names = []
    for room in zone.rooms:
        x, y = room.label_at()
        names.append((room.name, (x, y - 10, x + text_width(c, room.name.upper(), **NAME_STYLE), y + 2)))
    problems = []
    for tab, devices in house.DEVICES[zone.name].items():
        icons = [(device.label, footprint(c, device)) for device in devices]
        for (one, a), (other, b) in combinations(icons + names, 2):
            if a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]:
                problems.append(f"{zone.name}, {tab}: {one} overlaps {other}")
        for device, (label, a) in zip(devices, icons):
            b = OUTLINE if zone.outdoors else zone.room_at(device.x, device.y).box
            if a[0] < b[0] or a[1] < b[1] or a[2] > b[2] or a[3] > b[3]:
                problems.append(f"{zone.name}, {tab}: {label} crosses a wall")
    return problems


def write_all(folder):
    problems = [problem for zone in ZONES for problem in check_room_for_icons(zone)]
    if problems:
        raise SystemExit("\n".join(problems))
    for zone in ZONES:
        paint_plan(zone).get_target().write_to_png(str(folder / zone.file))


def write_previews(folder):
    """One picture for each zone and tab, with a stand-in for every icon."""
    for zone in ZONES:
        for tab, devices in house.DEVICES[zone.name].items():
            c = paint_plan(zone)
            for device in devices:
                radius = 8 if device.kind.icon in TEXT_WIDTHS else 20
                box(c, *icon_box(device), radius, 0xFF9900 if device.value else 0x1A2230, 0x93A0B5)
                text(c, device.x, device.y + 35, device.label, 12, 0xEEF2F8, "Inter Medium", 0.5)
            c.get_target().write_to_png(str(folder / f"{zone.name} - {tab}.png"))
