/*
 * Plays two files through the real sound backend with no sound server in reach: the MP3 must
 * finish exactly once, the other file must fail.
 */
#include "Platform/Sound/Playback.h"
#include "Platform/Sound/Sound.h"
#include "support/Testing.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSignalSpy>

TEST(SoundPlugin, DecodesAnMp3WithoutADeviceAndReportsWhatIsNone)
{
    Playback::setFactory(nullptr);
    // Points PulseAudio at a socket that doesn't exist, so a machine with sound behaves like one
    // without.
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    const ExpectedWarning noDevice("PulseAudio");
    // GStreamer comments on each sink and decoder it tries, and those differ from machine to machine.
    QLoggingCategory::setFilterRules("tesmora.*=true\nqt.multimedia.*=false");
    const QScopeGuard restore([] { QLoggingCategory::setFilterRules("tesmora.*=true"); });

    for (const auto& [name, decodes] : {std::pair{"message.mp3", true}, {"client-settings.sc", false}}) {
        QObject owner;
        auto* sound = new Sound(&owner, name);
        const QSignalSpy finished(sound, &Sound::finished);
        const QSignalSpy failed(sound, &Sound::failed);
        sound->setVolume(0);
        sound->play();
        // A second play() right after the first must not lead to a second finished signal.
        sound->play();
        ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty() || !failed.isEmpty(); })) << name;
        EXPECT_EQ(finished.size(), decodes ? 1 : 0) << name;
        EXPECT_FALSE(sound->isPlaying());
    }
}
