#include "Toolkit/Slider.h"

#include "Art/Shapes.h"
#include "Core/Numbers.h"
#include "Platform/Stage/Stage.h"

namespace {

constexpr QRectF travel(29, 0, 0, 380);
constexpr QRectF rail(25, 0, 8, 380);
constexpr QRectF bar(-29, -12, 58, 24);
constexpr QRectF maxBox(0, -40, 58, 24);
constexpr QRectF minBox(0, 396, 58, 24);

DisplayObject* addBar(DisplayObject* slider)
{
    Art::addCard(slider, rail, {Theme::outline, {}});
    return slider->add<Shape>(bar, [](QPainter& painter) {
        Art::drawCard(painter, bar, {Theme::accent, {}});
    });
}

} // namespace

Slider::Slider()
    : slideBar(addBar(this)), minLabel(add<TextField>(minBox, Theme::caption.centered())),
      maxLabel(add<TextField>(maxBox, Theme::caption.centered()))
{
    slideBar->setPos(travel.bottomLeft());
    setHitArea(minBox | maxBox);
    on(Pointer::Press, this, &Slider::press);
    on(Pointer::Release, this, &Slider::release);
    on(Pointer::ReleaseOutside, this, &Slider::release);
}

qreal Slider::value() const
{
    return 1 - slideBar->y() / travel.height();
}

void Slider::setValue(qreal value)
{
    slideBar->setY(travel.height() * (1 - std::clamp(value, 0.0, 1.0)));
}

void Slider::setColor(const QColor& color)
{
    slideBar->setColorTransform(ColorTransform::tint(color, 1));
}

void Slider::setLabels(double min, double max)
{
    minLabel->setText(Numbers::toText(min));
    maxLabel->setText(Numbers::toText(max));
}

void Slider::setLocked(bool locked)
{
    m_locked = locked;
    if (locked)
        endDrag();
}

void Slider::press()
{
    if (!m_locked)
        Stage::instance()->on(Pointer::Move, this, &Slider::follow);
}

void Slider::follow(const PointerEvent& event)
{
    if (!event.buttonDown)
        return;
    if (std::exchange(m_isSliding, true)) {
        emit changed();
        return;
    }
    slideBar->startDrag(travel);
    emit started();
}

void Slider::release()
{
    if (m_locked)
        return;
    endDrag();
    emit ended();
}

void Slider::endDrag()
{
    Stage::instance()->off(Pointer::Move, this, &Slider::follow);
    m_isSliding = false;
    slideBar->stopDrag();
}
