"""Furniture and planting from above. Each is drawn into w x h from the origin, its back at the top.

The tones stay close to the floor's, because the device icons must stand out on top of them."""

from math import cos, pi, sin
from random import Random

from paint import box, disc, finish, gradient, line, polygon, saved

BODY, SOFT, DARK, EDGE = 0x232E41, 0x2B384F, 0x161E2B, 0x3A4963
FAINT, SHADOW = (EDGE, 0.55), (0x000000, 0.22)
WATER, GLASS = 0x1C3A55, 0x7DB4EA
LEAF, LEAF_LIGHT, LEAF_EDGE = 0x1F3D38, 0x284C42, 0x35604F


def body(c, x, y, w, h, radius=3, fill=BODY):
    box(c, x - 1.5, y - 1.5, w + 3, h + 3, radius + 1.5, SHADOW)
    box(c, x, y, w, h, radius, fill, EDGE)


def counter(c, w, h):
    body(c, 0, 0, w, h, 2)


def table(c, w, h):
    body(c, 0, 0, w, h, 9)
    box(c, 5, 5, w - 10, h - 10, 5, None, FAINT)


def rug(c, w, h):
    box(c, 0, 0, w, h, 5, (0x3A4963, 0.2))
    box(c, 6, 6, w - 12, h - 12, 2, None, (EDGE, 0.4))


def round_rug(c, w, h):
    disc(c, w / 2, h / 2, w / 2, (0x3A4963, 0.2))
    for inset in (7, 22):
        disc(c, w / 2, h / 2, w / 2 - inset, None, (EDGE, 0.4))


def sofa(c, w, h):
    body(c, 0, 0, w, h, 9)
    seats = max(1, round((w - 20) / 44))
    seat = (w - 20) / seats
    for i in range(seats):
        box(c, 10 + i * seat, 13, seat, h - 14, 5, SOFT, EDGE)
        box(c, 12 + i * seat, 6, seat - 4, 11, 5, SOFT, EDGE)


def chair(c, x, y, angle):
    with saved(c):
        c.translate(x, y)
        c.rotate(angle)
        box(c, -12, -11, 24, 22, 6, SOFT, EDGE)
        box(c, -12, -13, 24, 6, 3, BODY, EDGE)


def dining(c, w, h):
    places = [h * (i + 1) / 4 + (i - 1) * 6 for i in range(3)]
    for y in places:
        chair(c, 13, y, -pi / 2)
        chair(c, w - 13, y, pi / 2)
    body(c, 17, 0, w - 34, h, 7)
    for y in places:
        for x in (28, w - 28):
            disc(c, x, y, 6, None, FAINT)


def bistro(c, w, h):
    chair(c, 13, h / 2, -pi / 2)
    chair(c, w - 13, h / 2, pi / 2)
    disc(c, w / 2, h / 2, 23, BODY, EDGE)


def desk(c, w, h):
    chair(c, w / 2, h - 15, pi)
    body(c, 0, 0, w, h - 26)
    box(c, w / 2 - 20, 7, 40, 5, 2, DARK, EDGE)
    box(c, w / 2 - 14, 19, 28, 10, 2, SOFT, FAINT)
    disc(c, w - 13, 13, 6, None, EDGE)


def tv_unit(c, w, h):
    body(c, 0, 0, w, h)
    box(c, w * 0.15, h / 2 - 3, w * 0.7, 5, 2, DARK, (GLASS, 0.35))


def shelves(c, w, h):
    body(c, 0, 0, w, h, 1)
    random = Random(w)
    for x in range(4, int(w) - 5, 5):
        if random.random() < 0.8:
            box(c, x, 3, 3, h - random.randint(6, 10), 0, (EDGE, random.uniform(0.5, 1)))


def wardrobe(c, w, h):
    body(c, 0, 0, w, h, 1)
    doors = max(1, round(w / 38))
    for i in range(doors):
        box(c, i * w / doors, 0, w / doors, h, 1, None, FAINT)
        box(c, (i + 0.5) * w / doors - 5, h - 6, 10, 2, 1, EDGE)


def bed(c, w, h):
    body(c, 0, 0, w, h, 6)
    pillows = 2 if w > 90 else 1
    for i in range(pillows):
        box(c, 8 + i * (w - 12) / pillows, 10, (w - 12) / pillows - 4, 22, 7, SOFT, EDGE)
    box(c, 0, 40, w, h - 40, 6, SOFT, EDGE)
    box(c, 0, 40, w, 14, 4, 0x313F58, EDGE)
    box(c, 0, h - 34, w, 20, 0, (EDGE, 0.5))


