#pragma once

#include <QObject>

/// One run through a sound file, as a back-end does it. Deleting it stops it. Screens use `Sound`.
class Playback : public QObject {
    Q_OBJECT

public:
    using Factory = Playback*(const QString& path, qreal volume);

    /// Null when there is no back-end.
    static Playback* start(const QString& path, qreal volume);
    /// Replaces the sound plugin; null brings it back.
    static void setFactory(Factory* factory);

    virtual void setVolume(qreal volume) = 0;

signals:
    /// Neither comes before start() has returned.
    void finished();
    void failed();
};
