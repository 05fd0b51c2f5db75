/*
 * Sends requests to the Web API and turns each answer into a signal. A direct call() goes out at
 * once, while queue() stores a list from which checkApiCue() takes the next request whenever
 * `m_readyForApiCall` is true. A good answer passes through onCallComplete() to route(), which
 * emits the records; a bad one ends in onCallError(). `m_access` supplies the token, and its
 * signals open and close the session.
 */
#include "Spotify/Spotify.h"

#include "Platform/Store/Deployment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcMusic, "tesmora.music", QtWarningMsg)

using Method = HttpRequest::Method;

struct Endpoint {
    const char* path;
    Method method;
};

/// In the order of `Spotify::Request`.
constexpr std::array endpoints{
    Endpoint{"/v1/me", Method::Get},
    Endpoint{"/v1/me/playlists", Method::Get},
    Endpoint{"/v1/me/player", Method::Get},
    Endpoint{"/v1/me/player/devices", Method::Get},
    Endpoint{"/v1/me/player/play", Method::Put},
    Endpoint{"/v1/me/player/pause", Method::Put},
    Endpoint{"/v1/me/player/next", Method::Post},
    Endpoint{"/v1/me/player/previous", Method::Post},
};

/// The service sends 50 at the most; every one becomes a row.
constexpr qsizetype longestList = 200;

/// Null unless the body is a JSON object.
QJsonValue parsed(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() ? document.object() : QJsonValue();
}

template <typename Record>
QList<Record> listOf(const QJsonValue& json)
{
    // Anything but an array gives an empty list. Elements that are not objects are left out and do
    // not count towards the limit.
    const QJsonArray elements = json.toArray();
    QList<Record> records;
    for (const QJsonValue element : elements) {
        if (element.isObject() && records.size() < longestList)
            records.append(Record(element));
    }
    return records;
}

} // namespace

Spotify::Spotify()
{
    // With an empty queue checkApiCue() emits completed(), which then comes before ready().
    connect(&m_access, &SpotifyAccess::granted, this, [this] {
        checkApiCue();
        emit ready();
        m_isReady = true;
    });
    connect(&m_access, &SpotifyAccess::offlineChanged, this, &Spotify::offlineChanged);
    connect(&m_access, &SpotifyAccess::refused, this, [this] {
        m_isReady = false;
        dropCalls();
        emit signedOut();
    });
}

QUrl Spotify::initialize()
{
    // A late refusal of the old token must not end the new session.
    dropCalls();
    // After a logout() `m_rememberMe` is false, so the page is told to show its dialog.
    return m_access.beginSignIn(!m_rememberMe);
}

void Spotify::logout()
{
    m_isReady = m_rememberMe = false;
    m_access.forget();
    dropCalls();
}

void Spotify::dropCalls()
{
    // Replacing the owner ends the calls in flight. Their answers would have set the flag again,
    // so it must be set here, or the next queue would never start.
    m_calls = std::make_unique<QObject>();
    m_apiCalls.clear();
    m_readyForApiCall = true;
}

void Spotify::call(Request request, const QByteArray& json)
{
    // The request's value is the index: STOP is 5 and finds the pause row. A new request needs its
    // row at the same place in the table.
    const Endpoint& endpoint = endpoints[static_cast<size_t>(request)];
    HttpRequest http{.url = deployment().webApiBase + endpoint.path,
                     .method = endpoint.method,
                     .headers = {{"Authorization", "Bearer " + m_access.token().toUtf8()}},
                     .body = json,
                     .followRedirects = false};
    if (endpoint.method == Method::Get)
        http.headers.emplace_back("Accept", "application/json");
    http.headers.emplace_back("Content-Type", "application/json");

    // A direct call holds the queue back too.
    m_readyForApiCall = false;
    Http::send(m_calls.get(), http, [this, request](const Response& response) {
        if (response.ok())
            onCallComplete(request, response.body);
        else
            onCallError(response);
    });
}

void Spotify::playContext(const QString& uri)
{
    call(Request::PLAY, QJsonDocument(QJsonObject{{"context_uri", uri}}).toJson(QJsonDocument::Compact));
}

void Spotify::queue(const QList<Request>& apiCalls)
{
    // A call already under way is not stopped; its good answer starts the first of the new list.
    m_apiCalls = apiCalls;
    checkApiCue();
}

void Spotify::checkApiCue()
{
    // The list is checked again after the call has been taken from it, so completed() means that
    // nothing waits, not that all is answered. With two requests queued, the first pass sends one
    // and stays silent, the second sends the other and emits completed(), and the answer to that
    // one emits it again.
    if (!m_apiCalls.isEmpty() && m_readyForApiCall)
        call(m_apiCalls.takeFirst());
    if (m_apiCalls.isEmpty())
        emit completed();
}

void Spotify::onCallComplete(Request request, const QByteArray& body)
{
    const QJsonValue answer = parsed(body);
    // An error inside a successful answer counts as a failure, and the queue does not go on by
    // itself. An empty body has no such member and passes as success.
    if (const QJsonValue error = answer["error"]; !error.isNull() && !error.isUndefined()) {
        emit failed(error["message"].toString());
        m_readyForApiCall = true;
        return;
    }
    // The flag is still false while the slots run, so a slot that calls queue() only stores its
    // list, and checkApiCue() below sends the first of it.
    route(request, answer);
    m_readyForApiCall = true;
    checkApiCue();
}

void Spotify::route(Request request, const QJsonValue& answer)
{
    switch (request) {
    case Request::GET_ME: emit meReceived(Music::User(answer)); break;
    case Request::GET_PLAYLIST: emit playlistsReceived(listOf<Music::Playlist>(answer["items"])); break;
    case Request::GET_PLAYER:
        // An empty body is parsed to null and so reported as no player.
        emit playerReceived(answer.isObject() ? std::optional(Music::Player(answer)) : std::nullopt);
        break;
    case Request::GET_DEVICES: emit devicesReceived(listOf<Music::Device>(answer["devices"])); break;
    case Request::STOP: break;
    case Request::PLAY:
    case Request::SET_NEXT:
    case Request::SET_PREV: emit completed(); break;
    }
}

void Spotify::onCallError(const Response& response)
{
    // A refused certificate is a failure like any other, or the player would wait for ever.
    if (response.error == Response::Error::Security)
        qCWarning(lcMusic) << "Security sandbox error";
    qCInfo(lcMusic) << "bad request" << response.errorText;

    // The status is the body's, as a number or as text.
    const QJsonValue error = parsed(response.body)["error"];
    // Without a JSON object as the body, or with an error that is plain text, this gives 0 and
    // neither branch below is taken.
    const int status = error["status"].toVariant().toInt();
    QString message = error.isObject() ? error["message"].toString() : "errore generico";
    // A token has most often only run out: the refresh decides whether the user must sign in again.
    const bool renewing = status == 401 && m_access.renew();
    // A 401 on a token ten minutes old starts a renewal and leaves the session open, provided
    // there is a refresh token; on one 20 seconds old, renew() declines and the session ends here.
    if (!renewing && (status == 401 || status == 403 || status == 404)) {
        m_isReady = false;
        m_access.dropToken();
        emit refused();
    } else if (status == 429 || status == 503) {
        message = "server busy, try again";
    }
    // Emitted during a renewal as well, because the failed call is not sent again.
    emit failed(message);
    m_readyForApiCall = true;
}
