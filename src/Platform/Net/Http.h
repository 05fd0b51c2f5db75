#pragma once

#include "Core/Clock.h"
#include "Platform/Net/Transfer.h"

#include <QList>
#include <QUrl>

#include <utility>

/// What to ask of a web server. A login in `url` answers the server's challenge.
struct HttpRequest {
    enum class Method { Get, Post, Put };
    using Header = std::pair<QByteArray, QByteArray>;

    QUrl url;
    Method method = Method::Get;
    QList<Header> headers;
    QByteArray body;
    /// How long the server may stay silent.
    Milliseconds timeout = 30'000ms;
    /// When false, a redirect is an answer with an error status.
    bool followRedirects = true;
};

/// The HTTP client: http and https only, with no cache and no cookies. Headers, login and body
/// never follow a redirect to another origin. A request ends with its owner.
namespace Http {

/// `done` may be empty when the answer is of no interest.
Transfer send(QObject* owner, HttpRequest request, ResponseHandler done, ProgressHandler progress = {});
Transfer get(QObject* owner, const QUrl& url, ResponseHandler done, ProgressHandler progress = {});

/// Requests to `host` pass by any system proxy. For the home server, whose documents must not leave
/// the house; its message socket takes no proxy either.
void reachDirectly(const QString& host);

/// "application/x-www-form-urlencoded", for a body or a query. Unlike QUrlQuery it encodes "+".
QByteArray formEncoded(const QList<std::pair<QString, QString>>& fields);

/// Forgets kept-alive connections and the logins given on them.
void forgetConnections();

} // namespace Http
