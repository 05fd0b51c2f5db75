#pragma once

#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

/// A scriptable web server on loopback that records what it is asked. One request per connection.
class HttpServer {
public:
    struct Request {
        QByteArray method;
        /// Path and query as sent.
        QByteArray target;
        /// Decoded, without the query.
        QString path;
        /// The request line and the headers as sent, the closing empty line included.
        QByteArray head;
        QByteArray body;

        /// Empty when the header is missing.
        QByteArray header(const QByteArray& name) const;
    };

    struct Answer {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;

        /// As it goes on the wire.
        QByteArray bytes() const;
    };

    /// One request and the connection it came on. It may be copied and answered later; not
    /// answering is a stall. Once the client has gone, nothing here has any effect.
    class Exchange {
    public:
        Exchange(Request request, QTcpSocket* socket);

        const Request& request() const { return m_request; }
        /// Sends a whole answer and hangs up.
        void answer(const Answer& answer) const;
        /// The same in pieces of `size` bytes, one per turn of the event loop.
        void answerInPieces(const Answer& answer, qsizetype size) const;
        /// Raw bytes, for half an answer or a stream.
        void write(const QByteArray& bytes) const;
        void hangUp() const;
        bool isOpen() const;

    private:
        Request m_request;
        QPointer<QTcpSocket> m_socket;
    };

    using Handler = std::function<void(const Exchange&)>;

    /// Port 0 takes a free one.
    explicit HttpServer(quint16 port = 0);
    ~HttpServer();
    Q_DISABLE_COPY_MOVE(HttpServer)

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_port; }
    QUrl url(const QString& target = {}) const;

    /// Each replaces the earlier route of its path.
    void route(const QString& path, Handler handler);
    void serve(const QString& path, const QByteArray& body, int status = 200);
    void redirect(const QString& path, const QByteArray& location, int status = 302);
    void stall(const QString& path);
    /// For paths without a route; they get 404 until this is set.
    void routeOthers(Handler handler);

    /// In order of arrival.
    const QList<Exchange>& exchanges() const { return m_exchanges; }
    QList<Request> requests() const;
    /// "GET /a?b=1" for each request.
    QStringList requestLines() const;
    void clearRequests() { m_exchanges.clear(); }
    int openConnections() const;

    /// Drops every connection; the port refuses from then on.
    void close();
    /// On the same port, as a camera does once it has rebooted.
    [[nodiscard]] bool listenAgain();

private:
    void accept(QTcpSocket* socket);

    QTcpServer m_server;
    quint16 m_port = 0;
    QMap<QString, Handler> m_routes;
    Handler m_others;
    QList<Exchange> m_exchanges;
};
