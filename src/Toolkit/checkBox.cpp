#include "Toolkit/checkBox.h"

#include "Art/Shapes.h"

#include <QPainter>

namespace {

constexpr int uncheckedFrame = 1;
constexpr int checkedFrame = 2;
constexpr int lastFrame = 15;
constexpr QRectF box(0, 0, checkBox::boxSize, checkBox::boxSize);
constexpr qreal corner = 8;
constexpr qreal labelGap = 12;

QRectF target()
{
    return Art::squareAt(box.center(), Theme::touchTarget);
}

} // namespace

checkBox::checkBox(QPointF pos, const QColor& color)
    : Clip(Timeline{lastFrame, {{"uncheck", uncheckedFrame}, {"checked", checkedFrame}}, {lastFrame}}),
      m_color(color)
{
    setPos(pos);
    setArt(box, [this](QPainter& painter) { paint(painter); });
    setHitArea(target());
    setChildrenPointerEnabled(false);
    on(Pointer::Press, this, [this] { setDown(true); });
    for (const Pointer end : {Pointer::Release, Pointer::Out})
        on(end, this, [this] { setDown(false); });
}

void checkBox::setValore(bool valore)
{
    m_valore = valore;
    if (valore)
        gotoAndPlay(checkedFrame);
    else
        gotoAndStop(uncheckedFrame);
}

void checkBox::setColor(const QColor& color)
{
    m_color = color;
    redraw();
}

TextField* checkBox::addLabel(const QString& text, qreal width)
{
    const QRectF area(boxSize + labelGap, target().top(), width, target().height());
    auto* label = add<TextField>(area, Theme::body.sized(16), text);
    label->setWordWrap(true);
    setHitArea(target() | area);
    return label;
}

void checkBox::setDown(bool down)
{
    if (std::exchange(m_down, down) != down)
        redraw();
}

void checkBox::paint(QPainter& painter) const
{
    if (currentFrame() == uncheckedFrame) {
        painter.setPen(QPen(m_down ? m_color : Theme::offOutline, 2));
        painter.setBrush(m_down ? Theme::wash(m_color) : Theme::backdropTop);
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), corner - 1, corner - 1);
        return;
    }
    Art::drawCard(painter, box, {m_down ? Theme::mix(m_color, Qt::black, 0.22) : m_color, {}, corner});

    // The tick is written from left to right, quickly at first.
    const qreal left = qreal(lastFrame - currentFrame()) / (lastFrame - uncheckedFrame);
    painter.setClipRect(QRectF(0, 0, boxSize * (1 - left * left), boxSize), Qt::IntersectClip);
    painter.setPen(QPen(Theme::textOn(m_color), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{8, 15.5}, {13, 20.5}, {22, 10}}));
}
