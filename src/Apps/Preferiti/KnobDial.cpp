/*
 * Draws a dial in two layers: a needle that is only rotated as the value moves, and a plate with
 * ticks that is painted again only when the whole number shown changes or the colour does. A
 * radius of 60 or more adds a figure in the middle. Whether m_figure exists then decides the
 * needle's length and the number of ticks.
 */
#include "Apps/Preferiti/KnobDial.h"

#include "Apps/Preferiti/PrefArt.h"

#include <QPainter>

namespace {

constexpr qreal smallestWithFigure = 60;
// Twelve pixels at the least once a tile is scaled into the grid.
constexpr int smallestLabel = 15;

QRectF labelBox(qreal radius, Qt::Alignment side)
{
    // On a small dial the longer, upper label needs more than its half.
    if (radius < smallestWithFigure)
        return side == Qt::AlignLeft ? QRectF(-23, 14, 14, 16) : QRectF(-7, 14, 30, 16);
    // At radius 100 the boxes are 68 wide on either side of the centre line, from 50 to 84 below
    // the middle.
    const qreal width = radius * 0.68;
    return {side == Qt::AlignLeft ? -width : 0, radius * 0.5, width, radius * 0.34};
}

TextFormat labelFormat(qreal radius)
{
    return Theme::strong.sized(std::max(smallestLabel, qRound(radius * 0.16))).centered();
}

/// The theme's plate, so that knobs inked in other colours still look of one family; the ink's own
/// where the theme's would not set it off.
QColor faceFor(const QColor& ink)
{
    const QColor main = prefTheme().mainColor;
    // Equal text colours mean that ink and theme are both dark or both bright, so a plate made for
    // one sets off the other too.
    return PrefArt::plateFor(Theme::textOn(ink) == Theme::textOn(main) ? main : ink);
}

void drawTicks(QPainter& painter, qreal radius, int count, int filled, const QColor& color)
{
    // The painter turns and not the line: each tick is drawn along the x axis, then the next angle
    // follows. `count` must be above 1; 26 ticks lie 10.8 degrees apart, 11 lie 27 apart.
    painter.rotate(KnobDial::lowestAngle);
    for (int tick = 0; tick < count; ++tick) {
        const bool isFilled = tick < filled;
        painter.setPen(QPen(isFilled ? color : Theme::withAlpha(color, 0.3),
                            radius * (isFilled ? 1.5 : 0.9) / count, Qt::SolidLine, Qt::RoundCap));
        const bool isUnderLabel = radius < smallestWithFigure && (tick == 0 || tick == count - 1);
        if (!isUnderLabel)
            painter.drawLine(QLineF(radius * (isFilled ? 0.74 : 0.8), 0, radius * 0.88, 0));
        // Also after a tick that was left out, or the rest would move up.
        painter.rotate(KnobDial::sweep / (count - 1));
    }
}

} // namespace

KnobDial::KnobDial(qreal radius)
    : indicatori(add()), knob(add()),
      minLabel(add<TextField>(labelBox(radius, Qt::AlignLeft), labelFormat(radius))),
      maxLabel(add<TextField>(labelBox(radius, Qt::AlignRight), labelFormat(radius))), m_radius(radius)
{
    if (radius >= smallestWithFigure) {
        m_figure = add<TextField>(Art::squareAt({}, radius * 0.9),
                                  Theme::title.sized(qRound(radius * 0.3)).centered());
    }
    // A press on a label or the needle then lands on the dial itself, within the round hit area.
    setChildrenPointerEnabled(false);
    QPainterPath disc;
    disc.addEllipse({}, radius, radius);
    setHitArea(disc);
    // The built-in colour of a fresh theme, not that of the theme in use. m_figure must be settled
    // by now, because setColor() reads it.
    setColor(PrefTheme().mainColor);
    showValue(0, 0);
}

void KnobDial::setColor(const QColor& color)
{
    m_color = color;
    for (TextField* text : {minLabel, maxLabel, m_figure}) {
        if (text)
            text->setTextColor(color);
    }

    const qreal width = std::max(m_radius * 0.075, 5.0);
    // It lies along the x axis, so its rotation is the angle on the dial. With a figure it starts
    // outside it, at 0.48 of the radius; without one it starts at the centre.
    const QLineF needle(m_figure ? m_radius * 0.48 : 0, 0, m_radius * (m_figure ? 0.62 : 0.44), 0);
    knob->setArt(QRectF(needle.p1(), needle.p2()).adjusted(-width, -width, width, width),
                 [=](QPainter& painter) {
                     painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
                     painter.drawLine(needle);
                 });
    paintTicks();
}

void KnobDial::setLabelsMinMax(const QString& lower, const QString& upper)
{
    minLabel->setText(lower);
    maxLabel->setText(upper);
}

void KnobDial::showValue(qreal share, int frame)
{
    // A share of 0 points to the lower left, 0.5 gives -90, straight up, and 1 gives 45, the lower
    // right.
    knob->setRotation(lowestAngle + share * sweep);
    if (m_figure)
        m_figure->setText(QString("%1%").arg(frame));
    if (std::exchange(m_valueFrame, frame) != frame)
        paintTicks();
}

void KnobDial::paintTicks()
{
    const int count = m_figure ? 26 : 11;
    // Any value from 1 up fills at least one tick, and 100 or more fills them all. With 26 ticks,
    // 50 gives 1 + 1250 / 100 = 13.
    const int filled = m_valueFrame < 1 ? 0 : 1 + std::min(m_valueFrame, 100) * (count - 1) / 100;
    const QRectF disc = Art::squareAt({}, 2 * m_radius);
    indicatori->setArt(disc, [=, radius = m_radius, color = m_color](QPainter& painter) {
        Art::drawCard(painter, disc, {faceFor(color), Theme::withAlpha(color, 0.5), radius});
        drawTicks(painter, radius, count, filled, color);
    });
    indicatori->setLook(QString("dial %1 %2 %3").arg(m_color.name(), faceFor(m_color).name()).arg(filled));
}
