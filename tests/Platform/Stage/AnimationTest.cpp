/*
 * Moves a clip by tweens and by its own frames, on a clock that the tests advance by hand. Tweens
 * on one object compete for single properties, and each may tell a listener when it completes. The
 * checks that no frames tick make sure that finished or idle animation leaves the clock at rest.
 */
#include "Platform/Stage/Clip.h"
#include "Platform/Stage/Tween.h"
#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

constexpr TweenOptions linear{.ease = QEasingCurve::Linear};

class Animation : public StageTest {
protected:
    auto note(const QString& name)
    {
        return [this, name] { completed << name; };
    }
    QStringList completed;
    // 100 frames, labels at 1 and 10, and a stop at frame 15.
    Clip* clip = stage.make<Clip>(Clip::Timeline{100, {{"start", 1}, {"run", 10}}, {15}});
};

} // namespace

TEST_F(Animation, ALaterTweenTakesOverSharedPropertiesWhenItStarts)
{
    Tween::to(clip, 1000ms, {.x = 100, .y = 100}, linear).then(&stage, note("partly taken"));
    Tween::to(clip, 1000ms, {.alpha = 0}, linear).then(&stage, note("wholly taken"));
    Tween::to(clip, 100ms, {.x = 0, .alpha = 1}, {.delay = 500ms}).then(&stage, note("later"));

    Clock::advance(450ms);
    EXPECT_EQ(clip->pos(), QPointF(45, 45));
    // At 500 ms the delayed tween takes x and alpha. The first tween keeps y and completes at 1000
    // ms, while the second has nothing left and never reports. The delayed one ends at 600 ms,
    // hence the order.
    Clock::advance(550ms);

    EXPECT_EQ(clip->pos(), QPointF(0, 100));
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_THAT(completed, ElementsAre("later", "partly taken"));
    EXPECT_FALSE(Clock::isTickingFrames());
}

TEST_F(Animation, FromStartsAtOnceAndKilledOrOrphanedTweensDoNotComplete)
{
    clip->setX(40);
    auto* listener = stage.make();
    Tween::from(clip, 305ms, {.x = -1024}, {.delay = 100ms}).then(listener, note("orphan"));
    EXPECT_EQ(clip->x(), -1024);
    // The listener's end silences the report, but the tween still brings the clip back to 40.
    listener->dispose();
    Clock::advance(405ms);
    EXPECT_EQ(clip->x(), 40);

    Tween::to(clip, 800ms, {.frame = 100}, linear).then(&stage, note("killed"));
    Tween::to(clip, 10ms, {.x = 0}, {.delay = 600ms});
    Clock::advance(400ms);
    Tween::kill(clip);
    Clock::advance(1000ms);

    // Killed halfway through 800 ms, the frame stays near 1 + 99 / 2. The second tween was still
    // in its delay and is killed as well, so x does not move.
    EXPECT_NEAR(clip->currentFrame(), 50, 2);
    EXPECT_EQ(clip->x(), 40);
    EXPECT_TRUE(completed.isEmpty());
}

TEST_F(Animation, ClipsPlayOnStageUntilAStopFrame)
{
    clip->gotoAndPlay("run");
    EXPECT_FALSE(Clock::isTickingFrames());
    stage.addChild(clip);
    // Twenty frames from 10 would reach 30 without the stop at 15.
    Clock::advanceFrames(20);
    EXPECT_EQ(clip->currentFrame(), 15);
    EXPECT_FALSE(Clock::isTickingFrames());

    clip->gotoAndStop("unknown");
    // An unknown label leaves the clip where it was; a frame past the end is clamped to the last.
    EXPECT_EQ(clip->currentLabel(), "run");
    clip->gotoAndStop(500);
    EXPECT_EQ(clip->currentFrame(), 100);
}
