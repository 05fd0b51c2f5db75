/*
 * Paints cards, glyphs and glows, and places them on the stage as display objects. The draw
 * functions work straight on a painter, while the add functions wrap such a call in a Shape that
 * keeps its own copies of the colours and sizes. A placed card or glyph is painted from its own
 * origin and then moved to the rectangle asked for. Glyphs come from an icon font as vector paths,
 * which are built once, centred on the origin and kept for later calls.
 */
#include "Art/Shapes.h"

#include "Platform/Stage/Stage.h"

#include <QPainter>
#include <QRawFont>

namespace Art {

namespace {

// The pixel size at which outlines are taken from the font. drawGlyph() divides by it, so a glyph
// in a square of 40 is scaled by 40 / 512, about 0.078.
constexpr qreal glyphUnits = 512;

/// Outlines instead of text: sharp at every scale, and no glyph cache per size.
QPainterPath outlineOf(Glyph glyph)
{
    static QHash<char32_t, QPainterPath> outlines;
    const auto code = static_cast<char32_t>(glyph);
    if (!outlines.contains(code)) {
        // Never destroyed: a font must not outlive the application object.
        static const auto* const font =
            new QRawFont(QString(":/fonts/MaterialIcons-Regular.ttf"), glyphUnits, QFont::PreferNoHinting);
        QPainterPath path =
            font->pathForGlyph(font->glyphIndexesForString(QString::fromUcs4(&code, 1)).value(0));
        // Contours of a glyph may overlap. The odd-even rule that a path starts with would cut
        // holes where they do.
        path.setFillRule(Qt::WindingFill);
        // The path's origin is on the baseline at the left and y runs down, so the glyph's square
        // spans 0 to 512 across and -512 to 0 in height. Moving it by (-256, 256) puts the middle
        // at the origin.
        outlines.insert(code, path.translated(-glyphUnits / 2, glyphUnits / 2));
    }
    return outlines.value(code);
}

Shape* addStageFill(DisplayObject* parent, const QBrush& brush)
{
    return parent->add<Shape>(Stage::rect, [brush](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(Stage::rect, brush);
    });
}

} // namespace

void drawCard(QPainter& painter, const QRectF& rect, const Card& card)
{
    // A pen one unit wide straddles its path, so half a unit inwards keeps the whole line within
    // `rect`. Without an outline the fill goes right to the edge.
    const qreal inset = card.outline.isValid() ? 0.5 : 0;
    // The cap at half the shorter side turns any large corner into a round end: 99 on a 44 x 44
    // card becomes 22 - 0.5 = 21.5, half of the 43 wide path, which is a disc. A corner of 0 with
    // an outline comes to -0.5, which Qt draws square.
    const qreal corner = std::min({card.corner, rect.width() / 2, rect.height() / 2}) - inset;
    painter.save();
    painter.setPen(card.outline.isValid() ? QPen(card.outline) : QPen(Qt::NoPen));
    painter.setBrush(card.fill.isValid() ? QBrush(card.fill) : QBrush());
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), corner, corner);
    painter.restore();
}

void drawGlyph(QPainter& painter, Glyph glyph, const QRectF& rect, const QColor& color)
{
    if (glyph == Glyph::None)
        return;
    const qreal scale = std::min(rect.width(), rect.height()) / glyphUnits;
    painter.save();
    // The outline is centred on the origin, so moving there first and scaling second keeps it in
    // the middle of `rect` at any size.
    painter.translate(rect.center());
    painter.scale(scale, scale);
    painter.fillPath(outlineOf(glyph), color);
    painter.restore();
}

void drawHalo(QPainter& painter, const QRectF& disc, qreal spread, const QColor& color)
{
    const qreal radius = disc.width() / 2 + spread;
    // The disc's edge as a share of the glow's radius; the colour stops run from here to 1. Inside
    // it the gradient holds its first colour, so the area of the disc is tinted too.
    const qreal rim = disc.width() / 2 / radius;
    QRadialGradient glow(disc.center(), radius);
    constexpr int steps = 6;
    for (int i = 0; i <= steps; ++i) {
        const qreal left = 1 - qreal(i) / steps;
        // Opacity falls with the square of the distance left. For a disc 40 wide and a spread of
        // 20, radius is 40 and rim 0.5: the stop at 0.5 has 0.42, the one at 0.75 has 0.105, and
        // the one at 1 has nothing. The colour's own alpha scales them all.
        glow.setColorAt(1 - left * (1 - rim), Theme::withAlpha(color, 0.42 * left * left * color.alphaF()));
    }
    QPainterPath circle;
    circle.addEllipse(disc.center(), radius, radius);
    painter.fillPath(circle, glow);
}

