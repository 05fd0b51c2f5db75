/*
 * Carries out web requests on one shared QNetworkAccessManager, each as an HttpJob that is a child
 * of its owner. start() sends the request, read() gathers the body, and conclude() either follows
 * a redirect, which leads back to start(), or ends the job. Success and failure both end in
 * finish(), which deletes the job before calling the handler, so no member may be used after it.
 * Redirects are followed here and not by Qt, so that redirected() decides what goes along.
 */
#include "Platform/Net/Http.h"

#include "Platform/Net/Address.h"
#include "Platform/Stage/DisplayObject.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QSet>

namespace {

using Error = Response::Error;
using Method = HttpRequest::Method;

// Five redirects are followed; the sixth ends the request.
constexpr int maxRedirects = 5;

QSet<QString>& directHosts()
{
    static QSet<QString> hosts;
    return hosts;
}

class ProxyChooser : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.peerHostName();
        // The set is consulted at each query, so a host added after the manager was made still
        // counts.
        if (Address::isLoopback(host) || directHosts().contains(host.toLower()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

QPointer<QNetworkAccessManager> sharedManager;

QNetworkAccessManager& manager()
{
    // Null before the first request, after forgetConnections() and after the application object
    // has gone; the next request then makes a new manager, which owns its proxy factory.
    if (!sharedManager) {
        sharedManager = new QNetworkAccessManager(QCoreApplication::instance());
        sharedManager->setProxyFactory(new ProxyChooser);
    }
    return *sharedManager;
}

QNetworkReply* startReply(const HttpRequest& source)
{
    QNetworkRequest request(source.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    for (const auto& [name, value] : source.headers)
        request.setRawHeader(name, value);
    if (source.method == Method::Get)
        return manager().get(request);
    if (!source.body.isEmpty() && !request.hasRawHeader("Content-Type"))
        request.setRawHeader("Content-Type", "application/octet-stream");
    return source.method == Method::Post ? manager().post(request, source.body)
                                         : manager().put(request, source.body);
}

/// A line break in a value would let it smuggle in further headers.
bool hasLineBreak(const HttpRequest::Header& header)
{
    const QByteArray line = header.first + header.second;
    return line.contains('\r') || line.contains('\n');
}

/// Qt's own texts quote the whole address, query included.
QString describe(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return "Connection refused";
    case QNetworkReply::RemoteHostClosedError: return "Connection closed";
    case QNetworkReply::HostNotFoundError: return "Host not found";
    case QNetworkReply::TimeoutError: return "Timed out";
    case QNetworkReply::SslHandshakeFailedError: return "Secure connection not trusted";
    default: return QString("Network error %1").arg(error);
    }
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/// The request that follows a redirect, or nothing when following is not safe.
std::optional<HttpRequest> redirected(HttpRequest request, int status, QUrl target)
{
    if (!Address::isWeb(target) || (request.url.scheme() == "https" && target.scheme() != "https"))
        return std::nullopt;
    // A POST answered with 301, 302 or 303 goes on as a GET without a body. A PUT does so only for
    // 303, and 307 or 308 keep method and body.
    if (status == 303 || (status < 303 && request.method == Method::Post)) {
        request.method = Method::Get;
        request.body.clear();
    }
    if (Address::sameOrigin(request.url, target)) {
        // Fully encoded, because setUserInfo() parses the text again: a "%3A" in the password must
        // not turn into the colon that separates it from the name.
        if (target.userInfo().isEmpty() && !request.url.userInfo().isEmpty())
            target.setUserInfo(request.url.userInfo(QUrl::FullyEncoded));
    } else if (request.body.isEmpty()) {
        request.headers.clear();
    } else {
        // Reached only with a body left after the step above: a POST answered with 302 may go on
        // to another origin, but with 307 it is refused.
        return std::nullopt;
    }
    request.url = target;
    return request;
}

/// Keeps queued calls from the object that it is installed on.
class QueuedCallFilter : public QObject {
public:
    using QObject::QObject;
    // Deferred deletion is an event of another type, so deleteLater() still works on a filtered
    // object.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MetaCall; }
};

/// Qt's network thread queues a reply's error and its end separately, and Qt warns when an abort
/// adds a second error, before or after that one.
void discard(QNetworkReply* reply)
{
    // Aborting now would add the second error, so this reply runs to its end and then deletes
    // itself.
    if (reply->isRunning() && reply->error() != QNetworkReply::NoError) {
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return;
    }
    if (reply->isRunning())
        reply->abort();
    reply->installEventFilter(new QueuedCallFilter(reply));
    reply->deleteLater();
}

/// One request with its redirects. Deleting it aborts it.
class HttpJob : public QObject {
public:
    HttpJob(QObject* owner, HttpRequest request, ResponseHandler done, ProgressHandler progress)
        : QObject(owner), m_request(std::move(request)), m_address(Address::forLog(m_request.url)),
          m_done(std::move(done)), m_progress(std::move(progress))
    {
        // An invalid request fails from the event loop, since finish() deletes the job, which must
        // not happen inside its own constructor.
        if (Address::isWeb(m_request.url) && std::ranges::none_of(m_request.headers, hasLineBreak))
            start();
        else
            QMetaObject::invokeMethod(
                this, [this] { fail(Error::Io, "Invalid request"); }, Qt::QueuedConnection);
    }

    ~HttpJob() override { dropReply(); }

private:
    void start()
    {
        // Otherwise the body of a redirect would stand before that of the answer that follows it.
        m_body.clear();
        m_reply = startReply(m_request);
        connect(m_reply, &QNetworkReply::readyRead, this, &HttpJob::read);
        connect(m_reply, &QNetworkReply::finished, this, &HttpJob::conclude);
        restartTimeout();
    }

    void restartTimeout()
    {
        // Set anew after each read, so this limits silence, not the whole transfer: at 30 seconds,
        // a server that sends something every 20 does not time out.
        m_timeout = Clock::after(this, m_request.timeout, [this] { fail(Error::Io, "Timed out"); });
    }

    void dropReply()
    {
        if (!m_reply)
            return;
        // Disconnected first, because abort() emits finished() at once and would call conclude()
        // on a reply that is being dropped.
        m_reply->disconnect(this);
        discard(m_reply);
        m_reply = nullptr;
    }

    int status() const
    {
        // Zero as long as no status line has come, which conclude() takes as a network failure.
        return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }

    bool isSuccess() const { return status() / 100 == 2; }

    void read()
    {
        // In portions: a compressed answer may unpack to any size.
        constexpr qint64 portion = qint64{64} * 1024;
        const qint64 total = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        // Ends with the first round that adds nothing: 150 KiB arrive as 64, 64 and 22, and a
        // fourth round stops the loop.
        for (qsizetype before = -1; before != m_body.size();) {
            before = m_body.size();
            m_body += m_reply->read(portion);
            // The declared length counts too, so an answer that announces too much fails at its
            // first portion. The job is deleted by then, hence the return.
            if (std::max<qint64>(total, m_body.size()) > Transfer::maxBodyBytes) {
                fail(Error::Io, "Answer too large");
                return;
            }
        }
        // Must come before the progress handler, which may delete this job. That handler gets a
        // total of 0 when the declared length is smaller than the body so far.
        restartTimeout();
        // A copy, because the handler may delete this job.
        if (const ProgressHandler progress = m_progress;
            progress && isSuccess() && DisplayObject::isAlive(this))
            progress(m_body.size(), total >= m_body.size() ? total : 0);
    }

    void conclude()
    {
        const QNetworkReply::NetworkError error = m_reply->error();
        // An answer that Qt took for a login challenge arrives without a readyRead.
        if (m_reply->isOpen())
            m_body +=
                m_reply->read(std::min(m_reply->bytesAvailable(), Transfer::maxBodyBytes - m_body.size()));

        // The order matters. A redirect is no success and would end as a status error, and Qt also
        // reports an error for a status such as 404, so the status is tested before that error. A
        // 2xx answer that broke off reaches the last branch, and its partial body is not passed
        // on.
        if (m_request.followRedirects && isRedirect(status()) && m_reply->hasRawHeader("Location"))
            follow();
        else if (status() != 0 && !isSuccess())
            finish({Error::Status, status(), m_body, QString("HTTP %1: ").arg(status()) + m_address,
                    m_reply->rawHeader("Retry-After")});
        else if (error == QNetworkReply::NoError && isSuccess())
            finish({.status = status(), .body = m_body});
        else
            fail(error == QNetworkReply::SslHandshakeFailedError ? Error::Security : Error::Io,
                 describe(error));
    }

    void follow()
    {
        const QUrl target = m_request.url.resolved(QUrl::fromEncoded(m_reply->rawHeader("Location")));
        const auto next = redirected(m_request, status(), target);
        if (!next) {
            fail(Error::Security, "Redirect refused");
        } else if (++m_redirects > maxRedirects) {
            fail(Error::Io, "Too many redirects");
        } else {
            m_request = *next;
            dropReply();
            start();
        }
    }

    void fail(Error error, const QString& reason)
    {
        finish({.error = error, .status = status(), .errorText = reason + ": " + m_address});
    }

    void finish(const Response& response)
    {
        // Moved to a local variable because the handler must outlive the job; it may then delete
        // the owner or start another request.
        const ResponseHandler done = DisplayObject::isAlive(this) ? std::move(m_done) : nullptr;
        delete this;
        if (done)
            done(response);
    }

    HttpRequest m_request;
    // Made once, so errors after a redirect still name the address that the caller asked for.
    QString m_address;
    ResponseHandler m_done;
    ProgressHandler m_progress;
    // The reply belongs to the manager and vanishes with it in forgetConnections(), so status()
    // and dropReply() test for null.
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    Timer m_timeout;
    int m_redirects = 0;
};

} // namespace

namespace Http {

Transfer send(QObject* owner, HttpRequest request, ResponseHandler done, ProgressHandler progress)
{
    Q_ASSERT(owner);
    return Transfer(new HttpJob(owner, std::move(request), std::move(done), std::move(progress)));
}

Transfer get(QObject* owner, const QUrl& url, ResponseHandler done, ProgressHandler progress)
{
    return send(owner, {.url = url}, std::move(done), std::move(progress));
}

void reachDirectly(const QString& host)
{
    directHosts().insert(host.toLower());
}

QByteArray formEncoded(const QList<std::pair<QString, QString>>& fields)
{
    // The fields a = "1+1" and b = "x y" give "a=1%2B1&b=x%20y".
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

void forgetConnections()
{
    delete sharedManager.data();
}

} // namespace Http
