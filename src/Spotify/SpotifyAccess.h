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
    /// Erases both tokens and ends whatever is under way.
    void forget();

signals:
    void granted();

private:
    using Form = QList<std::pair<QString, QString>>;

    void requestToken(const Form& form, bool isSignIn);
    void refresh();

    QString m_state;
    QString m_token;
    QString m_refreshToken;
    Transfer m_request;
    Timer m_refresh;
};
