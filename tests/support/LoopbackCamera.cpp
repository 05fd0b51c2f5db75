/*
 * Plays cameras on top of `HttpServer` by holding connections open until a test supplies a
 * picture. Requests without a route of their own become watchers, kept as exchanges in
 * `m_watchers`. `shoot` then finishes the snapshots and adds a part to each stream, while
 * `watched` tells which connections are still open.
 */
#include "support/LoopbackCamera.h"

#include "support/TestEnvironment.h"

#include <QBuffer>

namespace {

constexpr QStringView controlPath = u"/decoder_control.cgi";

bool isSnapshot(const HttpServer::Exchange& exchange)
{
    return exchange.request().path.endsWith(".jpg");
}

} // namespace

LoopbackCamera::LoopbackCamera(quint16 port) : web(port)
{
    web.serve(controlPath.toString(), "ok.");
    web.routeOthers([this](const HttpServer::Exchange& exchange) {
        // A stream gets its response head at once, without a length, since parts follow for as
        // long as it is open. A snapshot gets nothing yet, because its length is known only with
        // the picture.
        if (!isSnapshot(exchange))
            exchange.write(
                "HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace;boundary=frame\r\n\r\n");
        // Watchers that have gone are dropped whenever a new one comes, so reconnecting clients do
        // not make the list grow without end.
        m_watchers.removeIf([](const HttpServer::Exchange& watcher) { return !watcher.isOpen(); });
        m_watchers.append(exchange);
    });
}

QByteArray LoopbackCamera::jpeg(const QImage& picture)
{
    QBuffer buffer;
    picture.save(&buffer, "jpeg");
    return buffer.data();
}

QByteArray LoopbackCamera::jpeg(const QColor& color, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return jpeg(picture);
}

QByteArray LoopbackCamera::part(const QByteArray& jpeg)
{
    return "--frame\r\nContent-Type: image/jpeg\r\nContent-Length: " + QByteArray::number(jpeg.size()) +
           "\r\n\r\n" + jpeg + "\r\n";
}

QString LoopbackCamera::address(const QString& target, const QString& login) const
{
    return "http://" + (login.isEmpty() ? QString() : login + '@') +
           "127.0.0.1:" + QString::number(web.port()) + target;
}

void LoopbackCamera::shoot(const QByteArray& jpeg)
{
    shoot([&](const QString&) { return jpeg; });
}

void LoopbackCamera::shoot(const std::function<QByteArray(const QString&)>& jpegOf)
{
    for (const HttpServer::Exchange& watcher : std::as_const(m_watchers)) {
        if (!watcher.isOpen())
            continue;
        const QByteArray picture = jpegOf(watcher.request().path);
        // Answering a snapshot closes its connection, so the next `shoot` skips it; a stream stays
        // open for more frames.
        if (isSnapshot(watcher))
            watcher.answer({.body = picture, .headers = {{"Content-Type", "image/jpeg"}}});
        else
            watcher.write(part(picture));
    }
}

void LoopbackCamera::stream(const QByteArray& bytes)
{
    for (const HttpServer::Exchange& watcher : std::as_const(m_watchers)) {
        if (!isSnapshot(watcher))
            watcher.write(bytes);
    }
}

QStringList LoopbackCamera::watched() const
{
    // Two connections to the same path give two entries, and sorting lets `waitForWatchers`
    // compare the lists directly.
    QStringList paths;
    for (const HttpServer::Exchange& watcher : m_watchers) {
        if (watcher.isOpen())
            paths.append(watcher.request().path);
    }
    paths.sort();
    return paths;
}

bool LoopbackCamera::waitForWatchers(QStringList paths) const
{
    paths.sort();
    return waitUntil([&] { return watched() == paths; });
}

QStringList LoopbackCamera::moves() const
{
    QStringList queries;
    for (const HttpServer::Request& request : web.requests()) {
        // Takes all after the first '?': "/decoder_control.cgi?command=4&onestep=1" gives
        // "command=4&onestep=1", and a request without a query gives an empty string.
        if (request.path == controlPath)
            queries.append(QString::fromUtf8(request.target).section('?', 1));
    }
    return queries;
}
