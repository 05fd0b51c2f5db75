/*
 * Shows an image as a display object's artwork, converted once when it is set and then drawn at
 * its origin without antialiased edges.
 */
#include "Platform/Stage/Picture.h"

#include <QPainter>

Picture::Picture(const QImage& image)
{
    setPassive();
    setCached(false);
    setImage(image);
}

void Picture::setImage(const QImage& image)
{
    // The two formats that the painter blends without converting.
    m_image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                            : QImage::Format_RGB32);
    // The bounds come from m_image, so it has to be converted first.
    setArt(m_image.rect(), [this](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawImage(QPointF(), m_image);
    });
}
