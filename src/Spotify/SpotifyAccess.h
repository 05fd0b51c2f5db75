#pragma once

#include "Platform/Net/Http.h"

/// The OAuth 2.0 side of the music service: signing in, and keeping the access token fresh.
/// Tokens live in memory only.
class SpotifyAccess : public QObject {
    Q_OBJECT

public:
    /// The deployment settings name a registered app, and addresses fit to carry its secrets.
    static bool isSetUp();
    /// https, or plain http on loopback.
    static bool isSafe(const QUrl& url);

    /// Forgets any earlier sign-in and gives the page to show the user.
    QUrl beginSignIn(bool showDialog);
    /// To be asked before the sign-in view goes anywhere. False for the redirect with the code, which
    /// is exchanged here instead of being loaded.
    bool allowsLocation(const QUrl& location);

    const QString& token() const { return m_token; }
    /// For a token that the service has refused. A pending refresh still replaces it.
    void dropToken() { m_token.clear(); }
    /// For a token that the service has refused, while the refresh token may still be good: asks for a new
    /// one at once. False, with nothing asked, when there is no refresh token or the token has only just
    /// come, so that a refusal of a fresh token cannot start a loop.
    bool renew();
    /// A refresh has failed for the network, a time-out or the service, and is being tried again.
    bool isOffline() const { return m_offline; }
    /// Erases both tokens and ends whatever is under way.
    void forget();

signals:
    void granted();
    void offlineChanged(bool offline);
    /// The service has refused the refresh token itself: only a new sign-in helps.
    void refused();

private:
    using Form = QList<std::pair<QString, QString>>;

    void requestToken(const Form& form, bool isSignIn);
    void refresh();
    void onRefreshFailed(const Response& response);
    void setOffline(bool offline);

    QString m_state;
    QString m_token;
    QString m_refreshToken;
    Milliseconds m_tokenSince{};
    Transfer m_request;
    Timer m_refresh;
    int m_failures = 0;
    bool m_offline = false;
};
