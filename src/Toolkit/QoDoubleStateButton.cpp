/*
 * Turns pointer events into a button with two lasting states. A press sets `pressed`; a release
 * over the pad clears it and toggles, while moving off the pad clears it without toggling. Changes
 * to `pressed` or `m_selected` end in updateView(), which paints the colours that face() picks
 * from the look and those two flags.
 */
#include "Toolkit/QoDoubleStateButton.h"

namespace {

constexpr qreal switchSize = 44;
/// What the pad is wider than an auto-sized caption.
constexpr qreal autoSizeMargin = 10;
/// The unselected pad is the colour half seen.
constexpr qreal unselectedAlpha = 0.5;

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
    // Named with its class because a constructor does not reach a subclass's override. A subclass
    // with children of its own must bring them up to date itself.
    QoDoubleStateButton::updateView();

    // The flag is tested here, ahead of the virtual call, so an override of showAsSelected() or
    // onRelease() is not reached from the pointer while the button is unreactive.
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
    setAutoMargin(autoSize ? std::optional(autoSizeMargin) : std::nullopt);
    setLabel(label);
    setColor(color);
}

void QoDoubleStateButton::setReactive(bool reactive)
{
    m_reactive = reactive;
    // Drops a press still held, so that its release does not toggle even if the button is made
    // reactive again first.
    onFalseClick();
}

void QoDoubleStateButton::updateView()
{
    if (m_look == ToggleLook::Switch)
        showSwitch(m_selected);
    showFace(face());
}

void QoDoubleStateButton::showSwitch(bool on)
{
    setGlyph(on ? Glyph::ToggleOn : Glyph::ToggleOff, switchSize);
}

void QoDoubleStateButton::showAsSelected(PointerEvent&)
{
    pressed = true;
    updateView();
}

void QoDoubleStateButton::onRelease(PointerEvent&)
{
    // The press is cleared before the repaint, or the new state would be painted as still pressed.
    // A release whose press began elsewhere finds the flag unset and does not toggle.
    if (std::exchange(pressed, false))
        switchState();
    else
        updateView();
}

void QoDoubleStateButton::onAddedToStage()
{
    // A press cut short when the button left the stage would otherwise still show on its return.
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
    if (m_look == ToggleLook::Switch) {
        const Face plain{Theme::card, Theme::outline, Theme::text};
        // The last colour tells the state and a press changes only the fill and the outline, so
        // both can be read at once.
        return {pressed ? Theme::raisedCard : plain.fill, pressed ? color() : plain.outline, plain.ink,
                m_selected ? color() : Theme::mutedText};
    }
    if (m_look == ToggleLook::Card) {
        // Lighter than the selected card, so that the press shows on that too.
        if (pressed)
            return {Theme::mix(color(), Qt::white, 0.25), {}, Qt::black};
        return m_selected ? Face{color(), {}, Theme::textOn(color())}
                          : Face{Theme::card, Theme::outline, Theme::text};
    }
    // The pad comes up whole and the caption turns black, which shows on a selected pad too.
    if (pressed)
        return {color(), {}, Qt::black};
    if (m_selected)
        return {color(), {}, Qt::white};
    return {Theme::withAlpha(color(), unselectedAlpha), {}, color()};
}
