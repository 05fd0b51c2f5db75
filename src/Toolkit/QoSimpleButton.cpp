/*
 * Draws a push button in the chosen look and shows it as down while it is held. Pointer events and
 * removal from the stage go through setDown(), which repaints only when the flag changes; face()
 * then picks the colours from the look, `m_down` and, for the primary look, the enabled state.
 * Taps are left to the owner's listeners.
 */
#include "Toolkit/QoSimpleButton.h"

QoSimpleButton::QoSimpleButton(const QRectF& rect, const QString& label, ButtonLook look, Glyph glyph)
    : Button(rect, label, Theme::accent), m_look(look)
{
    setGlyph(glyph);
    if (look == ButtonLook::Round)
        setCorner(rect.height() / 2);
    if (look == ButtonLook::Round || look == ButtonLook::Quiet)
        widenTarget();
    showFace(face());

    on(Pointer::Press, this, [this] { setDown(isEnabled()); });
    for (const Pointer end : {Pointer::Release, Pointer::ReleaseOutside, Pointer::Out})
        on(end, this, [this] { setDown(false); });
    // Registered in the constructor, ahead of the owner's listeners, so that stopping the event
    // here keeps it from them.
    on(Pointer::Click, this, [this](PointerEvent& event) {
        if (!isEnabled())
            event.stopImmediatePropagation();
    });
}

QoSimpleButton::QoSimpleButton(const QRectF& rect, Glyph glyph, ButtonLook look)
    : QoSimpleButton(rect, QString(), look)
{
    // Half the shorter side, but at least 20: a button of 80 by 80 gets 40, one of 30 by 30 gets
    // 20 instead of 15.
    setGlyph(glyph, std::max(std::min(rect.width(), rect.height()) / 2, 20.0));
}

void QoSimpleButton::setButtonLook(ButtonLook look)
{
    // Changes the colours alone. The corner and the widened target stay as the constructor set
    // them for the first look.
    m_look = look;
    updateView();
}

void QoSimpleButton::updateView()
{
    showFace(face());
}

void QoSimpleButton::onRemovedFromStage()
{
    // A button taken away while held would otherwise still be drawn as down when it is shown
    // again.
    setDown(false);
}

void QoSimpleButton::setDown(bool down)
{
    if (std::exchange(m_down, down) != down)
        updateView();
}

Button::Face QoSimpleButton::face() const
{
    const QColor lit = Theme::mix(Theme::raisedCard, color(), 0.25);
    switch (m_look) {
    case ButtonLook::Plain:
        return m_down ? Face{lit, color(), Theme::text} : Face{Theme::card, Theme::outline, Theme::text};
    case ButtonLook::Primary:
        if (!isEnabled())
            return {Theme::wash(color()), color(), Theme::text};
        return {m_down ? Theme::mix(color(), Qt::black, 0.22) : color(), {}, Theme::textOn(color())};
    case ButtonLook::Danger:
        return m_down ? Face{Theme::danger, {}, Theme::text}
                      : Face{Theme::card, Theme::outline, Theme::danger};
    case ButtonLook::Quiet: return m_down ? Face{lit, {}, Theme::text} : Face{{}, {}, Theme::mutedText};
    case ButtonLook::Round:
        return m_down ? Face{color(), {}, Theme::textOn(color())} : Face{Theme::raisedCard, {}, Theme::text};
    }
    return {};
}
