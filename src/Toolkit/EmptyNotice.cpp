/*
 * Builds the notice around its own origin, which is put at `centre`, so disc, glyph and text are
 * placed relative to that point and move with it.
 */
#include "Toolkit/EmptyNotice.h"

#include "Art/Shapes.h"

DisplayObject* Toolkit::addEmptyNotice(DisplayObject* parent, QPointF centre, Glyph glyph,
                                       const QString& text)
{
    auto* notice = parent->add();
    notice->setPos(centre);
    notice->setTouchable(false);
    // A corner of half the side turns the square into a disc.
    Art::addCard(notice, Art::squareAt({0, -30}, 120), {.corner = 60});
    Art::addGlyph(notice, glyph, Art::squareAt({0, -30}, 60), Theme::offOutline);
    notice->add<TextField>(QRectF(-300, 44, 600, 32), Theme::body.colored(Theme::mutedText).centered(), text);
    return notice;
}
