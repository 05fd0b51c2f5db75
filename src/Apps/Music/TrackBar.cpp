/*
 * Shows the position in a track and carries it on between two reports. show() starts afresh from
 * the reported progress, and while the track plays a timer moves the ball and the elapsed time
 * through place(). The coloured part of the rail is drawn up to wherever the ball is at that
 * moment, so a move needs a redraw.
 */
#include "Apps/Music/TrackBar.h"

#include "Art/Shapes.h"
#include "Spotify/Records.h"

#include <cmath>

namespace {
constexpr qreal ballRadius = 10;
constexpr QColor ballColor{0xCB, 0xC3, 0xD3};
constexpr QRectF timeBox(0, -12, 52, 24);
constexpr qreal timeGap = 14;
constexpr Milliseconds tick = 1000ms;
} // namespace

TrackBar::TrackBar(qreal width, const QColor& color)
    : m_width(width), m_labelAttuale(add<TextField>(timeBox.translated(-timeBox.width() - timeGap, 0),
                                                    Theme::caption.aligned(Qt::AlignRight))),
      m_labelTotale(add<TextField>(timeBox.translated(width + timeGap, 0), Theme::caption)), m_ball(add())
{
    m_ball->setName("ball");
    Art::addCard(m_ball, Art::squareAt({}, 2 * ballRadius), {ballColor, {}});
    const QRectF rail(0, -3, width, 6);
    setArt(rail, [=, this](QPainter& painter) {
        Art::drawCard(painter, rail, {Theme::outline, {}});
        Art::drawCard(painter, {rail.topLeft(), QSizeF(m_ball->x(), rail.height())}, {color, {}});
    });
}

void TrackBar::show(double progress, double duration, bool isPlaying)
{
    setVisible(true);
    m_labelTotale->setText(Music::timeText(duration));
    // Progress beyond the duration still leaves the ball on the rail. The duration must not be
    // zero.
    const qreal startX = m_width * std::clamp(progress / duration, 0.0, 1.0);
    place(progress, startX);
    stop();
    if (!isPlaying)
        return;
    // The ball covers a pixel or two a second: a step per tick is smooth, and needs no frames.
    m_tick = Clock::every(this, tick, [=, this, played = 0.0]() mutable {
        played += static_cast<double>(tick.count());
        // From 60 s of 180 s on a width of 356, the ball starts at 118.7 and after 60 ticks is
        // halfway to 346, at 232.3. Past the end the divisor becomes `played`, so the share stays
        // 1 and the ball rests.
        place(progress + played,
              std::lerp(startX, m_width - ballRadius, played / std::max(duration - progress, played)));
    });
}

void TrackBar::place(double progress, qreal ballX)
{
    m_labelAttuale->setText(Music::timeText(progress));
    m_ball->setX(ballX);
    redraw();
}
