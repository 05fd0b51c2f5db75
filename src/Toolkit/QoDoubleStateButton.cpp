#include "Toolkit/QoDoubleStateButton.h"

namespace {

constexpr qreal switchSize = 44;
/// What the pad is wider than an auto-sized caption; round ends need more.
constexpr qreal autoSizeMargin = 10;
constexpr qreal pillMargin = 40;

} // namespace

QoDoubleStateButton::QoDoubleStateButton(const QRectF& rect, const QString& label, ToggleLook look,
                                         const QColor& color)
    : Button(rect, label, color), m_look(look)
{
    if (look == ToggleLook::Pill) {
        setCorner(rect.height() / 2);
        setLabelFormat(Theme::button.sized(15));
        widenTarget();
    } else if (look == ToggleLook::Row) {
        setLabelFormat({.size = 18, .weight = QFont::Medium});
    } else if (look == ToggleLook::Switch) {
        setLabelFormat(Theme::strong.sized(14));
    }
    QoDoubleStateButton::updateView();

    on(Pointer::Press, this, [this](PointerEvent& event) {
        if (m_reactive)
            showAsSelected(event);
    });
    on(Pointer::Release, this, [this](PointerEvent& event) {
        if (m_reactive)
            onRelease(event);
    });
    on(Pointer::Out, this, &QoDoubleStateButton::onFalseClick);
}

void QoDoubleStateButton::setSelected(bool selected)
{
    m_selected = selected;
    updateView();
}

void QoDoubleStateButton::switchState(std::optional<bool> value)
{
    setSelected(value.value_or(!m_selected));
}

void QoDoubleStateButton::configure(bool autoSize, const QString& label, const QColor& color)
{
    const qreal margin = m_look == ToggleLook::Pill ? pillMargin : autoSizeMargin;
    setAutoMargin(autoSize ? std::optional(margin) : std::nullopt);
    setLabel(label);
    setColor(color);
}

void QoDoubleStateButton::setReactive(bool reactive)
{
    m_reactive = reactive;
    onFalseClick();
}

void QoDoubleStateButton::updateView()
{
    if (m_look == ToggleLook::Switch)
        setGlyph(m_selected ? Glyph::ToggleOn : Glyph::ToggleOff, switchSize);
    showFace(face());
}

void QoDoubleStateButton::showAsSelected(PointerEvent&)
{
    pressed = true;
    updateView();
}

void QoDoubleStateButton::onRelease(PointerEvent&)
{
    if (std::exchange(pressed, false))
        switchState();
    else
        updateView();
}

void QoDoubleStateButton::onAddedToStage()
{
    pressed = false;
    updateView();
}

void QoDoubleStateButton::onFalseClick()
{
    if (std::exchange(pressed, false))
        updateView();
}

Button::Face QoDoubleStateButton::face() const
{
    const Face plain{Theme::card, Theme::outline, Theme::text};
    if (m_look == ToggleLook::Switch) {
        return {pressed ? Theme::raisedCard : plain.fill, pressed ? color() : plain.outline, plain.ink,
                m_selected ? color() : Theme::mutedText};
    }
    // Lighter than the selected pad, so that the press shows on that too.
    if (pressed)
        return {Theme::mix(color(), Qt::white, 0.25), {}, Qt::black};
    if (!m_selected)
        return m_look == ToggleLook::Pill ? Face{Theme::card, {}, Theme::mutedText} : plain;
    if (m_look == ToggleLook::Row)
        return {Theme::wash(color()), color(), color()};
    if (m_look == ToggleLook::Outlined)
        return {Theme::card, color(), color()};
    return {color(), {}, Theme::textOn(color())};
}
