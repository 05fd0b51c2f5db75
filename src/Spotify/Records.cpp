/*
 * Builds plain records from the JSON answers of the Web API, each in one pass over a QJsonValue. A
 * key looked up in something that is not an object gives an undefined value, so the lookups chain
 * without checks and end in an empty string or false. Player hands its sub-objects on to the
 * records nested in it.
 */
#include "Spotify/Records.h"

#include "Core/Numbers.h"

#include <QJsonArray>

#include <cmath>

namespace Music {

namespace {

QString imageUrl(const QJsonValue& holder, qsizetype index = 0)
{
    return holder["images"][index]["url"].toString();
}

} // namespace

User::User(const QJsonValue& json)
    : isPremium(json["product"] == "premium"), displayName(json["display_name"].toString()),
      imgUrl(imageUrl(json)), id(json["id"].toString())
{
}

Playlist::Playlist(const QJsonValue& json)
    : name(json["name"].toString()), uri(json["uri"].toString()), imgUrl(imageUrl(json))
{
}

Device::Device(const QJsonValue& json)
    : id(json["id"].toString()), isActive(json["is_active"].toBool()), name(json["name"].toString()),
      type(json["type"].toString()), volume(Numbers::clampedInt(json["volume_percent"].toDouble()))
{
}

// The cover is the album's second image; an album with only one leaves `imgUrl` empty. `hasItem`
// tells a null item from a track without a name.
Item::Item(const QJsonValue& json)
    : name(json["name"].toString()), uri(json["uri"].toString()), imgUrl(imageUrl(json["album"], 1)),
      duration(json["duration_ms"].toDouble()), hasItem(json.isObject())
{
    const QJsonArray artists = json["artists"].toArray();
    for (const QJsonValue each : artists)
        artist += ' ' + each["name"].toString();
}

Context::Context(const QJsonValue& json) : type(json["type"].toString()), uri(json["uri"].toString()) {}

Player::Player(const QJsonValue& json)
    : isPlaying(json["is_playing"].toBool()), device(json["device"]), item(json["item"]),
      progress(json["progress_ms"].toDouble()), context(json["context"])
{
}

QString timeText(double milliseconds)
{
    // 61,001 ms become 61.001 s, rounded up to 62 and shown as "01:02". Hours are not split off:
    // 3,600,000 ms count as 60 minutes.
    const int seconds = Numbers::clampedInt(std::ceil(milliseconds / 1000), 0);
    return Numbers::twoDigits(seconds / 60) + ':' + Numbers::twoDigits(seconds % 60);
}

} // namespace Music
