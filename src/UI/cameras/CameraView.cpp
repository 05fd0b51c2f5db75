#include "UI/cameras/CameraView.h"

#include "Art/Shapes.h"
#include "Info/language.h"
#include "Platform/Stage/Stage.h"

#include <QPainter>
#include <QWidget>

namespace {

/// A camera that answers in time is never called missing.
constexpr Milliseconds patience = 1500ms;
constexpr qreal lowestWithCaption = 160;

} // namespace

CameraView::CameraView(QSizeF size, Fit fit) : m_size(size), m_fit(fit)
{
    setPassive();
    setCached(false);
    clearPicture();
}

void CameraView::showPicture(const QImage& picture)
{
    m_overdue.stop();
    drop(m_card);
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    const bool isSmaller = picture.width() <= m_size.width() && picture.height() <= m_size.height();
    const QSizeF size = m_fit == Fit::NeverEnlarged && isSmaller ? QSizeF(picture.size()) : m_size;
    setArt(QRectF({}, size), [this](QPainter& painter) { paintPicture(painter); });
}

void CameraView::clearPicture()
{
    m_picture = {};
    setArt({}, {});
    showCard(false);
    m_overdue = Clock::after(this, patience, [this] { showCard(true); });
}

QSize CameraView::pixelSize() const
{
    const QWidget* window = Stage::instance()->window();
    const QSizeF shownStage = Stage::rect.size().scaled(window->size(), Qt::KeepAspectRatio);
    const qreal scale = shownStage.width() / Stage::rect.width() * window->devicePixelRatio();
    return (m_size * std::max(scale, 1.0)).toSize();
}

void CameraView::showCard(bool overdue)
{
    drop(m_card);
    const QRectF area({}, m_size);
    m_card = Art::addCard(this, area);

    const bool hasCaption = overdue && area.height() >= lowestWithCaption;
    const qreal disc = std::clamp(area.height() * 0.3, 52.0, 96.0);
    const QPointF centre = area.center() - QPointF(0, hasCaption ? 16 : 0);
    Art::addCard(m_card, Art::squareAt(centre, disc), {Theme::raisedCard, {}, disc});
    Art::addGlyph(m_card, overdue ? Glyph::VideocamOff : Glyph::Videocam, Art::squareAt(centre, disc / 2),
                  Theme::mutedText);
    if (hasCaption) {
        m_card->add<TextField>(QRectF(12, centre.y() + disc / 2 + 10, area.width() - 24, 24),
                               Theme::caption.sized(16).centered(), texts().nessuna_immagine);
    }
}

void CameraView::paintPicture(QPainter& painter) const
{
    const QRectF area = artBounds();
    QRectF shown({}, QSizeF(m_picture.size()).scaled(area.size(), Qt::KeepAspectRatio));
    shown.moveCenter(area.center());
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (shown != area)
        painter.fillRect(area, Theme::card);
    painter.drawImage(shown, m_picture);

    // Painting the backdrop back over the corners is far cheaper than clipping every frame.
    QPainterPath corners;
    corners.addRect(area);
    corners.addRoundedRect(area, Theme::corner, Theme::corner);
    QBrush backdrop = Theme::backdrop();
    backdrop.setTransform(QTransform::fromTranslate(0, -localToGlobal({}).y()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(corners, backdrop);
}
