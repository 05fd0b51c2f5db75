/*
 * Paints the parts that controllers lay over or beside an icon: the press ring, the level and hue
 * arcs, and the arrow buttons. The painters read the current frame, percentage or button state
 * when they run. The gauge, the band and the buttons also describe their appearance through
 * setLook, so whatever changes their drawing has to show in that text.
 */
#include "QoDevices/controls/ControlArt.h"

#include "Art/Shapes.h"
#include "QoDevices/QoDevice.h"

#include <QPainter>

namespace {

/// The arcs lie about the middle of a face's left end, from below to above.
constexpr QRectF arcCircle(-25.5, -25.5, 51, 51);
// Has to hold the widest stroke: the arc's leftmost point is at -25.5, and half of the 7.5 wide
// pen takes it to -29.25.
constexpr QRectF arcBounds(-30, -21, 16, 42);
// Degrees as Qt counts them, anticlockwise from the right: 220 is at the lower left, and a sweep
// of -80 ends at 140, at the upper left. A share of 0.5 stops at 180, level with the centre.
constexpr qreal arcStart = 220;
constexpr qreal arcSweep = -80;
constexpr QRectF arrowDisc(-9, -9, 18, 18);

QPointF leftEndOf(const QRectF& face)
{
    return {face.left() + face.height() / 2, face.center().y()};
}

QPen roundPen(const QBrush& brush, qreal width)
{
    return {brush, width, Qt::SolidLine, Qt::RoundCap};
}

void strokeArc(QPainter& painter, const QBrush& brush, qreal width, qreal share = 1)
{
    QPainterPath arc;
    arc.arcMoveTo(arcCircle, arcStart);
    arc.arcTo(arcCircle, arcStart, arcSweep * share);
    painter.strokePath(arc, roundPen(brush, width));
}

/// Clockwise from the middle of the top edge.
QPainterPath ringAround(const QRectF& rect, qreal corner)
{
    const qreal side = 2 * corner;
    // The dashes are counted from the path's start, so the progress ring grows from here.
    QPainterPath ring({rect.center().x(), rect.top()});
    ring.arcTo(rect.right() - side, rect.top(), side, side, 90, -90);
    ring.arcTo(rect.right() - side, rect.bottom() - side, side, side, 0, -90);
    ring.arcTo(rect.left(), rect.bottom() - side, side, side, 270, -90);
    ring.arcTo(rect.left(), rect.top(), side, side, 180, -90);
    ring.lineTo(rect.center().x(), rect.top());
    return ring;
}

} // namespace

PressEffect::PressEffect(const QoDevice& icon) : Clip(Timeline{.totalFrames = frames})
{
    constexpr qreal ringWidth = 2.5;
    constexpr qreal gap = 1.5;
    const QRectF face = icon.face();
    const qreal corner = face.height() / 2;
    const QPainterPath ring = ringAround(face.adjusted(-gap, -gap, gap, gap), corner + gap);
    setArt(
        face,
        [this, face, corner, ring, accent = icon.accent()](QPainter& painter) {
            Art::drawCard(painter, face, {Theme::withAlpha(Theme::text, 0.22), {}, corner});
            painter.strokePath(ring, QPen(Theme::withAlpha(accent, 0.55), ringWidth));
            // Frame 1 means no progress, and a dash of length 0 with round caps could still leave
            // a dot.
            if (currentFrame() == 1)
                return;
            // Dash lengths are in pen widths, not in units. The gap is as long as the whole ring,
            // so one dash shows and does not repeat; at frame 34 it covers 33/99, a third of the
            // ring.
            const qreal whole = ring.length() / ringWidth;
            QPen progress = roundPen(Theme::text, ringWidth);
            progress.setDashPattern({whole * (currentFrame() - 1) / (frames - 1), whole});
            painter.strokePath(ring, progress);
        },
        gap + ringWidth);
}

LevelGauge::LevelGauge(const QoDevice& icon) : m_accent(icon.accent())
{
    setPos(leftEndOf(icon.face()));
    setArt(arcBounds, [this](QPainter& painter) {
        strokeArc(painter, Theme::card, 5);
        strokeArc(painter, Theme::offOutline, 3);
        // At zero the round caps would still paint a dot.
        if (m_percent > 0)
            strokeArc(painter, m_accent, 3.4, fraction());
    });
    setFraction(0);
}

void LevelGauge::setFraction(qreal fraction)
{
    // Expects 0 to 1 and keeps whole percents, so fraction() returns 0.33 after 0.334.
    m_percent = qRound(fraction * 100);
    setLook("gauge " + m_accent.name() + QString::number(m_percent));
}

RainbowBand::RainbowBand(const QoDevice& icon)
{
    setPos(leftEndOf(icon.face()));
    setArt(arcBounds, [](QPainter& painter) {
        constexpr int stops = 5;
        QLinearGradient hues(0, -18, 0, 18);
        // Six hues 60 degrees apart, from 0 at the top to 300 at the bottom; i = 2 puts hue 120 at
        // 0.4 of the way.
        for (int i = 0; i <= stops; ++i)
            hues.setColorAt(qreal(i) / stops, QColor::fromHsv(i * 60, 205, 255));
        strokeArc(painter, Theme::card, 7.5);
        strokeArc(painter, hues, 5.5);
    });
    setLook("rainbow band");
}

ArrowButton::ArrowButton(Glyph glyph, const QColor& accent) : m_glyph(glyph), m_accent(accent)
{
    setArt(arrowDisc, [this](QPainter& painter) {
        const bool filled = m_lit || m_pressed;
        // The dark rim sets a lit button off from a lit icon.
        Art::drawCard(painter, arrowDisc,
                      filled ? Art::Card{m_accent, Theme::card}
                             : Art::Card{Theme::raisedCard, Theme::offOutline});
        Art::drawGlyph(painter, m_glyph, arrowDisc.adjusted(1.5, 1.5, -1.5, -1.5),
                       filled ? Theme::textOn(m_accent) : Theme::text);
    });
    updateLook();
}

void ArrowButton::setLit(bool lit)
{
    m_lit = lit;
    updateLook();
}

void ArrowButton::setPressed(bool pressed)
{
    m_pressed = pressed;
    setScale(pressed ? 1.15 : 1);
    updateLook();
}

void ArrowButton::updateLook()
{
    // The accent counts just for a filled button; otherwise buttons with the same glyph look alike
    // whatever their accent.
    setLook("arrow " + QString::number(static_cast<uint>(m_glyph)) +
            (m_lit || m_pressed ? m_accent.name() : ""));
}
