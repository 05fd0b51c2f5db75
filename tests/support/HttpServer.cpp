/*
 * Accepts loopback connections, gathers one whole request from each and hands it to the handler of
 * its path. `accept` waits until `parse` finds a complete request, records it as an `Exchange` and
 * then calls the route, or `m_others` when there is none. Handlers answer through the `Exchange`,
 * at once or later, and it checks the socket before each use. The sockets are children of
 * `m_server`, which is how `close` and `openConnections` find them.
 */
#include "support/HttpServer.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

namespace {

// Gives nothing until the headers and the announced body are complete, so the caller can try again
// with more bytes. Without a Content-Length the header is empty and counts as 0, so the request is
// complete at the blank line.
std::optional<HttpServer::Request> parse(const QByteArray& bytes)
{
    const qsizetype blankLine = bytes.indexOf("\r\n\r\n");
    if (blankLine < 0)
        return std::nullopt;
    HttpServer::Request request;
    request.head = bytes.first(blankLine + 4);
    request.body = bytes.sliced(request.head.size());
    if (request.body.size() < request.header("Content-Length").toLongLong())
        return std::nullopt;
    const QByteArrayList words = bytes.first(bytes.indexOf('\r')).split(' ');
    request.method = words.value(0);
    request.target = words.value(1);
    // The query is cut off before decoding, so an encoded question mark stays in the path:
    // "/a%3Fb?x=1" becomes "/a?b".
    request.path = QUrl::fromPercentEncoding(request.target.split('?').first());
    return request;
}

// Sends one piece and schedules the rest: 10 bytes in pieces of 4 go out as 4, 4 and 2, and the
// last one closes the connection. `size` must be above 0, or the rest would never shrink.
void trickle(QTcpSocket* socket, const QByteArray& bytes, qsizetype size)
{
    socket->write(bytes.left(size));
    socket->flush();
    if (bytes.size() <= size)
        socket->disconnectFromHost();
    else
        QTimer::singleShot(1, socket, [socket, rest = bytes.sliced(size), size] {
            // The client may have left between two pieces. The socket is also the timer's context,
            // so a deleted socket cancels the call.
            if (socket->state() == QAbstractSocket::ConnectedState)
                trickle(socket, rest, size);
        });
}

} // namespace

QByteArray HttpServer::Request::header(const QByteArray& name) const
{
    // Header names are case-insensitive, so both sides are lowered. The colon keeps "Content" from
    // matching "Content-Length", and trimming removes the '\r' that splitting at '\n' leaves.
    const QByteArray start = name.toLower() + ':';
    for (const QByteArray& line : head.split('\n')) {
        if (line.toLower().startsWith(start))
            return line.sliced(start.size()).trimmed();
    }
    return {};
}

QByteArray HttpServer::Answer::bytes() const
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Other") +
                      "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto& [name, value] : headers)
        head += name + ": " + value + "\r\n";
    return head + "\r\n" + body;
}

HttpServer::Exchange::Exchange(Request request, QTcpSocket* socket)
    : m_request(std::move(request)), m_socket(socket)
{
}

void HttpServer::Exchange::answer(const Answer& answer) const
{
    // `disconnectFromHost` waits for written bytes to go out before it closes, so hanging up
    // straight away does not cut the answer short.
    write(answer.bytes());
    hangUp();
}

void HttpServer::Exchange::answerInPieces(const Answer& answer, qsizetype size) const
{
    if (isOpen())
        trickle(m_socket, answer.bytes(), size);
}

void HttpServer::Exchange::write(const QByteArray& bytes) const
{
    if (!isOpen())
        return;
    m_socket->write(bytes);
    m_socket->flush();
}

void HttpServer::Exchange::hangUp() const
{
    if (isOpen())
        m_socket->disconnectFromHost();
}

bool HttpServer::Exchange::isOpen() const
{
    // The `QPointer` turns null once the socket is deleted, which makes late answers from kept
    // copies harmless no-ops.
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

HttpServer::HttpServer(quint16 port)
    : m_others([](const Exchange& exchange) { exchange.answer({.status = 404}); })
{
    m_server.setProxy(QNetworkProxy::NoProxy);
    m_server.listen(QHostAddress::LocalHost, port);
    // Read after `listen`, when a requested port 0 has become a real one. It is stored because
    // `listenAgain` needs it after the server has closed.
    m_port = m_server.serverPort();
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            accept(socket);
    });
}

HttpServer::~HttpServer()
{
    close();
}

void HttpServer::accept(QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] {
        // Peeking leaves the bytes in the socket, so each `readyRead` parses the request from its
        // beginning, however it was split.
        const auto request = parse(socket->peek(socket->bytesAvailable()));
        if (!request)
            return;
        // Only the first complete request counts. Without this, later bytes on the connection
        // would be parsed together with the old ones and start a second exchange.
        QObject::disconnect(socket, &QTcpSocket::readyRead, &m_server, nullptr);
        const Exchange exchange(*request, socket);
        // Recorded before the handler runs, so a handler that looks at the record finds its own
        // request there.
        m_exchanges.append(exchange);
        m_routes.value(request->path, m_others)(exchange);
    });
}

QUrl HttpServer::url(const QString& target) const
{
    return QUrl("http://127.0.0.1:" + QString::number(m_port) + target);
}

void HttpServer::route(const QString& path, Handler handler)
{
    m_routes.insert(path, std::move(handler));
}

void HttpServer::serve(const QString& path, const QByteArray& body, int status)
{
    route(path, [body, status](const Exchange& exchange) { exchange.answer({status, body}); });
}

void HttpServer::redirect(const QString& path, const QByteArray& location, int status)
{
    route(path, [location, status](const Exchange& exchange) {
        exchange.answer({.status = status, .headers = {{"Location", location}}});
    });
}

void HttpServer::stall(const QString& path)
{
    // The request is still recorded and the connection stays open; the client simply gets nothing.
    route(path, [](const Exchange&) {});
}

void HttpServer::routeOthers(Handler handler)
{
    m_others = std::move(handler);
}

QList<HttpServer::Request> HttpServer::requests() const
{
    QList<Request> all;
    for (const Exchange& exchange : m_exchanges)
        all.append(exchange.request());
    return all;
}

QStringList HttpServer::requestLines() const
{
    QStringList lines;
    for (const Exchange& exchange : m_exchanges)
        lines.append(QString::fromUtf8(exchange.request().method + ' ' + exchange.request().target));
    return lines;
}

int HttpServer::openConnections() const
{
    // Sockets that are closing or waiting for deletion are still children, so the state decides.
    return static_cast<int>(std::ranges::count(m_server.findChildren<QTcpSocket*>(),
                                               QAbstractSocket::ConnectedState, &QTcpSocket::state));
}

bool HttpServer::listenAgain()
{
    return m_server.listen(QHostAddress::LocalHost, m_port);
}

void HttpServer::close()
{
    // Listening stops first, then `abort` drops the connections at once, along with any unsent
    // bytes. Routes and recorded requests stay for `listenAgain`.
    m_server.close();
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->abort();
}
