/*
 * Builds 3x4 colour matrices, joins them and applies them to single colours or whole images.
 * Pixels are worked on in premultiplied form, which spares a division by alpha for each one. map()
 * goes through the same arithmetic as apply(), so a colour and a picture come out alike.
 */
#include "Platform/Stage/ColorTransform.h"

#include <QImage>

#include <algorithm>
#include <span>

ColorTransform ColorTransform::tint(const QColor& color, qreal amount)
{
    const std::array channels{color.red(), color.green(), color.blue()};
    ColorTransform result;
    for (size_t i = 0; i < 3; ++i) {
        // An amount of 0.25 towards a channel of 200 gives the weight 0.75 and the offset 50, so
        // 100 becomes 125.
        result.m_rows[i][i] = static_cast<float>(1 - amount);
        result.m_rows[i][3] = static_cast<float>(qRound(amount * channels[i]));
    }
    return result;
}

ColorTransform ColorTransform::saturation(qreal amount)
{
    constexpr std::array luminance{0.2126, 0.7152, 0.0722};
    ColorTransform result;
    for (size_t row = 0; row < 3; ++row) {
        // Each row adds up to 1, so greys stay as they are. At an amount of 0.5 the red row weighs
        // red with 0.1063 + 0.5 = 0.6063.
        for (size_t i = 0; i < 3; ++i)
            result.m_rows[row][i] = static_cast<float>((1 - amount) * luminance[i] + (i == row ? amount : 0));
    }
    return result;
}

ColorTransform ColorTransform::brightness(qreal offset)
{
    ColorTransform result;
    for (auto& row : result.m_rows)
        row[3] = static_cast<float>(offset);
    return result;
}

ColorTransform ColorTransform::then(const ColorTransform& next) const
{
    ColorTransform result;
    for (size_t row = 0; row < 3; ++row) {
        const auto& weights = next.m_rows[row];
        for (size_t i = 0; i < 4; ++i) {
            // The first offset passes through the weights of `next`, whose own offset is then
            // added. An offset of 10 followed by a weight of 0.5 and an offset of 3 gives 8.
            result.m_rows[row][i] = weights[0] * m_rows[0][i] + weights[1] * m_rows[1][i] +
                                    weights[2] * m_rows[2][i] + (i == 3 ? weights[3] : 0);
        }
    }
    return result;
}

QRgb ColorTransform::mapPremultiplied(QRgb pixel) const
{
    const auto alpha = static_cast<float>(qAlpha(pixel));
    // Premultiplied channels already contain alpha, so the offset is scaled to match: 50 at alpha
    // 128 adds about 25. No channel may exceed alpha in this format, hence the upper bound.
    const auto channel = [&](const std::array<float, 4>& row) {
        const float value =
            row[0] * qRed(pixel) + row[1] * qGreen(pixel) + row[2] * qBlue(pixel) + row[3] * alpha / 255;
        return qRound(std::clamp(value, 0.0F, alpha));
    };
    return qRgba(channel(m_rows[0]), channel(m_rows[1]), channel(m_rows[2]), qAlpha(pixel));
}

QColor ColorTransform::map(const QColor& color) const
{
    // rgb() is opaque, and at alpha 255 premultiplied and plain values are the same.
    QColor result = QColor::fromRgb(mapPremultiplied(color.rgb()));
    result.setAlpha(color.alpha());
    return result;
}

void ColorTransform::apply(QImage& image) const
{
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied);
    // Artwork is mostly runs of one colour.
    QRgb from = 0;
    // The first pair is already right: a fully transparent pixel is clamped to 0 by any transform.
    QRgb to = 0;
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        if (pixel != from) {
            from = pixel;
            to = mapPremultiplied(pixel);
        }
        pixel = to;
    }
}

size_t ColorTransform::hash() const
{
    return qHashBits(m_rows.data(), sizeof(m_rows));
}
