#pragma once

#include "Toolkit/QoDoubleStateButton.h"

/// A two-state button that shows the press but leaves its state to its owner.
class ChoiceButton : public QoDoubleStateButton {
public:
    ChoiceButton(const QRectF& rect, const QString& label, const QColor& color,
                 ToggleLook look = ToggleLook::Filled);

protected:
    void onRelease(PointerEvent& event) override;
};

/// The heading of a group, with an optional brighter word after it. It keeps its taps.
class HeadingBar : public DisplayObject {
public:
    HeadingBar(const QRectF& rect, const QString& text);

    void setValue(const QString& value);

private:
    TextField* m_heading;
    TextField* m_value = nullptr;
};

/// Makes `area` of `object` take taps, so that a near miss between its buttons does not close the view.
void keepTaps(DisplayObject* object, const QRectF& area);
