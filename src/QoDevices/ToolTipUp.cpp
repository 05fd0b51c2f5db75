/*
 * Draws a message bubble whose tail points at an icon, and keeps it within the nearest scrolled
 * frame. setText measures the text and fits the text box to it; pointAt then sizes, places and
 * paints the bubble from that box, so it has to be called after a text change. All placement is
 * done in this object's own coordinates, with the icon's top left corner as the origin.
 */
#include "QoDevices/ToolTipUp.h"

#include "Art/Shapes.h"
#include "Platform/Stage/Tween.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr QSizeF largestText(220, 68);
constexpr QSizeF padding(14, 8);
constexpr QSizeF smallestBubble(48, 34);
constexpr qreal corner = 9;
constexpr qreal tail = 6;
constexpr qreal margin = 4;
/// Leaves room for the icon's name.
constexpr qreal gapBeneath = 20;
constexpr Milliseconds popTime = 150ms;
constexpr TextFormat format{
    .size = 13, .weight = QFont::Medium, .color = Theme::textOnAccent, .align = Qt::AlignHCenter};

/// The tail's tip is the origin.
void drawBubble(QPainter& painter, const QRectF& body)
{
    // One unit inside the body, so that the tail and the body merge into a single outline.
    const qreal base = body.top() > 0 ? tail + 1 : -tail - 1;
    QPainterPath shape;
    shape.addRoundedRect(body, corner, corner);
    QPainterPath pointer;
    pointer.addPolygon(QPolygonF({{-tail - 1, base}, {0, 0}, {tail + 1, base}}));
    painter.setPen(Theme::offOutline);
    painter.setBrush(Theme::text);
    painter.drawPath(shape.united(pointer));
}

} // namespace

ToolTipUp::ToolTipUp() : m_bubble(add()), m_testo(m_bubble->add<TextField>(QRectF({}, largestText), format))
{
    setLayer(1);
    setChildrenPointerEnabled(false);
    m_testo->setWordWrap(true);
    // Scales the bubble, not this object, whose own scale pointAt divides by.
    Tween::from(m_bubble, popTime, {.scale = 0.6}, {.ease = QEasingCurve::OutBack});
}

QString ToolTipUp::text() const
{
    return m_testo->text();
}

void ToolTipUp::setText(const QString& text)
{
    if (text == m_testo->text())
        return;
    // Back to the full width first, or the new text would wrap within the old text's box.
    m_testo->setBoxSize(largestText);
    m_testo->setText(text);
    m_testo->setBoxSize({std::ceil(m_testo->textWidth()) + 1, std::ceil(m_testo->textHeight())});
}

QRectF ToolTipUp::visibleArea() const
{
    const DisplayObject* frame = this;
    while (frame && !frame->scrollRect())
        frame = frame->displayParent();
    // Without a frame the empty rectangle turns invalid once pointAt takes the margins off, and
    // the bubble is then not confined.
    if (!frame)
        return {};
    return {globalToLocal(frame->localToGlobal(frame->scrollRect()->topLeft())),
            globalToLocal(frame->localToGlobal(frame->scrollRect()->bottomRight()))};
}

void ToolTipUp::pointAt(const QRectF& icon)
{
    setPos(icon.topLeft());
    if (scaleX() <= 0)
        return;
    const QSizeF iconSize = icon.size() / scaleX();
    const QSizeF textSize = text().isEmpty() ? QSizeF(0, 0) : m_testo->boxSize();
    const QSizeF size = (textSize + 2 * padding).expandedTo(smallestBubble);
    const QRectF area = visibleArea().adjusted(margin, margin, -margin, -margin);

    // Above the icon the bubble's top would lie at minus its height, tail and margin; if that is
    // cut off, it goes beneath.
    const bool isBeneath = area.isValid() && -margin - tail - size.height() < area.top();
    const QPointF tip(iconSize.width() / 2, isBeneath ? iconSize.height() + gapBeneath : -margin);
    qreal left = -size.width() / 2;
    if (area.isValid())
        left = std::max(std::min(left, area.right() - tip.x() - size.width()), area.left() - tip.x());
    // Keeps the tail clear of the rounded corners, even if the bubble then leaves the area. For a
    // width of 100, left stays between -85 and -15: a tip 10 from the icon's left with the area
    // starting at 4 asks for -6 and gets -15.
    left = std::round(std::clamp(left, corner + tail - size.width(), -corner - tail));

    const QRectF body({left, isBeneath ? tail : -tail - size.height()}, size);
    m_bubble->setPos(tip);
    m_bubble->setArt(body.adjusted(0, -tail, 0, tail),
                     [body](QPainter& painter) { drawBubble(painter, body); });
    m_testo->setPos(body.center() - QRectF({}, textSize).center());
}
