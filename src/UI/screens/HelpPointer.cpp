/*
 * Finds where things stand on the stage for the help tour and draws the pointer to them: a ring
 * around the target and a line from the caption down to it. The finders look through the visible
 * display tree at the moment of the call and return an empty rectangle when nothing fits, which
 * the caller must test before calling add. The same search collects the texts that the line should
 * keep clear of.
 */
#include "UI/screens/HelpPointer.h"

#include "Context/QoApp.h"
#include "Platform/Stage/TextField.h"
#include "QoDevices/QoDevice.h"
#include "UI/screens/QoMenu.h"
#include "UI/screens/QoMenuButton.h"
#include "UI/screens/QoMenuZone.h"
#include "UI/screens/QoSubFunctionMenu.h"

#include <QPainter>

namespace HelpPointer {

namespace {

constexpr QRectF mapArea{0, 118, 799, 563};
constexpr qreal spotSize = 56;
constexpr qreal corner = 16;
constexpr qreal glow = 9;
/// The least room for a line that curves into the side of its ring.
constexpr qreal bend = 48;

// A hidden object takes its whole branch with it, and a match is not searched further, so a T
// inside another T is not listed.
template <typename T>
QList<const T*> shownIn(const DisplayObject* parent)
{
    QList<const T*> found;
    for (const DisplayObject* child : parent->displayChildren()) {
        if (!child->isVisible())
            continue;
        if (const auto* typed = dynamic_cast<const T*>(child))
            found.append(typed);
        else
            found.append(shownIn<T>(child));
    }
    return found;
}

// Keeps empty as empty: with a margin of 4 a missing target would otherwise become an 8 by 8
// square and be ringed.
QRectF grown(const QRectF& rect, qreal margin)
{
    return rect.isEmpty() ? QRectF() : rect.adjusted(-margin, -margin, margin, margin);
}

template <typename T>
QRectF boundsOfAll()
{
    QRectF all;
    for (const T* object : shownIn<T>(&qoApp()))
        all |= object->stageBounds();
    return all;
}

void strokeLit(QPainter& painter, const QPainterPath& path)
{
    painter.strokePath(path, QPen(Theme::withAlpha(Theme::accent, 0.22), glow, Qt::SolidLine, Qt::FlatCap));
    painter.strokePath(path, QPen(Theme::text, 2.5, Qt::SolidLine, Qt::FlatCap));
}

Shape* addPath(DisplayObject* parent, const QPainterPath& path)
{
    return parent->add<Shape>(
        path.boundingRect(), [path](QPainter& painter) { strokeLit(painter, path); }, glow);
}

} // namespace

QRectF menuButtons(int firstSection, int lastSection)
{
    const auto* menu = qoApp().findOpen<QoMenu>();
    if (!menu)
        return {};
    return grown(menu->button(firstSection)->stageBounds() | menu->button(lastSection)->stageBounds(), 4);
}

QRectF zoneList()
{
    return grown(boundsOfAll<QoMenuZoneItem>(), 4);
}

QRectF tabs()
{
    return boundsOfAll<MyTab>();
}

QRectF iconOfType(const QString& dvType)
{
    for (const QoDevice* icon : shownIn<QoDevice>(&qoApp())) {
        const QRectF bounds = icon->stageBounds();
        if (icon->qoDvConfig().dvType == dvType && mapArea.contains(bounds.center()))
            return grown(bounds, 8);
    }
    return {};
}

QRectF emptySpot()
{
    if (!qoApp().findOpen<QoMenuZone>())
        return {};
    const QList<const QoDevice*> icons = shownIn<QoDevice>(&qoApp());
    // Tries squares downwards in one column, with tops at 200, 256 and so on to 592; the next, at
    // 648, would reach past the map's end at 681.
    for (QRectF spot = Art::squareAt({500, 228}, spotSize); mapArea.contains(spot);
         spot.translate(0, spotSize)) {
        if (std::ranges::none_of(
                icons, [spot](const QoDevice* icon) { return icon->stageBounds().intersects(spot); }))
            return spot;
    }
    return {};
}

/// The x nearest `wanted` within `from` to `to` whose line down from `top` to `bottom` crosses no text.
qreal clearOfText(const DisplayObject* tour, qreal wanted, qreal from, qreal to, qreal top, qreal bottom)
{
    constexpr qreal step = 4;
    QList<QRectF> texts;
    for (const TextField* text : shownIn<TextField>(&qoApp())) {
        if (!tour->contains(text) && !text->text().isEmpty())
            texts << text->stageBounds().adjusted(-glow / 2, 0, glow / 2, 0);
    }
    const auto isClear = [&](qreal x) {
        // Not quite zero wide, because QRectF counts a rectangle without width as crossing
        // nothing.
        const QRectF line(x, top, 0.01, bottom - top);
        return std::ranges::none_of(texts, [&](const QRectF& text) { return text.intersects(line); });
    };
    // Searches outwards in steps of 4, left before right at equal distance, so the first clear x
    // is the nearest one tried. If none is clear, the line stays at the wanted x and crosses text.
    for (qreal offset = 0; offset <= to - from; offset += step) {
        for (const qreal x : {wanted - offset, wanted + offset}) {
            if (x >= from && x <= to && isClear(x))
                return x;
        }
    }
    return wanted;
}

DisplayObject* add(DisplayObject* parent, const QRectF& caption, const QRectF& target)
{
    auto* pointer = parent->add();
    // Presses go past the ring and line, so the thing they point at can be tried.
    pointer->setTouchable(false);
    QPainterPath ring;
    ring.addRoundedRect(target, corner, corner);
    addPath(pointer, ring)->setName("ring");

    // Near the target's right end, which keeps the line off the product's name at home.
    const qreal wanted = target.right() - std::min(target.width() / 2, 110.0);
    const qreal left = caption.left() + corner;
    const qreal right = caption.right() - corner;
    // For a target 400 wide, wanted is 110 in from the right end; for one 100 wide it is the
    // middle. The clamp keeps the line's start off the caption's corners.
    const qreal x = std::clamp(wanted, left, right);
    QPainterPath line;
    // Straight down if x is not beyond the flat part of the ring's top. Otherwise the line comes
    // in from the right: a target ending at 300 under a caption starting at 312 gives x = 328, so
    // the line goes down at 348 or further right and bends into the side.
    if (x <= target.right() - corner) {
        const qreal clear =
            clearOfText(parent, x, std::max(left, target.left() + corner),
                        std::min(right, target.right() - corner), caption.bottom(), target.top());
        line.moveTo(clear, caption.bottom());
        line.lineTo(clear, target.top());
    } else {
        const qreal beside = clearOfText(parent, std::max(x, target.right() + bend), target.right() + bend,
                                         right, caption.bottom(), target.center().y());
        line.moveTo(beside, caption.bottom());
        line.quadTo({beside, target.center().y()}, {target.right(), target.center().y()});
    }
    addPath(pointer, line);
    return pointer;
}

} // namespace HelpPointer