QRectF squareAt(QPointF centre, qreal size)
{
    return {centre.x() - size / 2, centre.y() - size / 2, size, size};
}

Shape* addCard(DisplayObject* parent, const QRectF& rect, const Card& card)
{
    const QRectF local({}, rect.size());
    auto* shape = parent->add<Shape>(local, [=](QPainter& painter) { drawCard(painter, local, card); });
    const auto nameOf = [](const QColor& color) {
        // An invalid QColor would otherwise give the same name as opaque black.
        return color.isValid() ? color.name(QColor::HexArgb) : "none";
    };
    // Holds what the painting takes from the card: both colours with their alpha, and the corner.
    shape->setLook("card " + nameOf(card.fill) + nameOf(card.outline) + QString::number(card.corner));
    shape->setPos(rect.topLeft());
    return shape;
}

Shape* addGlyph(DisplayObject* parent, Glyph glyph, const QRectF& rect, const QColor& color)
{
    const QRectF local({}, rect.size());
    auto* shape =
        parent->add<Shape>(local, [=](QPainter& painter) { drawGlyph(painter, glyph, local, color); });
    shape->setLook("glyph " + QString::number(static_cast<uint>(glyph)) + color.name(QColor::HexArgb));
    shape->setPos(rect.topLeft());
    return shape;
}

Shape* addShade(DisplayObject* parent)
{
    return addStageFill(parent, Theme::shade);
}

Shape* addBackdrop(DisplayObject* parent)
{
    return addStageFill(parent, Theme::backdrop());
}

TextField* addGroupHeading(DisplayObject* parent, const QRectF& rect, const QString& text,
                           const QColor& color)
{
    constexpr qreal rule = 2;
    // The empty second colour is invalid and so means no outline, which would swallow a bar only 2
    // high. In a rect 30 high the bar takes 28 to 30 and the text the 28 above it.
    addCard(parent, {rect.left(), rect.bottom() - rule, rect.width(), rule}, {color, {}, 0});
    return parent->add<TextField>(rect.adjusted(4, 0, -4, -rule), Theme::overline, text);
}

DisplayObject* addSpinner(DisplayObject* parent, QPointF centre, qreal size, const QColor& color)
{
    constexpr qreal degreesPerFrame = 6;
    constexpr qreal stroke = 4;
    // Centred on the origin, because the rotation turns about that point; setPos() then brings it
    // to `centre`.
    const QRectF ring = squareAt({}, size);
    const auto draw = [=](QPainter& painter) {
        painter.setPen(QPen(Theme::outline, stroke));
        painter.drawEllipse(ring);
        painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, so this is 100 degrees from three o'clock. At
        // 6 degrees a frame a full turn takes 60 frames.
        painter.drawArc(ring, 0, 100 * 16);
    };
    auto* spinner = parent->add<Shape>(ring, draw, stroke);
    spinner->setPos(centre);
    Clock::everyFrame(spinner, [spinner] { spinner->setRotation(spinner->rotation() + degreesPerFrame); });
    return spinner;
}

DisplayObject* addWordmark(DisplayObject* parent, QPointF centre)
{
    auto* wordmark = parent->add();
    wordmark->setPos(centre);
    wordmark->setTouchable(false);
    // Positions count from the centre: the symbol ends at -104 and the text begins at -72, which
    // leaves 32 between them.
    addGlyph(wordmark, Glyph::Cottage, {-148, -24, 44, 44}, Theme::accent);
    wordmark->add<TextField>(
        QRectF(-72, -24, 230, 48),
        TextFormat{.size = 34, .weight = QFont::Light, .color = Theme::text, .letterSpacing = 8}, "TESMORA");
    return wordmark;
}

} // namespace Art
