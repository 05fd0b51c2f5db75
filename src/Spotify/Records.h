#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

/// What the music service's answers hold. A member that is missing, null or of another type leaves
/// the default.
namespace Music {

struct User {
    explicit User(const QJsonValue& json = {});

    bool isPremium;
    QString displayName;
    QString imgUrl;
    QString id;
};

struct Playlist {
    explicit Playlist(const QJsonValue& json = {});

    QString name;
    QString uri;
    QString imgUrl;
};

struct Device {
    explicit Device(const QJsonValue& json = {});

    QString id;
    bool isActive;
    QString name;
    QString type;
    int volume;
};

/// The track now playing.
struct Item {
    explicit Item(const QJsonValue& json = {});

    QString name;
    QString uri;
    /// Each name has a blank before it.
    QString artist;
    QString imgUrl;
    /// Milliseconds.
    double duration;
    bool hasItem;
};

/// The playlist or album that the track is played from.
struct Context {
    explicit Context(const QJsonValue& json = {});

    QString type;
    QString uri;
};

struct Player {
    explicit Player(const QJsonValue& json = {});

    bool isPlaying;
    Device device;
    Item item;
    /// Milliseconds.
    double progress;
    Context context;
};

/// "03:00" for 179,500 ms: seconds round up.
QString timeText(double milliseconds);

} // namespace Music
