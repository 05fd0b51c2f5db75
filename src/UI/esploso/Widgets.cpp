/*
 * Small parts shared by the detail views: a toggle that leaves its state alone on release, a
 * heading that gains a value on demand, and a tap-absorbing area.
 */
#include "UI/esploso/Widgets.h"

ChoiceButton::ChoiceButton(const QRectF& rect, const QString& label, const QColor& color, ToggleLook look)
    : QoDoubleStateButton(rect, label, look, color)
{
}

void ChoiceButton::onRelease(PointerEvent&)
{
    // Only the pressed look ends here. The selection is not touched, so the owner has to call
    // setSelected itself.
    pressed = false;
    updateView();
}

HeadingBar::HeadingBar(const QRectF& rect, const QString& text)
    : m_heading(Art::addGroupHeading(this, {{}, rect.size()}, text, Theme::funcColor()))
{
    setPos(rect.topLeft());
    keepTaps(this, {{}, rect.size()});
}

void HeadingBar::setValue(const QString& value)
{
    if (!m_value) {
        const QRectF heading(m_heading->pos(), m_heading->boxSize());
        // Created at the first value, 12 past the end of the heading's text; later calls change
        // only the text.
        m_value = add<TextField>(heading.adjusted(m_heading->textWidth() + 12, 0, 0, 0),
                                 Theme::overline.colored(Theme::text));
    }
    m_value->setText(value);
}

void keepTaps(DisplayObject* object, const QRectF& area)
{
    object->setHitArea(area);
    object->onTap(object, [] {});
    // Tells the tour that this area operates nothing.
    object->setProperty("keepsTaps", true);
}
