/*
 * Imitates a music streaming service with canned JSON, painted covers and a small player. The
 * constructor sets up all routes; most answers are fixed there, while the player commands change
 * `m_track` and `m_isPlaying`, from which `playerState` is built on each request. `makeCurrent`
 * points the deployment settings at these addresses and has to run before a client reads them.
 * `take` walks the server's record and remembers in `m_taken` how far it has come.
 */
#include "support/MusicService.h"

#include "Platform/Store/Deployment.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QUrlQuery>

namespace {

const QStringList tracks{"Luce del mattino", "Strada di casa", "Pioggia sul tetto"};
const QStringList playlists{"Colazione",      "Cena tra amici", "Jazz della sera",
                            "Domenica lenta", "In giardino",    "Ninna nanna"};

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonArray images(const QString& url)
{
    // Both entries name the same picture, so it makes no difference which of them a client picks.
    return {QJsonObject{{"url", url}}, QJsonObject{{"url", url}}};
}

/// A sun over the sea, in a hue of its own.
QByteArray cover(int number)
{
    QImage picture(300, 300, QImage::Format_RGB32);
    QPainter painter(&picture);
    const auto hue = [number](int shift, int value) {
        // The factor spreads neighbouring numbers around the colour circle. For number 9 and shift
        // 280, 477 + 280 = 757, which leaves hue 37.
        return QColor::fromHsv((number * 53 + shift) % 360, 150, value);
    };
    QLinearGradient sky(0, 0, 0, 200);
    sky.setStops({{0, hue(280, 110)}, {1, hue(10, 245)}});
    painter.fillRect(picture.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 205));
    painter.drawEllipse(QPoint(150, 185), 62, 62);
    // Painted after the sun, which reaches from y 123 to 247, so the sea hides all of it below
    // 200.
    painter.fillRect(0, 200, 300, 100, hue(260, 70));
    QBuffer file;
    picture.save(&file, "PNG");
    return file.data();
}

} // namespace

MusicService::MusicService(quint16 port) : web(port)
{
    web.route("/authorize", [this](const HttpServer::Exchange& exchange) {
        // The agree link leads straight to the redirect. Its '&' is escaped because the address
        // sits inside an HTML attribute.
        const QByteArray target =
            redirectFor(web.url(exchange.request().target)).toEncoded().replace("&", "&amp;");
        exchange.answer(
            {200,
             "<a href='" + target + "' style='display:block;height:95vh;font:40px sans-serif'>Agree</a>",
             {{"Content-Type", "text/html"}}});
    });
    web.serve("/api/token",
              json({{"access_token", "ACCESS-1"}, {"refresh_token", "REFRESH-1"}, {"expires_in", 3600}}));
    web.serve("/v1/me", json({{"product", "premium"},
                              {"display_name", "Giulia"},
                              {"id", "giulia"},
                              {"images", images(coverUrl(9))}}));

    QJsonArray items;
    for (int i = 0; i < playlists.size(); ++i)
        items.append(QJsonObject{
            {"name", playlists[i]}, {"uri", QString("list:%1").arg(i)}, {"images", images(coverUrl(i))}});
    web.serve("/v1/me/playlists", json({{"items", items}}));
    web.serve(
        "/v1/me/player/devices",
        json({{"devices",
               QJsonArray{QJsonObject{{"id", "a"}, {"name", "Soggiorno"}, {"is_active", true}},
                          QJsonObject{{"id", "b"}, {"name", "Cucina"}, {"volume_percent", QJsonValue()}}}}}));
    // A handler and not `serve`, whose body would be fixed at construction and miss later
    // commands.
    web.route("/v1/me/player", [this](const HttpServer::Exchange& exchange) {
        exchange.answer({200, playerState()});
    });

    // Each command comes with its step through the track list.
    for (const auto& command : {std::pair("play", 0), {"pause", 0}, {"next", 1}, {"previous", -1}}) {
        web.route(QString("/v1/me/player/") + command.first,
                  [this, command](const HttpServer::Exchange& exchange) {
                      // Skipping to another track also resumes playback; only "pause" stops it.
                      m_isPlaying = QByteArray(command.first) != "pause";
                      // Adding the size keeps the remainder from going negative: "previous" on
                      // track 0 gives (0 - 1 + 3) % 3 = 2, and "next" on track 2 gives 6 % 3 = 0.
                      m_track = static_cast<int>((m_track + command.second + tracks.size()) % tracks.size());
                      exchange.answer({204});
                  });
    }
    web.routeOthers([](const HttpServer::Exchange& exchange) {
        // "/covers/7" paints cover 7. A last part that is not a number counts as 0.
        const QString path = exchange.request().path;
        exchange.answer(path.startsWith("/covers/")
                            ? HttpServer::Answer{200, cover(path.section('/', -1).toInt() % 100)}
                            : HttpServer::Answer{404});
    });
}

QString MusicService::coverUrl(int number) const
{
    return web.url(QString("/covers/%1").arg(number)).toString();
}

QByteArray MusicService::playerState() const
{
    // The track's index also picks its cover, so the picture changes with the track.
    const QJsonObject item{{"name", tracks[m_track]},
                           {"artists", QJsonArray{QJsonObject{{"name", "Trio Lanterna"}}}},
                           {"album", QJsonObject{{"images", images(coverUrl(m_track))}}},
                           {"duration_ms", 179500}};
    return json({{"is_playing", m_isPlaying}, {"progress_ms", 59000}, {"item", item}});
}

void MusicService::makeCurrent() const
{
    // A reference, so the changes reach the shared settings and stay until something else sets
    // them.
    Deployment& settings = deployment();
    settings.authUrl = web.url("/authorize").toString();
    settings.endPointToken = web.url("/api/token").toString();
    settings.webApiBase = web.url().toString();
    settings.redirect_uri = web.url("/callback").toString();
    settings.client_id = "ID";
    settings.clientSecret = "SECRET";
}

QUrl MusicService::redirectFor(const QUrl& signInPage)
{
    // The redirect address was encoded as a query value and is decoded fully to serve as an
    // address again. `state` goes back to the client, which can match it with its request. The
    // code holds an encoded plus sign, so a client has to decode it to "CODE+1".
    const QUrlQuery query(signInPage);
    return {query.queryItemValue("redirect_uri", QUrl::FullyDecoded) +
            "?code=CODE%2B1&state=" + query.queryItemValue("state")};
}

QByteArray MusicService::error(int status, const QByteArray& message)
{
    return json({{"error", QJsonObject{{"status", status}, {"message", QString(message)}}}});
}

QStringList MusicService::take(int count)
{
    QStringList lines;
    const auto collect = [&] {
        // Takes everything that has arrived, so the result may hold more than `count` lines.
        // `m_taken` is an index into the server's record, which must therefore not be cleared
        // between two calls.
        for (; m_taken < web.exchanges().size(); ++m_taken) {
            const HttpServer::Request& request = web.exchanges()[m_taken].request();
            // Covers are skipped because their downloads would mix with the API calls. Trimming
            // removes the space left by an empty body, as in "GET /v1/me".
            if (!request.path.startsWith("/covers/"))
                lines << QString(request.method + ' ' + request.target + ' ' + request.body).trimmed();
        }
        return lines.size() >= count;
    };
    // When too few requests come, the extra line makes a comparison with the expected list fail
    // while still showing what did arrive.
    if (!waitUntil(collect))
        lines << "(no more came)";
    return lines;
}
