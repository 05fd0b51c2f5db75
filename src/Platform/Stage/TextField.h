#pragma once

#include "Platform/Stage/DisplayObject.h"
#include "Platform/Stage/TextFormat.h"

class NativeTextBox;
class TextBlock;

/// Plain text in a box. It is never clipped: what does not fit shrinks, then is elided.
/// It counts as its parent's surface until it gets a listener.
class TextField : public DisplayObject {
    Q_OBJECT

public:
    /// The edge of the box that stays put when the field takes the size of its text.
    enum class AutoSize { None, Left, Center, Right };

    /// The field is placed at the top left of `box`.
    TextField(const QRectF& box, const TextFormat& format, const QString& text = {});
    ~TextField() override;

    const QString& text() const { return m_text; }
    /// Drops the range formats.
    void setText(const QString& text);

    const TextFormat& format() const { return m_format; }
    void setFormat(const TextFormat& format);
    QColor textColor() const { return m_format.color; }
    void setTextColor(const QColor& color) { setFormat(m_format.colored(color)); }
    /// Size, weight, colour and letter spacing for a stretch of the present text.
    void setRangeFormat(int start, int length, const TextFormat& format);

    QSizeF boxSize() const { return m_box; }
    void setBoxSize(QSizeF size);
    /// With word wrap only the height follows the text.
    void setAutoSize(AutoSize autoSize);
    void setWordWrap(bool wrap);
    /// How far the text may shrink to fit. By default to two thirds of its size, but not below 12.
    void setSmallestSize(int pixels);
    void setMasked(bool masked);
    bool isMasked() const { return m_masked; }

    // The text as it is shown, after fitting.
    qreal textWidth() const;
    qreal textHeight() const;
    int numLines() const;
    int shownSize() const;
    bool isElided() const;

    /// A tap opens an entry box in place; a press elsewhere closes it.
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    /// Sets the text as the user's own input: `changed` follows.
    void enterText(const QString& text);

signals:
    void changed();

private:
    struct Layout;

    const TextBlock& block() const;
    void invalidate();
    void startEditing();
    void stopEditing();

    QString m_text;
    TextFormat m_format;
    QSizeF m_box;
    AutoSize m_autoSize = AutoSize::None;
    std::optional<int> m_smallestSize;
    bool m_wrap = false;
    bool m_masked = false;
    bool m_editable = false;
    std::unique_ptr<Layout> m_layout;
    QPointer<NativeTextBox> m_editor;
};
