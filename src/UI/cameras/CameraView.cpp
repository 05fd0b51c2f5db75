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
constexpr Milliseconds firstRetry = 1000ms;
constexpr Milliseconds longestRetry = 10'000ms;
constexpr qreal signSize = 36;
constexpr qreal signMargin = 10;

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
    m_failures = 0;
    drop(m_card);
    drop(m_notLive);
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    const bool isSmaller = picture.width() <= m_size.width() && picture.height() <= m_size.height();
    const QSizeF size = m_fit == Fit::NeverEnlarged && isSmaller ? QSizeF(picture.size()) : m_size;
    setArt(QRectF({}, size), [this](QPainter& painter) { paintPicture(painter); });
}

void CameraView::clearPicture()
{
    m_picture = {};
    drop(m_notLive);
    setArt({}, {});
    showCard(false);
    m_overdue = Clock::after(this, patience, [this] { showCard(true); });
}

Milliseconds CameraView::lostContact()
{
    const Milliseconds wait = std::min(firstRetry * (1 << std::min(m_failures, 4)), longestRetry);
    ++m_failures;
    // Without a picture the card already says that there is none.
    if (!m_picture.isNull() && !m_notLive) {
        const QPointF centre(artBounds().right() - signMargin - signSize / 2, signMargin + signSize / 2);
        m_notLive = add();
        m_notLive->setName("notLive");
        m_notLive->setTouchable(false);
        Art::addCard(m_notLive, Art::squareAt(centre, signSize), {Theme::captionBacking, {}, signSize});
        Art::addGlyph(m_notLive, Glyph::VideocamOff, Art::squareAt(centre, signSize * 0.55), Theme::danger);
    }
    return wait;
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
