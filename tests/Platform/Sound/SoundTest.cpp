/*
 * Checks a sound against a fake playback that lists what was started and what is still playing. A
 * sound keeps its volume between plays, holds one playback at a time and ends with its owner. If
 * its file cannot play it turns to a second one, and reports failure once that fails too.
 */
#include "Platform/Sound/Sound.h"

#include "support/FakePlayback.h"
#include "support/Testing.h"

#include <QSignalSpy>

#include <cmath>

using testing::ElementsAre;

namespace {

TEST(Sound, FollowsItsVolumeRestartsAndEndsWithItsOwner)
{
    auto owner = std::make_unique<QObject>();
    auto* sound = new Sound(owner.get(), "message.mp3");
    sound->setVolume(0.5);
    EXPECT_TRUE(FakePlayback::played().isEmpty());
    sound->play();
    sound->play();
    EXPECT_THAT(FakePlayback::played(), ElementsAre("message.mp3", "message.mp3"));
    // Two starts but one playback: playing again replaces the first instead of sounding over it.
    ASSERT_EQ(FakePlayback::playing().size(), 1);

    const FakePlayback* playback = FakePlayback::playing().first();
    EXPECT_EQ(playback->volume(), 0.5);
    // Volumes are clamped to 0 to 1, and NaN, which no comparison would catch, becomes silence.
    for (const auto& [asked, heard] : {std::pair{1.5, 1.0}, {std::nan(""), 0}, {0.25, 0.25}, {-1, 0}}) {
        sound->setVolume(asked);
        EXPECT_EQ(playback->volume(), heard);
    }
    owner.reset();
    EXPECT_TRUE(FakePlayback::playing().isEmpty());
}

TEST(Sound, FallsBackAndFailsOnlyWhenNothingPlays)
{
    QObject owner;
    for (const char* name : {"missing.mp3", "../language/ITA.txt", "", "message.mp3"}) {
        Sound sound(&owner, name, "alarm.mp3");
        const QSignalSpy failed(&sound, &Sound::failed);
        sound.play();
        // The other names lead to the alarm by themselves. This one does start, so its failure is
        // raised here to test the change during playback.
        if (FakePlayback::played().last() == "message.mp3")
            emit FakePlayback::playing().first()->failed();
        pumpEvents();
        ASSERT_TRUE(sound.isPlaying() && failed.isEmpty());
        EXPECT_EQ(FakePlayback::playing().first()->file(), "alarm.mp3");

        emit FakePlayback::playing().first()->failed();
        pumpEvents();
        EXPECT_FALSE(sound.isPlaying());
        EXPECT_EQ(failed.size(), 1);
    }
}

} // namespace
