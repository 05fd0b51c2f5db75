#pragma once

#include "Art/Theme.h"
#include "Platform/Stage/Clip.h"

class TextField;

/// A tick box that only shows a value: its owner listens for the tap and calls `setValore`.
/// The box is `boxSize` square with its top left at the origin, and can be hit a little beyond.
class checkBox : public Clip {
    Q_OBJECT

public:
    static constexpr qreal boxSize = 30;

    explicit checkBox(QPointF pos = {}, const QColor& color = Theme::accent);

    bool valore() const { return m_valore; }
    /// True draws the tick anew.
    void setValore(bool valore);
    void setColor(const QColor& color);
    /// A caption to the right of the box, which takes taps for it.
    TextField* addLabel(const QString& text, qreal width);

private:
    void paint(QPainter& painter) const;
    void setDown(bool down);

    QColor m_color;
    bool m_valore = false;
    bool m_down = false;
};
