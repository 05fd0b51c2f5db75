#include "Platform/Sound/Playback.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {

/// Plays through Qt Multimedia. Without an audio device the file is decoded and nothing is heard.
class MediaPlayback : public Playback {
public:
    MediaPlayback(const QString& path, qreal volume)
    {
        m_output.setVolume(static_cast<float>(volume));
        m_player.setAudioOutput(&m_output);

        // Queued: whoever hears of it deletes the player.
        connect(&m_player, &QMediaPlayer::errorOccurred, this, &Playback::failed, Qt::QueuedConnection);
        connect(
            &m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia)
                    emit finished();
            },
            Qt::QueuedConnection);
        m_player.setSource(QUrl::fromLocalFile(path));
        m_player.play();
    }

    void setVolume(qreal volume) override { m_output.setVolume(static_cast<float>(volume)); }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace

extern "C" Playback* startPlayback(const QString& path, qreal volume)
{
    // The FFmpeg back-end of Qt 6.4 crashes when there is no audio device.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return new MediaPlayback(path, volume);
}
