"""The three pictures that stand in for the energy section and the server's logger in the demo."""

from math import exp, pi, sin

import cairo
from PIL import Image

from paint import box, canvas, disc, finish, gradient, line, polygon, saved, text

CARD, RAISED, OUTLINE, TEXT, MUTED = 0x1A2230, 0x243044, 0x2B3648, 0xEEF2F8, 0x93A0B5
GREEN, ORANGE, BLUE, VIOLET, YELLOW = 0x9BB33C, 0xFF9900, 0x3E84CA, 0xAD89D3, 0xFDC035
BOLD = "Inter Semi Bold"
STAGE_WIDTH, STAGE_HEIGHT = 1024, 768

HOURS = [f"{hour:02}:00" for hour in range(0, 25, 4)]
DAYS = "Lun Mar Mer Gio Ven Sab Dom".split()
MONTHS = "Gen Feb Mar Apr Mag Giu Lug Ago Set Ott Nov Dic".split()
LOADS = [("Auto", 34, BLUE), ("Cucina", 24, ORANGE), ("Clima", 19, GREEN), ("Luci", 9, YELLOW),
         ("Altro", 14, VIOLET)]


def over_a_day(base, *humps):
    """A value for every ten minutes; each hump is (hour, height, width in hours)."""
    return [base + sum(height * exp(-((i / 6 - hour) / width) ** 2) for hour, height, width in humps)
            for i in range(24 * 6 + 1)]


def stage_part(top, height):
    """A picture whose backdrop continues the stage's from `top`."""
    c = canvas(STAGE_WIDTH, height)
    box(c, 0, 0, STAGE_WIDTH, height, 0, gradient(-top, STAGE_HEIGHT - top, 0x131A26, 0x0B0F17))
    return c


def full_page(title):
    c = stage_part(3, STAGE_HEIGHT - 3)
    text(c, 88, 48, title, 30, GREEN, BOLD)
    box(c, 944, 9, 56, 56, 12, CARD, OUTLINE)
    for side in (-9, 9):
        line(c, [(963, 37 - side), (981, 37 + side)], TEXT, 2)
    return c


def card(c, x, y, w, h, title, series=()):
    box(c, x, y, w, h, 12, CARD, OUTLINE)
    text(c, x + 20, y + 32, title, 16, TEXT, BOLD)
    right = x + w - 20
    for name, colour, _ in reversed(series):
        right -= text(c, right, y + 31, name, 13, MUTED, align=1)
        disc(c, right - 11, y + 26.5, 5, colour)
        right -= 34


def figures(c, y, entries):
    w = (976 - 16 * (len(entries) - 1)) // len(entries)
    for i, (name, value, unit, note, colour) in enumerate(entries):
        x = 24 + i * (w + 16)
        box(c, x, y, w, 112, 12, CARD, OUTLINE)
        disc(c, x + 25, y + 25, 5, colour)
        text(c, x + 38, y + 30, name, 14, MUTED)
        width = text(c, x + 20, y + 70, value, 32, TEXT, BOLD)
        text(c, x + 26 + width, y + 70, unit, 16, MUTED)
        text(c, x + 20, y + 95, note, 13, MUTED)


def grid(c, x, y, w, h, ticks):
    """Rules a card; returns the plot's left and width, and what turns a value into a y."""
    left, width, bottom, height = x + 54, w - 86, y + h - 40, h - 100

    def level(value):
        return bottom - height * (value - ticks[0]) / (ticks[-1] - ticks[0])

    for tick in ticks:
        at = round(level(tick)) + 0.5
        line(c, [(left, at), (left + width, at)], OUTLINE)
        text(c, left - 10, at + 4, str(tick), 12, MUTED, align=1)
    return left, width, level


def curves(c, x, y, w, h, title, ticks, series):
    card(c, x, y, w, h, title, series)
    left, width, level = grid(c, x, y, w, h, ticks)
    bottom = level(ticks[0])
    for i, hour in enumerate(HOURS):
        text(c, left + width * i / (len(HOURS) - 1), bottom + 23, hour, 12, MUTED, align=0.5)
    for _, colour, values in series:
        points = [(left + width * i / (len(values) - 1), level(value)) for i, value in enumerate(values)]
        polygon(c, points + [(left + width, bottom), (left, bottom)],
                gradient(level(max(values)), bottom, (colour, 0.3), (colour, 0.02)))
        line(c, points, colour, 2.5)


def bars(c, x, y, w, h, title, ticks, labels, series):
    card(c, x, y, w, h, title, series if len(series) > 1 else ())
    left, width, level = grid(c, x, y, w, h, ticks)
    slot = width / len(labels)
    bar = round(min(28, slot * 0.7 / len(series)))
    for i, label in enumerate(labels):
        middle = round(left + slot * (i + 0.5))
        text(c, middle, level(0) + 23, label, 12, MUTED, align=0.5)
        for n, (_, colour, values) in enumerate(series):
            top = level(values[i])
            box(c, middle + (n - len(series) / 2) * bar + 1, top, bar - 2, level(0) - top, 4, colour)


