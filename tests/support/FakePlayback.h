#pragma once

#include "Platform/Sound/Playback.h"

#include <QStringList>

/// What plays in place of the sound plugin in every test. It runs until stopped, or until the test
/// emits `finished` or `failed` on it.
class FakePlayback : public Playback {
public:
    /// Also forgets what has been played.
    static void install();
    /// The file of every playback so far, relative to the "client" folder.
    static QStringList played();
    /// What sounds now, oldest first.
    static QList<FakePlayback*> playing();

    ~FakePlayback() override;

    QString file() const { return m_file; }
    qreal volume() const { return m_volume; }
    void setVolume(qreal volume) override { m_volume = volume; }

private:
    FakePlayback(const QString& path, qreal volume);

    QString m_file;
    qreal m_volume;
};
