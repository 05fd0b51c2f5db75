/*
 * Plays the first of two candidate files that can be started, holding at most one Playback at a
 * time. A failure reported later moves on to the names left over.
 */
#include "Platform/Sound/Sound.h"

#include "Core/AppFolder.h"
#include "Platform/Sound/Playback.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

Sound::Sound(QObject* owner, const QString& name, const QString& fallback)
    : QObject(owner), m_names{name, fallback}
{
}

void Sound::play()
{
    playFirstOf(m_names);
}

void Sound::playFirstOf(QStringList names)
{
    stop();
    while (!m_playback && !names.isEmpty()) {
        const auto path = AppFolder::resolve("client", names.takeFirst());
        if (path && QFileInfo(*path).isFile())
            m_playback = Playback::start(*path, m_volume);
    }
    if (!m_playback) {
        // Queued, so that failed() does not reach the caller from inside play().
        QMetaObject::invokeMethod(this, &Sound::failed, Qt::QueuedConnection);
        return;
    }
    m_playback->setParent(this);
    // The names tried so far are already taken off, so a file that cannot be decoded is followed
    // by the next one.
    connect(m_playback, &Playback::failed, this, [this, names] { playFirstOf(names); });
    connect(m_playback, &Playback::finished, this, [this] {
        // Stopped first, so a handler of finished() sees isPlaying() false and may play again.
        stop();
        emit finished();
    });
}

void Sound::stop()
{
    delete std::exchange(m_playback, nullptr);
}

void Sound::setVolume(qreal volume)
{
    // Written so that "not a number" is silence.
    m_volume = volume > 0 ? std::min(volume, 1.0) : 0;
    if (m_playback)
        m_playback->setVolume(m_volume);
}