def bedside(c, w, h):
    body(c, 0, 0, w, h, 4)
    disc(c, w / 2, h / 2, 7, SOFT, EDGE)


def sink(c, w, h):
    for x in (0, w / 2 + 1):
        box(c, x, 3, w / 2 - 1, h - 3, 5, DARK, EDGE)
    line(c, [(w / 2, -1), (w / 2, 10)], 0x5A6C8C, 2)


def hob(c, w, h):
    box(c, 0, 0, w, h, 3, DARK, EDGE)
    for x, y, radius in ((0.25, 0.3, 4), (0.25, 0.72, 3), (0.72, 0.5, 8)):
        disc(c, x * w, y * h, radius, None, EDGE, 1.5)


def island(c, w, h):
    for i in range(3):
        disc(c, w * (i + 0.7) / 3.4, h - 12, 11, SOFT, EDGE)
    body(c, 0, 0, w, h - 18, 5)


def basin(c, w, h):
    body(c, 0, 0, w, h)
    bowls = 2 if w > 90 else 1
    for i in range(bowls):
        x = w * (i + 0.5) / bowls
        box(c, x - 17, 7, 34, h - 11, 10, (WATER, 0.6), EDGE)
        line(c, [(x, 3), (x, 12)], 0x5A6C8C, 2)


def toilet(c, w, h):
    body(c, 2, 4, w - 4, h - 4, 12)
    box(c, 6, 13, w - 12, h - 18, 8, DARK, FAINT)
    box(c, 0, 0, w, 10, 3, SOFT, EDGE)


def shower(c, w, h):
    box(c, 0, 0, w, h, 3, (WATER, 0.45), (GLASS, 0.4))
    line(c, [(4, 4), (w - 4, h - 4)], FAINT)
    line(c, [(w - 4, 4), (4, h - 4)], FAINT)
    disc(c, w / 2, h / 2, 4, DARK, EDGE)


def bath(c, w, h):
    body(c, 0, 0, w, h, 6)
    box(c, 6, 6, w - 12, h - 12, 20, (WATER, 0.8), EDGE)
    disc(c, 22, h / 2, 3, DARK, EDGE)


def washer(c, w, h):
    body(c, 0, 0, w, h, 4)
    disc(c, w / 2, h / 2, 13, DARK, EDGE)
    disc(c, w / 2, h / 2, 8, (WATER, 0.7))


def barrel(c, w, h):
    disc(c, w / 2, h / 2, w / 2, BODY, EDGE)
    disc(c, w / 2, h / 2, w / 2 - 4, SOFT, FAINT)
    disc(c, w / 2, h / 2, 2.5, DARK)


def wine_rack(c, w, h):
    body(c, 0, 0, w, h, 1, DARK)
    for i, x in enumerate(range(5, int(w) - 8, 10)):
        colour = 0x4A3044 if i % 4 else LEAF_LIGHT
        box(c, x, 3, 7, h - 13, 2.5, colour)
        box(c, x + 2, h - 11, 3, 8, 1, colour)


def billiards(c, w, h):
    body(c, 0, 0, w, h, 9)
    box(c, 8, 8, w - 16, h - 16, 3, LEAF, FAINT)
    for x in (10, w / 2, w - 10):
        for y in (10, h - 10):
            disc(c, x, y, 4.5, DARK)
    for x, y, colour in ((0.2, 0.5, 0x93A0B5), (0.76, 0.36, 0x8A4A48), (0.82, 0.6, 0x8F7A45)):
        disc(c, x * w, y * h, 3, colour)


def stairs(c, w, h):
    box(c, 0, 0, w, h, 0, gradient(0, h, BODY, 0x303E57), EDGE)
    for y in range(14, int(h), 14):
        line(c, [(0, y + 0.5), (w, y + 0.5)], EDGE)
    line(c, [(w / 2, 8), (w / 2, h - 12)], 0x5A6C8C)
    line(c, [(w / 2 - 5, h - 20), (w / 2, h - 12), (w / 2 + 5, h - 20)], 0x5A6C8C)


