#pragma once

#include <QObject>
#include <QStringList>

class Playback;

/// An mp3 file of the "client" folder. It falls silent with its owner, and costs nothing until played.
class Sound : public QObject {
    Q_OBJECT

public:
    /// `fallback` plays in place of a `name` that is missing, outside the folder or not decodable.
    Sound(QObject* owner, const QString& name, const QString& fallback = {});

    /// Once, from the beginning, also when it is playing already.
    void play();
    void stop();
    bool isPlaying() const { return m_playback != nullptr; }
    /// 0 to 1, at first 1; other values are clamped. Takes effect at once.
    void setVolume(qreal volume);

signals:
    /// It has played to its end.
    void finished();
    /// After play(): neither file could be loaded.
    void failed();

private:
    void playFirstOf(QStringList names);

    QStringList m_names;
    qreal m_volume = 1;
    Playback* m_playback = nullptr;
};
