#pragma once

#include "Platform/Stage/DisplayObject.h"

/// The window onto a map: it clips what is in its container, and zooms and pans it.
class MapViewport : public DisplayObject {
    Q_OBJECT

public:
    static constexpr QRectF frame{0, 0, 799, 563};
    static constexpr qreal minScale = 1;
    static constexpr qreal maxScale = 4;

    MapViewport();

    DisplayObject* container() const { return m_container; }
    /// While a double tap's zoom runs, the scale it is heading for.
    qreal zoom() const { return m_zoom; }
    /// The size of the plan at scale 1, which bounds the panning.
    void setContentSize(QSizeF size) { m_contentSize = size; }
    void resetZoom();

private:
    void pinch(const PointerEvent& event);
    void pan(const PointerEvent& event);
    void doubleClick(PointerEvent& event);
    QPointF clamped(QPointF pos, qreal scale) const;

    DisplayObject* m_container;
    QSizeF m_contentSize = frame.size();
    qreal m_zoom = minScale;
};
