/*
 * Paints a flag as layers of flat colour, each one covering what was painted before it, and
 * finishes with an outline. Cloth turns shares of the flag's size into shapes and cuts each to the
 * rounded edge, so the same code serves any size. addFlag wraps this in a Shape that can repaint
 * itself later.
 */
#include "UI/panels/Flags.h"

#include "Art/Shapes.h"

#include <QPainter>

namespace Art {

namespace {

constexpr QColor white{0xF4, 0xF5, 0xF0};
constexpr QColor red{0xCE, 0x2B, 0x37};
constexpr QColor green{0x00, 0x92, 0x46};
constexpr QColor blue{0x1C, 0x3F, 0x9E};
constexpr qreal corner = 6;

/// Every colour is cut to the rounded cloth as a shape, since a clip would have jagged corners.
class Cloth {
public:
    Cloth(QPainter& painter, const QRectF& rect) : m_painter(painter), m_rect(rect)
    {
        m_outline.addRoundedRect(rect, corner, corner);
    }

    /// Colours all from `x` to the right and from `y` down, both as shares of the cloth.
    void fillFrom(qreal x, qreal y, const QColor& color)
    {
        QPainterPath part;
        // On a cloth 126 wide, a share of 1/3 starts at 41.99 and runs 1 past the right edge; the
        // outline cuts off the excess. The 0.01 lets a band slightly overlap the one before it.
        part.addRect(m_rect.adjusted(x * m_rect.width() - 0.01, y * m_rect.height() - 0.01, 1, 1));
        fill(part, color);
    }

    void cross(const QLineF& one, const QLineF& other, qreal shareOfHeight, const QColor& color)
    {
        QPainterPathStroker stroker;
        // The width follows the height for both lines: a share of 0.2 on a cloth 84 high gives
        // 16.8.
        stroker.setWidth(shareOfHeight * m_rect.height());
        for (const QLineF& line : {one, other}) {
            QPainterPath path(line.p1());
            path.lineTo(line.p2());
            fill(stroker.createStroke(path), color);
        }
    }

private:
    void fill(const QPainterPath& part, const QColor& color)
    {
        m_painter.fillPath(m_outline.intersected(part), color);
    }

    QPainter& m_painter;
    QRectF m_rect;
    QPainterPath m_outline;
};

void drawFlag(QPainter& painter, const QString& code, const QRectF& rect)
{
    Cloth cloth(painter, rect);
    if (code == "ENG") {
        const QLineF falling(rect.topLeft(), rect.bottomRight());
        const QLineF rising(rect.bottomLeft(), rect.topRight());
        const QLineF level(rect.left(), rect.center().y(), rect.right(), rect.center().y());
        const QLineF upright(rect.center().x(), rect.top(), rect.center().x(), rect.bottom());
        // The order matters: each white cross goes under its narrower red one, and the level and
        // upright pair covers the diagonals. There, 0.33 less 0.2 leaves a white edge of 0.065 of
        // the height on either side.
        cloth.fillFrom(0, 0, blue);
        cloth.cross(falling, rising, 0.2, white);
        cloth.cross(falling, rising, 0.07, red);
        cloth.cross(level, upright, 0.33, white);
        cloth.cross(level, upright, 0.2, red);
    } else if (code == "RUS") {
        cloth.fillFrom(0, 0, white);
        cloth.fillFrom(0, 1.0 / 3, blue);
        cloth.fillFrom(0, 2.0 / 3, red);
    } else {
        // Any code other than the two above ends here, "ITA" included.
        cloth.fillFrom(0, 0, green);
        cloth.fillFrom(1.0 / 3, 0, white);
        cloth.fillFrom(2.0 / 3, 0, red);
    }
    drawCard(painter, rect, {{}, Theme::outline, corner});
}

} // namespace

DisplayObject* addFlag(DisplayObject* parent, const QString& code, const QRectF& rect)
{
    // Code and rectangle are captured by value, since painting can happen after the caller's
    // arguments are gone.
    return parent->add<Shape>(rect, [code, rect](QPainter& painter) { drawFlag(painter, code, rect); });
}

} // namespace Art
