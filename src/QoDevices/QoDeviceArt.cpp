/*
 * Paints the common parts of device icons and builds their captions and badges. The draw functions
 * paint at once, around a face given in the icon's own coordinates. addCaption() and addBadge()
 * add child objects instead, which take no touches of their own. A caption is first laid out at
 * scale 1; placeCaption() can be called again when the icon's scale is known.
 */
#include "QoDevices/QoDeviceArt.h"

#include "Art/Shapes.h"

#include <QPainter>

namespace QoDeviceArt {

namespace {

constexpr qreal symbolSize = 24;
constexpr qreal captionOverhang = 38;
constexpr qreal captionHeight = 15;
constexpr qreal captionGap = 3;
constexpr TextFormat captionFormat{.size = 12,
                                   .weight = QFont::Medium,
                                   .color = Theme::text,
                                   .align = Qt::AlignHCenter | Qt::AlignTop,
                                   .backing = Theme::captionBacking};

} // namespace

void drawPlate(QPainter& painter, const QRectF& face, bool isLit, const QColor& accent)
{
    // Half the height makes a 40 x 40 face a disc of radius 20 and a 100 x 40 face a pill.
    const qreal corner = face.height() / 2;
    if (!isLit) {
        Art::drawCard(painter, face, {Theme::card, Theme::offOutline, corner});
        return;
    }
    Art::drawHalo(painter, face, haloSpread, accent);
    // A pale accent would melt into a white plan without this rim.
    Art::drawCard(painter, face.adjusted(-1, -1, 1, 1),
                  {Theme::withAlpha(accent.darker(220), 0.55), {}, corner + 1});
    // Painted last, it covers all but the outermost unit of the rim.
    Art::drawCard(painter, face, {accent, {}, corner});
}

QColor inkOn(bool isLit, const QColor& accent)
{
    return isLit ? Theme::textOn(accent) : Theme::mix(Theme::text, Theme::mutedText, 0.4);
}

QRectF symbolRect(const QRectF& face)
{
    return Art::squareAt(face.center(), symbolSize);
}

void drawLockMark(QPainter& painter, const QRectF& face)
{
    // On a 40 x 40 face the centre is (35, 34), so the mark reaches to (42, 41), a little beyond
    // the face.
    const QRectF mark = Art::squareAt(face.bottomRight() - QPointF(5, 6), 14);
    Art::drawCard(painter, mark, {Theme::raisedCard, Theme::offOutline, mark.height()});
    Art::drawGlyph(painter, Glyph::Lock, Art::squareAt(mark.center(), 9), Theme::text);
}

TextField* addCaption(DisplayObject* icon, const QRectF& face, int line, const QString& text)
{
    // Wider than the face so that a longer name fits: 40 + 2 x 38 gives 116.
    auto* caption = icon->add<TextField>(QRectF(0, 0, face.width() + 2 * captionOverhang, captionHeight),
                                         captionFormat, text);
    caption->setTouchable(false);
    placeCaption(caption, face, line, 1);
    return caption;
}

void placeCaption(TextField* caption, const QRectF& face, int line, qreal scale)
{
    caption->setScale(scale);
    caption->setPos(face.center().x() - caption->boxSize().width() * scale / 2,
                    face.bottom() + (captionGap + line * captionHeight) * scale);
}

DisplayObject* addBadge(DisplayObject* icon, QPointF centre)
{
    // Centred on the origin, so that setPos() places its middle. The painter takes a copy, as it
    // is used after this function has returned.
    const QRectF disc = Art::squareAt({}, 20);
    auto* badge = icon->add<Shape>(disc, [disc](QPainter& painter) {
        // The dark ring sets it off from a lit icon of the same red.
        Art::drawCard(painter, disc, {Theme::danger, Theme::backdropBottom, disc.height()});
        Art::drawGlyph(painter, Glyph::PriorityHigh, Art::squareAt({}, 13), Qt::white);
    });
    badge->setLook("device badge");
    badge->setPos(centre);
    badge->setTouchable(false);
    badge->setLayer(1);
    return badge;
}

} // namespace QoDeviceArt
