#pragma once

#include "Spotify/Records.h"
#include "Spotify/SpotifyAccess.h"

#include <memory>
#include <optional>

/// The client of the music service's Web API: direct calls, a queue of calls that wait for each
/// other, and the signed-in state.
class Spotify : public QObject {
    Q_OBJECT

public:
    enum class Request { GET_ME, GET_PLAYLIST, GET_PLAYER, GET_DEVICES, PLAY, STOP, SET_NEXT, SET_PREV };

    Spotify();

    /// Starts a sign-in and gives the page to show. Its view must ask `allowsLocation`.
    QUrl initialize();
    bool allowsLocation(const QUrl& location) { return m_access.allowsLocation(location); }
    /// From a sign-in until the service refuses the token or the user logs out.
    bool isReady() const { return m_isReady; }
    /// The token cannot be renewed for the moment; it is being tried again.
    bool isOffline() const { return m_access.isOffline(); }
    /// Erases the tokens; the next sign-in asks for consent again.
    void logout();

    /// At once, whatever is queued or outstanding.
    void call(Request request, const QByteArray& json = {});
    void playContext(const QString& uri);
    /// Replaces the queue. Each call starts when the one before has been answered.
    void queue(const QList<Request>& apiCalls);

signals:
    void ready();
    /// Nothing waits in the queue, or a play, next or previous command has been answered.
    void completed();
    void meReceived(const Music::User& user);
    void playlistsReceived(const QList<Music::Playlist>& playlists);
    /// Nothing while no device plays.
    void playerReceived(const std::optional<Music::Player>& player);
    void devicesReceived(const QList<Music::Device>& devices);
    void failed(const QString& message);
    /// The service has refused the token. It comes before `failed`.
    void refused();
    void offlineChanged(bool offline);
    /// The service has refused the refresh token: the user must sign in again.
    void signedOut();

private:
    void dropCalls();
    void checkApiCue();
    void onCallComplete(Request request, const QByteArray& body);
    void onCallError(const Response& response);
    void route(Request request, const QJsonValue& answer);

    SpotifyAccess m_access;
    /// Owns the calls in flight.
    std::unique_ptr<QObject> m_calls = std::make_unique<QObject>();
    QList<Request> m_apiCalls;
    bool m_readyForApiCall = true;
    bool m_isReady = false;
    bool m_rememberMe = true;
};
