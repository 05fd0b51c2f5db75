/*
 * Draws a card with a track, a scale and the device's limits, and fills the track up to the
 * current level. The constructor lays out the fixed parts and keeps the fill and the level text,
 * which showLevel then updates. slideIn puts the panel on the stage and fadeOut takes it off
 * again, so one panel can serve many slides.
 */
#include "QoDevices/controls/TrackPanel.h"

#include "Art/Shapes.h"
#include "Context/QoApp.h"
#include "Info/QoDvConfig.h"
#include "Info/QoUiPosition.h"
#include "Platform/Stage/Tween.h"

#include <QPainter>

namespace {

constexpr QRectF card(4, 0, 212, 560);
constexpr QRectF track(62, 128, 96, 390);
// The x from which the panel slides in, to the right of its place.
constexpr qreal parkedX = 2000;

QRectF line(qreal y, qreal height)
{
    return {card.left() + 12, y, card.width() - 24, height};
}

void drawScale(QPainter& painter)
{
    constexpr int parts = 10;
    painter.setPen(QPen(Theme::offOutline, 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i < parts; ++i) {
        // Marks stand at the inner tenths only, 39 apart, with the longer pair at the middle (i =
        // 5).
        const qreal y = track.top() + track.height() * i / parts;
        const qreal length = i == parts / 2 ? 16 : 8;
        painter.drawLine(QLineF(track.left() - 10 - length, y, track.left() - 10, y));
        painter.drawLine(QLineF(track.right() + 10, y, track.right() + 10 + length, y));
    }
}

} // namespace

TrackPanel::TrackPanel(const QoDvConfig& config)
{
    setTouchable(false);
    const QColor color = Theme::funcColor();
    setArt(card, [color](QPainter& painter) {
        Art::drawCard(painter, card, {Theme::card, color, Theme::corner});
        Art::drawCard(painter, track, {Theme::backdropBottom, Theme::outline, Theme::largeCorner});
        drawScale(painter);
    });
    m_riemp = add();
    Art::addCard(m_riemp, track, {color, {}, Theme::largeCorner});

    add<TextField>(line(12, 28), Theme::strong.sized(18).centered(), config.shortLabel);
    m_level = add<TextField>(line(40, 58), Theme::figures.sized(48).colored(color));
    const TextFormat limit = Theme::caption.sized(16).centered();
    add<TextField>(line(track.top() - 28, 24), limit, Numbers::toText(config.maxValue));
    add<TextField>(line(track.bottom() + 6, 24), limit, Numbers::toText(config.minValue));
}

void TrackPanel::slideIn()
{
    // A fade still running would go on lowering the alpha and end by removing the panel that is
    // being shown again.
    Tween::kill(this);
    setAlpha(1);
    const QPointF place = QoUiPosition::getGeoZoneCoord();
    setPos(parkedX, place.y());
    qoApp().addChild(this);
    Tween::to(this, 100ms, {.x = place.x()});
}

void TrackPanel::showLevel(qreal fraction, double level)
{
    QRectF filled = track;
    // Only the top edge moves, the bottom stays at 518: a fraction of 0.25 puts the top at 518 -
    // 97.5 = 420.5.
    filled.setTop(track.bottom() - track.height() * fraction);
    m_riemp->setPos(filled.topLeft());
    // Position and scroll rectangle share the same corner, so the fill is uncovered from below
    // without shifting or being squeezed.
    m_riemp->setScrollRect(filled);
    m_riemp->setVisible(fraction > 0);
    m_level->setText(Numbers::toText(level));
}

void TrackPanel::fadeOut()
{
    Tween::to(this, 1000ms, {.alpha = 0}).then(this, [this] { removeFromParent(); });
}
