#pragma once

#include "support/HttpServer.h"

/// The music service on loopback: its sign-in page, its token endpoint and a Web API with a premium
/// account that is playing. `web.serve` replaces any answer.
class MusicService {
public:
    explicit MusicService(quint16 port = 0);

    /// Points the deployment settings at this service.
    void makeCurrent() const;
    /// Where the service sends the browser once the user has agreed on that sign-in page.
    static QUrl redirectFor(const QUrl& signInPage);
    /// The body of an error answer.
    static QByteArray error(int status, const QByteArray& message);

    /// Waits for `count` requests, pictures apart, and gives all since the last look: "PUT /path body".
    QStringList take(int count);

    HttpServer web;

private:
    QByteArray playerState() const;
    QString coverUrl(int number) const;

    int m_track = 0;
    bool m_isPlaying = true;
    qsizetype m_taken = 0;
};
