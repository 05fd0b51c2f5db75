/*
 * Plays the movement of a travel icon over 40 frames, as a device value directs. A value picks
 * rest or a direction in follow, and run then repeats the movement through a tween that starts its
 * own successor.
 */
#include "QoDevices/visual/TravelClip.h"

#include "Art/IconArt.h"
#include "Platform/Stage/Tween.h"

namespace {
constexpr int frames = 40;
constexpr Milliseconds animSpeed = 2000ms;
} // namespace

TravelClip::TravelClip(IconKind::Travel travel, const QRectF& rect)
    : Clip(Timeline{.totalFrames = frames}), m_travel(travel)
{
    setTouchable(false);
    setArt(rect, [this](QPainter& painter) {
        // Frames count from 1, so frame 1 gives position 0, frame 40 gives 1 and the resting frame
        // 20 gives 19 / 39.
        Art::drawTravel(painter, m_travel, (currentFrame() - 1.0) / (frames - 1), artBounds(), m_color);
    });
    gotoAndStop(frames / 2);
}

void TravelClip::setColor(const QColor& color)
{
    m_color = color;
    showFrame();
}

void TravelClip::showFrame()
{
    setLook(QString::asprintf("travel %d %d %x", static_cast<int>(m_travel), currentFrame(), m_color.rgba()));
}

void TravelClip::follow(double value)
{
    if (value != 0 && value != 1 && value != 2)
        return;
    // Must come first, or the old tween would still start its next round after the value has
    // changed.
    Tween::kill(this);
    if (value == 0)
        gotoAndStop(frames / 2);
    else if (value == 1)
        run(1, animSpeed, animSpeed);
    else
        run(frames, animSpeed, 2 * animSpeed);
}

void TravelClip::run(int to, Milliseconds duration, Milliseconds repeats)
{
    Tween::to(this, duration, {.frame = to}, {.ease = QEasingCurve::Linear}).then(this, [this, to, repeats] {
        gotoAndStop(to == 1 ? frames : 1);
        run(to, repeats, repeats);
    });
}
