#pragma once

#include "Art/Glyph.h"
#include "Platform/Net/Transfer.h"
#include "Platform/Stage/DisplayObject.h"

#include <QImage>

/// A picture from the music service with rounded corners, and a glyph until it has come.
class Cover : public DisplayObject {
    Q_OBJECT

public:
    Cover(const QRectF& rect, qreal corner, Glyph placeholder);

    /// The picture on show stays when the address is empty or fails.
    void load(const QString& address);
    bool hasPicture() const { return !m_picture.isNull(); }

private:
    QImage m_picture;
    QString m_address;
    Transfer m_loading;
};
