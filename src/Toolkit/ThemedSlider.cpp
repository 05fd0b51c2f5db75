#include "Toolkit/ThemedSlider.h"

#include "Art/Shapes.h"

namespace Toolkit {

namespace {

constexpr qreal railThickness = 8;
constexpr qreal knobSize = 30;

Shape* makeKnob(const QColor& color)
{
    const QRectF disc = Art::squareAt({}, knobSize);
    return new Shape(disc, [=](QPainter& painter) {
        Art::drawCard(painter, disc, {color, {}, knobSize});
        Art::drawCard(painter, disc.adjusted(4, 4, -4, -4), {Theme::text, {}, knobSize});
    });
}

} // namespace

SkinnedSlider* addSlider(DisplayObject* parent, const QRectF& rect, const QColor& color)
{
    const bool isLevel = rect.width() >= rect.height();
    const QRectF area({}, rect.size());
    QRectF rail({}, isLevel ? QSizeF(rect.width(), railThickness) : QSizeF(railThickness, rect.height()));
    rail.moveCenter(area.center());

    Shape* knob = makeKnob(color);
    auto* track = new Shape(area, [=](QPainter& painter) {
        QRectF filled = rail;
        if (isLevel)
            filled.setRight(knob->x());
        else
            filled.setTop(knob->y());
        // Translucent, so that it differs from the filled part under a tint too.
        Art::drawCard(painter, rail, {Theme::withAlpha(Theme::mutedText, 0.2), {}});
        Art::drawCard(painter, filled, {color, {}});
    });
    auto* slider = parent->add<SkinnedSlider>(isLevel ? Qt::Horizontal : Qt::Vertical, track, knob);
    slider->setPos(rect.topLeft());
    QObject::connect(slider, &SkinnedSlider::knobMoved, track, &DisplayObject::redraw);
    return slider;
}

} // namespace Toolkit
