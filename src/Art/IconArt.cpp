/*
 * Draws an icon either as a glyph or as a picture of a covering that is closed to some degree.
 * `drawTravel` maps a 24 by 24 grid onto the target rectangle and sets the brush, so the helpers
 * work in grid units and without a pen. They turn `closed`, from 0 for open to 1 for closed, into
 * lengths and spacings.
 */
#include "Art/IconArt.h"

#include "Art/Shapes.h"

#include <QPainter>

#include <cmath>

namespace Art {

namespace {

/// The grid of the glyphs, so that these drawings have their weight.
constexpr qreal grid = 24;

void bar(QPainter& painter, const QRectF& rect)
{
    painter.drawRoundedRect(rect, 0.5, 0.5);
}

/// Slats that hang down from the top of `opening`; they move with the lowest one.
void drawSlats(QPainter& painter, const QRectF& opening, qreal closed)
{
    constexpr qreal pitch = 3;
    constexpr qreal slat = 2;
    // For the shutter's opening, from 5 to 20, half closed puts the lowest edge at 12.5 and the
    // others at 9.5 and 6.5. The slat that ends at 6.5 would begin at 4.5 and is clipped to 5. At
    // 0 the loop draws nothing.
    for (qreal bottom = opening.top() + opening.height() * closed; bottom > opening.top(); bottom -= pitch)
        painter.drawRect(QRectF(opening.left(), bottom - slat, opening.width(), slat) & opening);
}

void drawShutter(QPainter& painter, qreal closed)
{
    bar(painter, {2, 2, 20, 3});
    painter.drawRect(QRectF(3, 4, 1.5, 17));
    painter.drawRect(QRectF(19.5, 4, 1.5, 17));
    bar(painter, {2, 20.5, 20, 1.5});
    drawSlats(painter, {5.5, 5, 13, 15}, closed);
}

void drawBlind(QPainter& painter, qreal closed)
{
    constexpr int slats = 4;
    bar(painter, {2, 2, 20, 3});
    // Open, the pitch of 1.4 is less than a slat's height of 1.6, so the slats merge into a stack.
    // Closed, their tops lie at 7.5, 11.5, 15.5 and 19.5.
    const qreal pitch = std::lerp(1.4, 4.0, closed);
    for (int i = 1; i <= slats; ++i)
        bar(painter, {3, 3.5 + i * pitch, 14.5, 1.6});
    // The cord runs against the slats: it is long while the blind is open and short when it is
    // closed.
    const qreal cord = std::lerp(19.0, 10.0, closed);
    painter.drawRect(QRectF(19.5, 4, 1, cord - 4));
    painter.drawEllipse(QPointF(20, cord + 1), 1.6, 1.6);
}

void drawAwning(QPainter& painter, qreal closed)
{
    constexpr int stripes = 4;
    constexpr qreal top = 7;
    constexpr qreal gap = 0.5;
    bar(painter, {3, 3.5, 18, 2.5});
    const qreal hem = top + 11 * closed;
    const qreal topWidth = 16.0 / stripes;
    // The top edge stays 16 wide while the hem grows to 23, so the stripes fan out as the awning
    // comes down.
    const qreal hemWidth = std::lerp(16.0, 23.0, closed) / stripes;
    for (int i = 0; i < stripes; ++i) {
        // Four stripes get the offsets -2, -1, 0 and 1, which centres them on x = 12.
        const qreal offset = i - stripes / 2.0;
        const qreal topLeft = grid / 2 + offset * topWidth + gap;
        const QRectF scallop(grid / 2 + offset * hemWidth + gap, hem - 2, hemWidth - 2 * gap, 4);
        QPainterPath stripe({topLeft, top});
        // Starts at the left of the scallop and sweeps through its lowest point to the right,
        // which rounds the hem. The path's straight left side comes from `arcTo` joining the
        // current point to the arc.
        stripe.arcTo(scallop, 180, 180);
        stripe.lineTo(topLeft + topWidth - 2 * gap, top);
        painter.drawPath(stripe);
    }
}

void drawGarageDoor(QPainter& painter, qreal closed)
{
    painter.drawPolygon(
        QPolygonF({{2, 21}, {2, 7}, {12, 2}, {22, 7}, {22, 21}, {19.5, 21}, {19.5, 9}, {4.5, 9}, {4.5, 21}}));
    drawSlats(painter, {5.5, 9, 13, 12}, closed);
}

void drawCurtain(QPainter& painter, qreal closed)
{
    constexpr int folds = 2;
    constexpr qreal gap = 0.7;
    bar(painter, {1.5, 3, 21, 2});
    // Each side gets half of the folds. Closed, the pitch is 4.6: the left folds end at 11.5 and
    // the right ones begin at 12.5, so a narrow slit stays in the middle.
    const qreal pitch = std::lerp(3.6, 9.2, closed) / folds;
    for (int i = 0; i < folds; ++i) {
        const qreal fromEdge = 3 + i * pitch;
        // The added `gap` makes the right side an exact mirror: a fold from 3 to 6.9 has its
        // partner from 17.1 to 21.
        for (const qreal left : {fromEdge, grid - fromEdge - pitch + gap})
            painter.drawRoundedRect(QRectF(left, 6, pitch - gap, 15.5), 1, 1);
    }
}

void drawGate(QPainter& painter, qreal closed)
{
    constexpr qreal pitch = 3.5;
    const QRectF opening(3.5, 0, 16, grid);
    bar(painter, {1, 4, 2.5, 16.5});
    bar(painter, {20.5, 4, 2.5, 16.5});
    // An open gate still shows 2 units, so that it does not vanish from the icon.
    const qreal reach = std::lerp(2.0, opening.width(), closed);
    for (const qreal rail : {9.0, 16.0})
        painter.drawRect(QRectF(opening.left(), rail, reach, 1.5));
    // The bars are counted back from the leading edge and so move with it. Half closed, the reach
    // is 9 and they end at 12.5, 9 and 5.5.
    for (qreal right = opening.left() + reach; right > opening.left(); right -= pitch)
        painter.drawRect(QRectF(right - 1.5, 6.5, 1.5, 13) & opening);
}

} // namespace

void drawIcon(QPainter& painter, const IconKind& kind, bool isOn, const QRectF& rect, const QColor& color)
{
    if (kind.travel == IconKind::Travel::None)
        drawGlyph(painter, kind.glyph(isOn), rect, color);
    else
        drawTravel(painter, kind.travel, 0.5, rect, color);
}

void drawTravel(QPainter& painter, IconKind::Travel travel, qreal closed, const QRectF& rect,
                const QColor& color)
{
    painter.save();
    // Moving comes before scaling, or the rectangle's own offset would be scaled too.
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / grid, rect.height() / grid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    switch (travel) {
    case IconKind::Travel::Shutter: drawShutter(painter, closed); break;
    case IconKind::Travel::Blind: drawBlind(painter, closed); break;
    case IconKind::Travel::Awning: drawAwning(painter, closed); break;
    case IconKind::Travel::GarageDoor: drawGarageDoor(painter, closed); break;
    case IconKind::Travel::Curtain: drawCurtain(painter, closed); break;
    case IconKind::Travel::Gate: drawGate(painter, closed); break;
    case IconKind::Travel::None: break;
    }
    painter.restore();
}

} // namespace Art
