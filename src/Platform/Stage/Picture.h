#pragma once

#include "Platform/Stage/DisplayObject.h"

#include <QImage>

/// A bitmap, one pixel to a unit from its origin. It counts as its parent's surface until it gets a listener.
class Picture : public DisplayObject {
    Q_OBJECT

public:
    explicit Picture(const QImage& image = {});

    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};