def car(c, w, h):
    box(c, -2, 72, w + 4, 8, 4, BODY, EDGE)
    body(c, 6, 0, w - 12, h, 32, SOFT)
    box(c, 16, 58, w - 32, h - 84, 22, DARK, FAINT)
    box(c, 22, 92, w - 44, 88, 9, SOFT, EDGE)
    box(c, 31, 102, w - 62, 34, 5, BODY, FAINT)
    for side in (-1, 1):
        line(c, [(w / 2 + side * 22, 6), (w / 2 + side * 38, 15)], (GLASS, 0.45), 3)
        line(c, [(w / 2 + side * 20, 18), (w / 2 + side * 27, 52)], FAINT)
        line(c, [(w / 2 + side * 22, h - 5), (w / 2 + side * 37, h - 13)], (0xEA4C42, 0.4), 3)


def lounger(c, w, h):
    body(c, 0, 0, w, h, 6)
    box(c, 3, 3, w - 6, h * 0.32, 4, SOFT, FAINT)
    box(c, 3, 5 + h * 0.32, w - 6, h * 0.68 - 8, 4, SOFT, FAINT)


def around(w, radius, count, turn=0):
    angles = (turn + 2 * pi * i / count for i in range(count))
    return [(w / 2 + radius * cos(angle), w / 2 + radius * sin(angle)) for angle in angles]


def parasol(c, w, h):
    rim = around(w, w / 2, 8)
    for i, point in enumerate(rim):
        polygon(c, [(w / 2, h / 2), point, rim[i - 1]], SOFT if i % 2 else 0x35445E, EDGE)


def plant(c, w, h):
    for size, colour, turn in ((0.5, LEAF, 0), (0.34, LEAF_LIGHT, 0.45)):
        for i in range(7):
            with saved(c):
                c.translate(w / 2, h / 2)
                c.rotate(turn + 2 * pi * i / 7)
                tip = w * size
                c.move_to(0, 0)
                c.curve_to(tip * 0.4, -tip * 0.45, tip * 0.85, -tip * 0.25, tip, 0)
                c.curve_to(tip * 0.85, tip * 0.25, tip * 0.4, tip * 0.45, 0, 0)
                finish(c, colour, LEAF_EDGE, 0.8)


def tree(c, w, h):
    disc(c, w / 2 + 4, h / 2 + 5, w / 2, SHADOW)
    for radius, colour in ((0.5, LEAF), (0.32, LEAF_LIGHT)):
        lobes = around(w, w * radius * 0.68, 9, w * radius)
        for x, y in lobes:
            disc(c, x, y, w * radius * 0.33, None, (LEAF_EDGE, 0.8), 2)
        for x, y in lobes:
            disc(c, x, y, w * radius * 0.33, colour)
        disc(c, w / 2, h / 2, w * radius * 0.7, colour)


def vegetables(c, w, h):
    for row in range(3):
        y = row * (h + 6) / 3
        box(c, 0, y, w, h / 3 - 4, 4, 0x2A2A2F, (0x4A4540, 0.7))
        for x in range(5, int(w) - 16, 22):
            with saved(c):
                c.translate(x, y + 3 + row)
                plant(c, 19 - 2 * row, 19 - 2 * row)


def path(c, w, h):
    for y in range(0, int(h) - 16, 24):
        box(c, 0, y, w, 19, 4, BODY, FAINT)


def pool(c, w, h):
    box(c, -5, -5, w + 10, h + 10, 16, SOFT, EDGE)
    box(c, 0, 0, w, h, 12, gradient(0, h, 0x21547A, 0x173854), (GLASS, 0.45))
    for y in (10, 20):
        line(c, [(4, y + 0.5), (w - 4, y + 0.5)], (GLASS, 0.18))
    random = Random(1)
    for y in range(40, int(h) - 10, 17):
        x = random.uniform(10, w - 56)
        line(c, [(x + i, y + 1.6 * sin(i / 3.5)) for i in range(44)], (GLASS, 0.16), 1.2)


def roof(c, w, h):
    box(c, 5, 6, w, h, 2, (0x000000, 0.3))
    west, east = (h / 2, h / 2), (w - h / 2, h / 2)
    for slope, colour in (([(0, 0), (w, 0), east, west], 0x303D54), ([(0, 0), west, (0, h)], 0x2B374C),
                          ([(w, 0), east, (w, h)], 0x222C3E), ([(0, h), west, east, (w, h)], 0x263144)):
        polygon(c, slope, colour, 0x4A5B79)
    for inset in range(10, int(h / 2), 10):
        box(c, inset, inset, w - 2 * inset, h - 2 * inset, 0, None, (DARK, 0.3))
    for column in range(6):
        for row in range(2):
            box(c, w / 2 - 69 + column * 23, h / 2 + 20 + row * 29, 22, 28, 1, 0x182A46, (GLASS, 0.3))
    body(c, w - 110, 26, 22, 18, 1)
