#pragma once

#include "Toolkit/Button.h"

enum class ButtonLook {
    /// An outlined card.
    Plain,
    /// Filled with the accent.
    Primary,
    /// A card with a red caption.
    Danger,
    /// No pad until it is pressed.
    Quiet,
    /// A raised disc or pill.
    Round,
};

/// A push button. Its owner listens with `onTap`; while it is disabled it swallows the tap.
///
///     add<QoSimpleButton>(rect, texts().conferma_upper, ButtonLook::Primary, Glyph::Check);
///     add<QoSimpleButton>(Art::squareAt(centre, 48), Glyph::Edit);
class QoSimpleButton : public Button {
    Q_OBJECT

public:
    QoSimpleButton(const QRectF& rect, const QString& label, ButtonLook look = ButtonLook::Plain,
                   Glyph glyph = Glyph::None);
    /// A glyph alone, half as large as the button.
    QoSimpleButton(const QRectF& rect, Glyph glyph, ButtonLook look = ButtonLook::Round);

    void setButtonLook(ButtonLook look);
    bool isDown() const { return m_down; }

protected:
    void updateView() override;
    void onRemovedFromStage() override;

private:
    Face face() const;
    void setDown(bool down);

    ButtonLook m_look;
    bool m_down = false;
};
