#pragma once

#include "Platform/Stage/DisplayObject.h"

#include <QGraphicsItem>

/// The Graphics View side of a DisplayObject: it paints the artwork, from cached pixels where it can.
class SceneItem final : public QGraphicsItem {
public:
    explicit SceneItem(DisplayObject& object);
    ~SceneItem() override;

    void setArt(const QRectF& bounds, DisplayObject::Draw draw, qreal bleed);
    QRectF artBounds() const { return m_artBounds; }
    void setLook(const QString& look);
    void setCached(bool cached) { m_cached = cached; }
    void setClip(const std::optional<QRectF>& clip);
    void redraw();
    void updateSubtree();

    /// While scales keep changing, pixels are stretched; they are drawn afresh once that settles.
    static void noteScaleChange();
    /// Each paint draws only so much artwork afresh: the rest keeps its stretched pixels, or while it is
    /// faint stays out, for a frame or two.
    static void startPaint();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QRectF paintBounds() const;
    ColorTransform inheritedColors() const;
    void drawArt(QPainter& painter) const;
    QRect pixelRect(QSizeF scale) const;
    QImage rasterise(QSizeF scale, const ColorTransform& colors) const;
    QImage pixelsFor(QSizeF scale, const ColorTransform& colors);
    /// Paints this item again at the next frame.
    void paintLater();
    void releasePixels();

    DisplayObject& m_object;
    DisplayObject::Draw m_draw;
    QRectF m_artBounds;
    qreal m_bleed = 0;
    std::optional<QRectF> m_clip;
    bool m_cached = true;

    /// The hash of the shared look's name; 0 for artwork of its own.
    size_t m_look = 0;
    /// What was painted last: its key in the cache, and the colours and scale it was drawn for.
    size_t m_pixelsKey = 0;
    size_t m_pixelsColors = 0;
    QSizeF m_pixelsScale;
    Timer m_sharpen;
};
