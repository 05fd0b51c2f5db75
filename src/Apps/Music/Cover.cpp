/*
 * Paints a picture with rounded corners, or a card with a glyph while there is none. load()
 * remembers the address and starts the transfer; the picture that arrives is scaled once to twice
 * the cover's size, and a redraw then swaps it in for the glyph or the earlier picture.
 */
#include "Apps/Music/Cover.h"

#include "Art/Shapes.h"
#include "Platform/Net/Pictures.h"
#include "Spotify/SpotifyAccess.h"

#include <QLoggingCategory>
#include <QPainter>

namespace {
Q_LOGGING_CATEGORY(lcCover, "tesmora.music.cover", QtWarningMsg)

/// Enough pixels for a stage scaled up to a large screen.
constexpr qreal oversampling = 2;
} // namespace

Cover::Cover(const QRectF& rect, qreal corner, Glyph placeholder)
{
    setPassive();
    setPos(rect.topLeft());
    setArt({{}, rect.size()}, [=, this](QPainter& painter) {
        const QRectF frame = artBounds();
        if (!hasPicture()) {
            Art::drawCard(painter, frame, {Theme::raisedCard, {}, corner});
            Art::drawGlyph(painter, placeholder, Art::squareAt(frame.center(), frame.width() / 2),
                           Theme::mutedText);
            return;
        }
        QBrush picture(m_picture);
        // The brush paints at one unit per pixel, so it is shrunk to fit: a cover 100 wide holds
        // 200 pixels and gets the factor 0.5.
        picture.setTransform(
            QTransform::fromScale(frame.width() / m_picture.width(), frame.height() / m_picture.height()));
        painter.setBrush(picture);
        painter.drawRoundedRect(frame, corner, corner);
    });
}

void Cover::load(const QString& address)
{
    if (address == m_address || !SpotifyAccess::isSafe(address))
        return;
    // Set before the transfer ends, so that repeated calls with the same address do not start it
    // again.
    m_address = address;
    m_loading = Pictures::load(this, QUrl(address), [this](const QImage& picture, const QString& errorText) {
        if (picture.isNull()) {
            qCInfo(lcCover) << "Error loading a spotify image" << errorText;
            // Forgetting the address lets a later call try it again.
            m_address.clear();
            return;
        }
        m_picture = picture.scaled((artBounds().size() * oversampling).toSize(), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
        redraw();
    });
}
