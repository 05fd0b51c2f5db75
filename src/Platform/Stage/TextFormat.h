#pragma once

#include <QColor>
#include <QFont>

/// How text is set. The family is the application's.
struct TextFormat {
    /// Pixels.
    int size = 16;
    QFont::Weight weight = QFont::Normal;
    QColor color = Qt::white;
    /// Without a vertical flag the text is centred in the height of its box.
    Qt::Alignment align = Qt::AlignLeft;
    qreal letterSpacing = 0;
    /// Extra space between lines.
    qreal leading = 0;
    /// A thin rim, for text that lies on pictures.
    QColor outline;
    /// A rounded plate behind each line, for small text on pictures.
    QColor backing;

    [[nodiscard]] TextFormat sized(int pixels) const { return with(&TextFormat::size, pixels); }
    [[nodiscard]] TextFormat colored(const QColor& value) const { return with(&TextFormat::color, value); }
    [[nodiscard]] TextFormat aligned(Qt::Alignment value) const { return with(&TextFormat::align, value); }
    [[nodiscard]] TextFormat centered() const { return aligned(Qt::AlignHCenter); }

    QFont font() const
    {
        QFont result;
        result.setPixelSize(std::max(size, 1));
        result.setWeight(weight);
        result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
        // Unhinted text keeps its width at every scale.
        result.setHintingPreference(QFont::PreferNoHinting);
        result.setStyleStrategy(QFont::NoSubpixelAntialias);
        return result;
    }

    friend bool operator==(const TextFormat&, const TextFormat&) = default;

private:
    template <typename T>
    TextFormat with(T TextFormat::*field, const T& value) const
    {
        TextFormat result = *this;
        result.*field = value;
        return result;
    }
};
