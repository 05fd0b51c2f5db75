#pragma once

#include "Art/Glyph.h"
#include "Art/Theme.h"
#include "Platform/Stage/Shape.h"
#include "Platform/Stage/TextField.h"

/// The shapes that screens are made of: `draw...` paints one, `add...` places one as a child.
namespace Art {

struct Card {
    QColor fill = Theme::card;
    /// Invalid for none.
    QColor outline = Theme::outline;
    qreal corner = Theme::corner;
};

/// The outline lies inside `rect`. A corner of half the height or more gives a pill or a disc.
void drawCard(QPainter& painter, const QRectF& rect, const Card& card = {});
/// Fills the largest square in the middle of `rect`.
void drawGlyph(QPainter& painter, Glyph glyph, const QRectF& rect, const QColor& color);
/// The glow of a lit disc, fading out over `spread` beyond it.
void drawHalo(QPainter& painter, const QRectF& disc, qreal spread, const QColor& color);

/// A square of side `size` about `centre`.
QRectF squareAt(QPointF centre, qreal size);

Shape* addCard(DisplayObject* parent, const QRectF& rect, const Card& card = {});
Shape* addGlyph(DisplayObject* parent, Glyph glyph, const QRectF& rect, const QColor& color);
/// Darkens the whole stage and takes its taps. `parent` is expected at the stage's origin.
Shape* addShade(DisplayObject* parent);
/// Covers the whole stage with the backdrop and takes its taps.
Shape* addBackdrop(DisplayObject* parent);
/// A group's name in small capitals, over a rule in `color` along the bottom of `rect`.
TextField* addGroupHeading(DisplayObject* parent, const QRectF& rect, const QString& text,
                           const QColor& color);
/// A ring that turns until it is disposed of.
DisplayObject* addSpinner(DisplayObject* parent, QPointF centre, qreal size, const QColor& color);
/// The house and the product's name, 290 x 48 about `centre`.
DisplayObject* addWordmark(DisplayObject* parent, QPointF centre);

} // namespace Art