def ring(c, x, y, w, h, title, total, unit, shares):
    card(c, x, y, w, h, title)
    radius = (h - 26 * len(shares) - 96) / 2
    cx, cy, angle = x + w / 2, y + 62 + radius, -pi / 2
    for i, (name, percent, colour) in enumerate(shares):
        sweep = 2 * pi * percent / 100
        c.arc(cx, cy, radius, angle + 0.025, angle + sweep - 0.025)
        finish(c, None, colour, 16)
        angle += sweep
        row = y + h - 20 - 25 * (len(shares) - 1 - i)
        disc(c, x + 27, row - 5, 5, colour)
        text(c, x + 42, row, name, 14, MUTED)
        text(c, x + w - 22, row, f"{percent}%", 14, TEXT, BOLD, 1)
    text(c, cx, cy + 5, total, 24, TEXT, BOLD, 0.5)
    text(c, cx, cy + 24, unit, 13, MUTED, align=0.5)


def meters(c, x, y, w, h, title, rows):
    card(c, x, y, w, h, title)
    for i, (name, percent, colour) in enumerate(rows):
        row = y + 70 + i * (h - 62) // len(rows)
        text(c, x + 20, row, name, 14, MUTED)
        text(c, x + w - 20, row, f"{percent}%", 14, TEXT, BOLD, 1)
        with saved(c):
            c.set_line_cap(cairo.LINE_CAP_ROUND)
            for share, tone in ((1, RAISED), (percent / 100, colour)):
                line(c, [(x + 24, row + 15), (x + 24 + (w - 48) * share, row + 15)], tone, 8)


def today():
    # It ends above the section's own logger and dashboard buttons.
    c = stage_part(118, 490)
    figures(c, 0, [("Consumo di oggi", "14,2", "kWh", "8% in meno di ieri", ORANGE),
                   ("Fotovoltaico", "18,6", "kWh", "Picco di 3,2 kW alle 13:00", GREEN),
                   ("Acqua", "312", "litri", "140 per l'irrigazione", BLUE),
                   ("Risparmio del mese", "86", "€", "142 kg di CO₂ evitati", YELLOW)])
    curves(c, 24, 128, 728, 356, "Potenza di oggi (kW)", range(5), [
        ("Produzione", GREEN, over_a_day(0, (13, 3.2, 3.3))),
        ("Consumo", ORANGE, over_a_day(0.22, (7.3, 1.2, 0.7), (12.6, 1.5, 0.8), (15.5, 0.6, 1), (19.8, 2, 1.1)))])
    ring(c, 768, 128, 232, 356, "Dove va l'energia", "14,2", "kWh", LOADS)
    return c


def logger():
    c = full_page("Storico dei consumi")
    bars(c, 24, 81, 976, 340, "Energia dell'anno (kWh)", range(0, 801, 200), MONTHS, [
        ("Produzione", GREEN, [210, 290, 450, 560, 670, 720, 750, 680, 520, 370, 230, 180]),
        ("Consumo", ORANGE, [420, 385, 350, 305, 290, 345, 410, 330, 300, 318, 355, 410])])
    curves(c, 24, 437, 562, 304, "Temperatura (°C)", range(5, 26, 5), [
        ("Soggiorno", YELLOW, [value + 0.15 * sin(i / 3) for i, value in
                               enumerate(over_a_day(18.4, (8, 2, 2), (14, 1.6, 4), (20, 2.8, 2.6)))]),
        ("Esterna", BLUE, over_a_day(8, (14.5, 7.5, 4.6), (5, -1.2, 3)))])
    bars(c, 602, 437, 398, 304, "Acqua (litri)", range(0, 601, 150), DAYS,
         [("Acqua", BLUE, [290, 335, 312, 270, 360, 510, 445])])
    return c


def dashboard():
    c = full_page("Cruscotto energia")
    figures(c, 81, [("Consumo casa", "3,85", "kW", "Auto in ricarica", ORANGE),
                    ("Fotovoltaico", "2,94", "kW", "Cielo sereno", GREEN),
                    ("Dalla rete", "0,91", "kW", "Limite di 6 kW", BLUE),
                    ("Batteria", "78", "%", "Circa 9 ore di autonomia", VIOLET)])
    bars(c, 24, 209, 644, 272, "Questa settimana (kWh)", range(0, 25, 6), DAYS, [
        ("Produzione", GREEN, [16.2, 11.4, 18.6, 20.3, 14.8, 21.5, 19.1]),
        ("Consumo", ORANGE, [12.8, 15.4, 14.2, 11.9, 13.1, 17.6, 16.3])])
    curves(c, 24, 497, 644, 244, "Carica della batteria (%)", range(0, 101, 25), [
        ("Carica", VIOLET, over_a_day(18, (-1, 34, 4), (15.5, 66, 4.4), (21.5, 32, 3.6)))])
    ring(c, 684, 209, 316, 312, "Origine dell'energia", "101", "kWh",
         [("Sole", 46, GREEN), ("Batteria", 28, VIOLET), ("Rete", 26, BLUE)])
    meters(c, 684, 537, 316, 204, "Obiettivi del mese",
           [("Autoconsumo", 64, GREEN), ("Budget elettrico", 52, ORANGE), ("Budget gas", 41, BLUE)])
    return c


def write_all(folder):
    for name, c in (("screenDemoRisparmio.jpg", today()), ("screenDemoPreferiti.jpg", logger()),
                    ("screenDemoEnergy.jpg", dashboard())):
        surface = c.get_target()
        picture = Image.frombuffer("RGB", (surface.get_width(), surface.get_height()), bytes(surface.get_data()),
                                   "raw", "BGRX", surface.get_stride())
        picture.save(folder / name, quality=95, subsampling=0, optimize=True)
