"""Small drawing words over cairo. Colours are 0xRRGGBB, or (0xRRGGBB, opacity)."""

from contextlib import contextmanager
from math import pi

import cairo


def canvas(width, height):
    c = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, width, height))
    options = cairo.FontOptions()
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_SLIGHT)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    c.set_font_options(options)
    c.set_line_join(cairo.LINE_JOIN_ROUND)
    return c


@contextmanager
def saved(c):
    c.save()
    yield
    c.restore()


def rgba(colour):
    value, opacity = colour if isinstance(colour, tuple) else (colour, 1)
    return (value >> 16) / 255, (value >> 8 & 255) / 255, (value & 255) / 255, opacity


def gradient(top, bottom, first, last):
    pattern = cairo.LinearGradient(0, top, 0, bottom)
    pattern.add_color_stop_rgba(0, *rgba(first))
    pattern.add_color_stop_rgba(1, *rgba(last))
    return pattern


def finish(c, fill=None, edge=None, width=1):
    """Fills and strokes the current path."""
    if fill is not None:
        c.set_source(fill if isinstance(fill, cairo.Pattern) else cairo.SolidPattern(*rgba(fill)))
        c.fill_preserve()
    if edge is not None:
        c.set_source_rgba(*rgba(edge))
        c.set_line_width(width)
        c.stroke_preserve()
    c.new_path()


def box(c, x, y, w, h, radius=0, fill=None, edge=None, width=1):
    if edge is not None and width == 1:
        # Half a pixel in, so that a hairline is sharp.
        x, y, w, h = x + 0.5, y + 0.5, w - 1, h - 1
    r = min(radius, w / 2, h / 2)
    corners = [(x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r), (x + w - r, y + r)]
    for quarter, (cx, cy) in enumerate(corners):
        c.arc(cx, cy, r, quarter * pi / 2, (quarter + 1) * pi / 2)
    c.close_path()
    finish(c, fill, edge, width)


def disc(c, x, y, radius, fill=None, edge=None, width=1):
    c.arc(x, y, radius, 0, 2 * pi)
    finish(c, fill, edge, width)


def line(c, points, edge, width=1):
    for point in points:
        c.line_to(*point)
    finish(c, None, edge, width)


def polygon(c, points, fill, edge=None):
    for point in points:
        c.line_to(*point)
    c.close_path()
    finish(c, fill, edge)


def text_width(c, words, size, face="Inter", spacing=0):
    c.select_font_face(face)
    c.set_font_size(size)
    return c.text_extents(words).x_advance + spacing * len(words)


def text(c, x, y, words, size, colour, face="Inter", align=0, spacing=0):
    """`y` is the baseline; `align` is 0 for left, 0.5 for centre, 1 for right. Returns the width."""
    width = text_width(c, words, size, face, spacing)
    c.set_source_rgba(*rgba(colour))
    c.move_to(x - align * width, y)
    for piece in words if spacing else [words]:
        c.show_text(piece)
        c.rel_move_to(spacing, 0)
    c.new_path()
    return width
