#pragma once

#include "Platform/Stage/DisplayObject.h"

/// A piece of plain artwork. It counts as its parent's surface until it gets a listener.
class Shape : public DisplayObject {
public:
    Shape(const QRectF& bounds, Draw draw, qreal bleed = 1)
    {
        setPassive();
        setArt(bounds, std::move(draw), bleed);
    }
};
