#pragma once

#include <QColor>

#include <array>

class QImage;

/// An affine change of red, green and blue that leaves alpha alone.
class ColorTransform {
public:
    /// Blends towards `color`; an amount of 1 gives a flat silhouette.
    static ColorTransform tint(const QColor& color, qreal amount = 1);
    /// 0 is grey, 1 is unchanged.
    static ColorTransform saturation(qreal amount);
    /// Adds `offset` (-255 to 255) to each channel.
    static ColorTransform brightness(qreal offset);

    /// This transform followed by `next`.
    [[nodiscard]] ColorTransform then(const ColorTransform& next) const;
    bool isIdentity() const { return *this == ColorTransform(); }

    [[nodiscard]] QColor map(const QColor& color) const;
    /// `image` must be ARGB32_Premultiplied.
    void apply(QImage& image) const;

    size_t hash() const;
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;

private:
    QRgb mapPremultiplied(QRgb pixel) const;

    /// One row per channel: the weights of red, green and blue, then the offset.
    std::array<std::array<float, 4>, 3> m_rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
};
