#pragma once

#include <QObject>

class Sound;

/// The sound of a music device: it plays once each time the level rises from the minimum, as loud as
/// the level, and ends with its owner.
class DeviceSound : public QObject {
    Q_OBJECT

public:
    /// `name` is the device's unit text. A device that is on already stays silent until it has been off.
    DeviceSound(QObject* owner, const QString& name, double fraction);

    /// The level's fraction of its range.
    void follow(double fraction);
    /// The level was last seen above the minimum, though the sound may have played to its end.
    bool isSoundPlaying() const { return m_isSoundPlaying; }
    void stop();

private:
    Sound* m_sound;
    bool m_isSoundPlaying;
};
