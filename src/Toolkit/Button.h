#pragma once

#include "Art/Shapes.h"

/// What all buttons show: a pad, and on it a caption, a glyph or both. Its origin is the pad's top left,
/// and it is the target of every pointer event on its children.
class Button : public DisplayObject {
    Q_OBJECT

public:
    QSizeF size() const { return m_size; }
    void setSize(QSizeF size);
    void setCorner(qreal corner);

    const QString& label() const { return m_label; }
    void setLabel(const QString& label);
    /// Size, weight and alignment; the colour follows the state.
    void setLabelFormat(const TextFormat& format);
    /// Left of the caption, or in the middle without one.
    void setGlyph(Glyph glyph, qreal size = 24);
    Glyph glyph() const { return m_glyph; }
    /// The pad becomes as wide as its content and `margin` more, but no narrower than `smallest`.
    void fitWidth(qreal margin = 40, qreal smallest = Theme::touchTarget);

    /// The accent.
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool isEnabled() const { return m_enabled; }
    /// A disabled button is dimmed.
    void setEnabled(bool enabled);

    /// Write its text through `setLabel`, which also places the glyph.
    TextField* const label_tf;

protected:
    struct Face {
        QColor fill;
        QColor outline;
        /// Caption and glyph.
        QColor ink;
        /// For a glyph that differs from the caption.
        QColor glyphInk;
    };

    Button(const QRectF& rect, const QString& label, const QColor& color);

    /// Shows the look of the present state.
    virtual void updateView() = 0;
    void showFace(Face face);
    /// Lets a small button be hit as if it had the size of a fingertip.
    void widenTarget();
    /// With a margin, every `setLabel` fits the width to the caption, however short.
    void setAutoMargin(std::optional<qreal> margin) { m_autoMargin = margin; }

private:
    void layOut();
    void paintFace();

    QSizeF m_size;
    qreal m_corner = Theme::corner;
    QString m_label;
    std::optional<qreal> m_autoMargin;
    Glyph m_glyph = Glyph::None;
    qreal m_glyphSize = 0;
    QRectF m_glyphRect;
    QColor m_color;
    Face m_face;
    bool m_enabled = true;
    bool m_wideTarget = false;
};
