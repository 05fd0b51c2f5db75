/*
 * Gives the favourites' tiles a common look: grounds on which an ink reads, discs that are lit or
 * outlined, and the brightening under a finger. A disc takes its colours from the theme when
 * setDisc() runs, so it must be set again to follow a change of theme.
 */
#include "Apps/Preferiti/PrefArt.h"

#include "Art/IconArt.h"

#include <QPainter>

namespace PrefArt {

QColor plateFor(const QColor& ink)
{
    const bool isDark = Theme::textOn(ink) == Theme::text;
    return isDark ? Theme::mix(ink, Theme::text, 0.8) : Theme::mix(Theme::backdropBottom, ink, 0.1);
}

void setDisc(DisplayObject* object, const QRectF& disc, const IconKind* kind, bool lit)
{
    const QColor fill = lit ? prefTheme().litColor() : Theme::backdropTop;
    const QColor ink = inkOnDisc(lit);
    // The pointer `kind` is copied, not what it points to, so the icon must live as long as the
    // artwork.
    const auto draw = [=](QPainter& painter) {
        constexpr qreal rim = 3;
        if (lit)
            Art::drawHalo(painter, disc, haloSpread, fill);
        painter.setPen(QPen(lit ? fill : Theme::offOutline, rim));
        painter.setBrush(fill);
        // Drawn a full rim further in, because half of the pen's width falls outside the ellipse.
        painter.drawEllipse(disc.adjusted(rim, rim, -rim, -rim));
        if (kind)
            Art::drawIcon(painter, *kind, lit, symbolOn(disc), ink);
    };
    object->setArt(disc, draw, lit ? haloSpread : 1);
    object->setLook(QString("favourite disc %1 %2 %3").arg(kind ? kind->id : "-", fill.name(), ink.name()));
}

QRectF symbolOn(const QRectF& disc)
{
    return Art::squareAt(disc.center(), disc.width() * 0.54);
}

QColor inkOnDisc(bool lit)
{
    return lit ? Theme::textOn(prefTheme().litColor()) : prefTheme().lightColor;
}

void showPresses(DisplayObject* pressed, DisplayObject* shown)
{
    pressed->on(Pointer::Press, shown, [shown] { tintClip(shown, Qt::white, 0.16); });
    // A finger may also lift elsewhere or slide off; with Release alone the tint would stay.
    for (const Pointer end : {Pointer::Release, Pointer::ReleaseOutside, Pointer::Out})
        pressed->on(end, shown, [shown] { shown->setColorTransform({}); });
}

} // namespace PrefArt
