/*
 * Paints a display object's artwork into the scene, either directly or from an image in a cache
 * that the items share. Changes to the artwork drop the item's hold on its image and ask for a
 * repaint. paint() then works out the device scale and the inherited colours, and pixelsFor()
 * picks an exact image, an older one to stretch, a wait or a fresh rasterisation. The raster
 * budget and the time of the last scale change are common to the items, and only startPaint()
 * refills the budget.
 */
#include "Platform/Stage/SceneItem.h"

#include <QCache>
#include <QPainter>

#include <cmath>

namespace {

constexpr qsizetype cacheBytes = 12 << 20;
/// Larger artwork is mostly plain fills: painting it is as quick as copying it.
constexpr qreal largestCachedArea = 200'000;
// Larger artwork is rasterised at a lower scale and stretched: an area of 8,000,000 gives the
// factor sqrt(0.25) = 0.5. At 4 bytes a pixel the largest image takes 8,000,000 bytes, which still
// fits in the cache.
constexpr qreal largestRasterArea = 2'000'000;
constexpr Milliseconds settleTime = 80ms;
constexpr qreal largestStretch = 2;
/// What one paint may rasterise beyond its first piece of artwork: about a millisecond and a half here,
/// which lets the labels of a new zone in before they are seen.
constexpr qreal rasterBudget = 400'000;
/// Each rasterisation costs this many pixels besides its own, for the text and paths drawn.
constexpr qreal rasterOverhead = 8'000;
/// Fading in below this, artwork may wait for its pixels without being missed.
constexpr qreal faintOpacity = 0.15;
constexpr Milliseconds frameTime = Milliseconds(1000 / Clock::framesPerSecond);

// One settle time before zero, so that at an elapsed time of 0 no zoom seems to be under way.
Milliseconds lastScaleChange = -settleTime;
qreal rasterLeft = rasterBudget;

QCache<size_t, QImage>& pixelCache()
{
    static QCache<size_t, QImage> cache(cacheBytes);
    return cache;
}

bool isStretchable(QSizeF from, QSizeF to)
{
    const qreal ratio =
        std::max({to.width() / from.width(), to.height() / from.height(), from.width() / to.width()});
    return ratio <= largestStretch && Clock::elapsed() - lastScaleChange < settleTime;
}

/// Without its empty margins, which would be blended at every frame: most of a text box is margin.
/// One clear pixel stays all round, for smooth edges when it is stretched. `offset()` keeps its place.
QImage trimmed(const QImage& image, QPoint origin)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int left = 0;
        int right = image.width() - 1;
        // A clear row ends with left one past right and adds nothing to the inked area.
        while (left <= right && row[left] == 0)
            ++left;
        while (right > left && row[right] == 0)
            --right;
        if (left <= right)
            inked |= QRect(left, y, right - left + 1, 1);
    }
    // For a wholly clear image the null rectangle grows and is cut down to the one pixel at (0,
    // 0). Passed on as null, it would make copy() return the whole image.
    inked = inked.adjusted(-1, -1, 1, 1) & image.rect();
    QImage result = image.copy(inked);
    result.setOffset(origin + inked.topLeft());
    return result;
}

} // namespace

SceneItem::SceneItem(DisplayObject& object) : m_object(object)
{
    setFlag(ItemHasNoContents);
    setAcceptedMouseButtons(Qt::NoButton);
}

SceneItem::~SceneItem()
{
    // Artwork without a look is keyed by the item's address, which a later item may get again.
    releasePixels();
}

void SceneItem::setArt(const QRectF& bounds, DisplayObject::Draw draw, qreal bleed)
{
    // The scene must be told before the values behind boundingRect() change.
    if (bounds != m_artBounds || bleed != m_bleed)
        prepareGeometryChange();
    m_artBounds = bounds;
    m_bleed = bleed;
    m_draw = std::move(draw);
    // Never set again: the scene would not repaint where the last artwork was.
    if (m_draw)
        setFlag(ItemHasNoContents, false);
    redraw();
}

void SceneItem::setLook(const QString& look)
{
    const size_t hash = look.isEmpty() ? 0 : qHash(look);
    if (hash == m_look)
        return;
    // Done before m_look changes, because releasePixels() goes by the old look to tell whether the
    // image was the item's own.
    redraw();
    m_look = hash;
}

void SceneItem::setClip(const std::optional<QRectF>& clip)
{
    prepareGeometryChange();
    m_clip = clip;
    setFlags(flags()
                 .setFlag(ItemClipsChildrenToShape, clip.has_value())
                 .setFlag(ItemClipsToShape, clip.has_value()));
}

void SceneItem::redraw()
{
    releasePixels();
    if (!flags().testFlag(ItemHasNoContents))
        update();
}

void SceneItem::updateSubtree()
{
    // Cached images can stay: their key holds colours and scale, so a changed colour simply leads
    // to another image.
    if (m_draw)
        update();
    for (const DisplayObject* child : m_object.displayChildren())
        child->m_item->updateSubtree();
}

void SceneItem::noteScaleChange()
{
    lastScaleChange = Clock::elapsed();
}

void SceneItem::startPaint()
{
    rasterLeft = rasterBudget;
}

void SceneItem::paintLater()
{
    if (!m_sharpen.isActive())
        m_sharpen = Clock::after(&m_object, frameTime, [this] { update(); });
}

void SceneItem::releasePixels()
{
    // Images of a shared look stay in the cache, since other items may paint from them.
    if (m_pixelsKey != 0 && m_look == 0)
        pixelCache().remove(m_pixelsKey);
    m_pixelsKey = 0;
}

QRectF SceneItem::paintBounds() const
{
    return m_artBounds.adjusted(-m_bleed, -m_bleed, m_bleed, m_bleed);
}

