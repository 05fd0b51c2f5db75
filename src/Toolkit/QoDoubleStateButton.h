#pragma once

#include "Toolkit/Button.h"

#include <limits>

/// The shape and type. The first three rest as a half-seen pad with a caption in the colour, and fill
/// solid with a white caption when selected; a press shows the pad solid with a black caption.
enum class ToggleLook {
    Filled,
    /// A tab, with round ends.
    Pill,
    /// A list entry, left-aligned.
    Row,
    /// For a choice whose artwork is free: an outlined card that fills with the colour, its caption
    /// dark or light to read on it.
    Card,
    /// A card with an on/off switch before its caption.
    Switch,
};

/// A button that toggles at the release, so that a tap's listeners see the new state.
/// It does so while disabled too: its owner tests `isEnabled`, or calls `setReactive`.
class QoDoubleStateButton : public Button {
    Q_OBJECT

public:
    static constexpr QColor defaultColor{0x99, 0x99, 0x99};

    explicit QoDoubleStateButton(const QRectF& rect, const QString& label = {},
                                 ToggleLook look = ToggleLook::Filled, const QColor& color = defaultColor);

    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    /// Toggles without a value.
    void switchState(std::optional<bool> value = {});
    /// With `autoSize` the pad follows the width of this and of every later caption.
    void configure(bool autoSize, const QString& label, const QColor& color);
    /// Off: presses neither show nor toggle. Taps still reach the listeners.
    void setReactive(bool reactive);

    /// The id of what the button stands for.
    double idItem = std::numeric_limits<double>::quiet_NaN();

protected:
    /// Shows the state, or the press while `pressed` is set. A subclass with children of its own
    /// calls this first; `label_tf->textColor()` is then the colour that reads on the pad.
    void updateView() override;
    /// The press.
    virtual void showAsSelected(PointerEvent& event);
    /// The switch look's glyph, thrown on or off.
    void showSwitch(bool on);
    /// A release over the button.
    virtual void onRelease(PointerEvent& event);
    void onAddedToStage() override;

    bool pressed = false;

private:
    Face face() const;
    void onFalseClick();

    ToggleLook m_look;
    bool m_selected = false;
    bool m_reactive = true;
};
