/*
 * Checks timers on a clock that the test moves by hand, so that due times are exact and nothing
 * waits. A timer ends with its owner, with its handle, or through stopAll on an ancestor of its
 * owner.
 */
#include "Core/Clock.h"

#include "support/Testing.h"

using testing::ElementsAre;

TEST(Clock, TimersFireInOrderAtTheirOwnTime)
{
    QObject owner;
    std::vector<int> times;
    const auto note = [&, start = Clock::elapsed()] {
        times.push_back(int((Clock::elapsed() - start).count()));
    };
    Clock::every(&owner, 40ms, note);
    // The inner timer counts from 50 ms, the moment its maker fires, and not from the end of the
    // advance, so it is noted at 55.
    Clock::after(&owner, 50ms, [&] { Clock::after(&owner, 5ms, note); });

    Clock::advance(120ms);

    EXPECT_THAT(times, ElementsAre(40, 55, 80, 120));
}

TEST(Clock, TimersEndWithTheirOwnerTheirHandleOrAnAncestor)
{
    QObject parent;
    auto doomed = std::make_unique<QObject>();
    QStringList fired;
    // This fires first among the timers due at 10 ms, so the next one loses its owner in the very
    // moment it is due.
    Clock::after(&parent, 10ms, [&] { doomed.reset(); });
    Clock::after(doomed.get(), 10ms, [&] { fired << "dead owner"; });
    Timer restarted = Clock::after(&parent, 10ms, [&] { fired << "replaced"; });
    // Assigning a new timer to the handle ends the one it held.
    restarted = Clock::after(&parent, 20ms, [&] { fired << "restarted"; });
    Clock::after(new QObject(&parent), 30ms, [&] { fired << "stopped with the parent"; });

    Clock::advance(25ms);
    Clock::stopAll(&parent);
    Clock::advance(25ms);

    EXPECT_THAT(fired, ElementsAre("restarted"));
    EXPECT_EQ(Clock::activeCount(), 0);
}

TEST(Clock, FramesTickSixtyTimesASecondOnlyWhileHeard)
{
    QObject owner;
    int frames = 0;
    Timer ticking = Clock::everyFrame(&owner, [&] { ++frames; });
    Clock::advance(1000ms);
    // A frame lasts 1000/60 ms, so rounding to 16 ms would give 62 frames and 17 ms would give 58.
    EXPECT_EQ(frames, 60);
    Clock::advanceFrames(7);
    EXPECT_EQ(frames, 67);

    ticking.stop();
    EXPECT_FALSE(Clock::isTickingFrames());
    Clock::advance(59000ms);
    EXPECT_EQ(Clock::now(), CivilDateTime(2024, 3, 5, 9, 8));
}