QRectF SceneItem::boundingRect() const
{
    return m_clip ? *m_clip : paintBounds();
}

ColorTransform SceneItem::inheritedColors() const
{
    ColorTransform colors;
    for (const DisplayObject* object = &m_object; object; object = object->displayParent()) {
        if (object->m_colorTransform)
            colors = colors.then(*object->m_colorTransform);
    }
    return colors;
}

void SceneItem::drawArt(QPainter& painter) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    m_draw(painter);
    painter.restore();
}

QRect SceneItem::pixelRect(QSizeF scale) const
{
    // Rounded outwards to whole pixels: bounds from -1 to 11 at scale 1.5 give -1.5 to 16.5, so
    // pixels from -2 to 17, a width of 19.
    return QTransform::fromScale(scale.width(), scale.height()).mapRect(paintBounds()).toAlignedRect();
}

QImage SceneItem::rasterise(QSizeF scale, const ColorTransform& colors) const
{
    const QRect rect = pixelRect(scale);
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    {
        // The painter's scope closes before the colours are applied, so they work on finished
        // pixels.
        QPainter painter(&image);
        painter.translate(-rect.topLeft());
        painter.scale(scale.width(), scale.height());
        drawArt(painter);
    }
    if (!colors.isIdentity())
        colors.apply(image);
    return trimmed(image, rect.topLeft());
}

/// Pixels for `scale` or, in mid-zoom, for one near it; `m_pixelsScale` says which.
QImage SceneItem::pixelsFor(QSizeF scale, const ColorTransform& colors)
{
    const size_t colorsKey = colors.hash();
    // Items with the same look, geometry, colours and scale share one image, so their draw
    // functions must paint the same.
    const size_t identity = m_look != 0 ? m_look : reinterpret_cast<size_t>(this);
    const std::array geometry{m_artBounds.x(), m_artBounds.y(), m_artBounds.width(), m_artBounds.height(),
                              m_bleed,         scale.width(),   scale.height()};
    const size_t key = qHashMulti(0, identity, colorsKey, qHashBits(geometry.data(), sizeof(geometry)));

    QImage image;
    // After a change of colours the old image is not reused, even for a moment.
    const QImage* last = m_pixelsColors == colorsKey ? pixelCache().object(m_pixelsKey) : nullptr;
    const QSize pixelSize = pixelRect(scale).size();
    const qreal cost = rasterOverhead + qreal(pixelSize.width()) * pixelSize.height();
    if (const QImage* exact = pixelCache().object(key)) {
        image = *exact;
    } else if (last && isStretchable(m_pixelsScale, scale)) {
        // The timer asks for a repaint after the settle time; if the scale is still changing then,
        // this branch starts it again.
        if (!m_sharpen.isActive())
            m_sharpen = Clock::after(&m_object, settleTime, [this] { update(); });
        return *last;
    } else if (cost > rasterLeft && rasterLeft < rasterBudget &&
               (last || effectiveOpacity() < faintOpacity)) {
        paintLater();
        return last ? *last : QImage();
    } else {
        // The first piece in a paint always gets here, however large. Pieces of 400 by 300 cost
        // 128,000 each, so three leave 16,000, and a fourth waits if it has an older image or is
        // faint. Otherwise it is drawn, and the budget goes below zero.
        rasterLeft -= cost;
        releasePixels();
        image = rasterise(scale, colors);
        // The cache owns its copy and may delete it at once if it is too big; the local image
        // shares the data and stays valid.
        pixelCache().insert(key, new QImage(image), image.sizeInBytes());
    }
    m_pixelsKey = key;
    m_pixelsColors = colorsKey;
    m_pixelsScale = scale;
    return image;
}

void SceneItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    const QTransform toDevice = painter->worldTransform() * QTransform::fromScale(ratio, ratio);
    // The lengths of the mapped axes, so rotation does not count: a quarter turn at scale 2 has
    // m11 = 0 and m12 = 2, which gives 2.
    const QSizeF deviceScale(std::hypot(toDevice.m11(), toDevice.m12()),
                             std::hypot(toDevice.m21(), toDevice.m22()));
    const qreal area =
        paintBounds().width() * deviceScale.width() * paintBounds().height() * deviceScale.height();
    if (!m_draw || area < 0.25)
        return;

    const ColorTransform colors = inheritedColors();
    const bool isUpright = !toDevice.isRotating() && toDevice.m11() > 0 && toDevice.m22() > 0;
    // Colours can only be applied to pixels, so with a colour transform even uncached artwork goes
    // through an image.
    if (colors.isIdentity() && (!m_cached || !isUpright || area > largestCachedArea)) {
        drawArt(*painter);
        return;
    }

    const QImage pixels = pixelsFor(deviceScale * std::sqrt(std::min(1.0, largestRasterArea / area)), colors);
    if (pixels.isNull())
        return;
    const QRect rect(pixels.offset(), pixels.size());
    if (isUpright && m_pixelsScale == deviceScale) {
        // On whole device pixels this is a plain copy, and stays sharp.
        const QTransform world = painter->worldTransform();
        // This cancels the device pixel ratio, so one painter unit is one device pixel.
        painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter->drawImage(QPointF(std::round(toDevice.dx()), std::round(toDevice.dy())) + rect.topLeft(),
                           pixels);
        painter->setWorldTransform(world);
    } else {
        // Maps image pixels back to the item's units: 100 pixels made at scale 2 cover 50 units,
        // whatever scale is wanted now.
        const QTransform toLocal =
            QTransform::fromScale(1 / m_pixelsScale.width(), 1 / m_pixelsScale.height());
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(toLocal.mapRect(QRectF(rect)), pixels);
    }
}
