/*
 * Sends requests to local servers and checks what the client reports: status and body, or an I/O
 * or security error. Handlers append to one list of responses, from which the tests take them; a
 * response left over fails the next wait, so unexpected callbacks are noticed. Several tests
 * follow the lifetime of a transfer, which ends with its owner, through its handle or after a
 * silence measured on the test clock.
 */
#include "Platform/Net/Http.h"

#include "Platform/Net/AppFile.h"
#include "Platform/Stage/Stage.h"
#include "support/HttpServer.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

using testing::ElementsAre;
using Error = Response::Error;
using Method = HttpRequest::Method;

namespace {

class HttpTest : public testing::Test {
protected:
    ResponseHandler record()
    {
        return [this](const Response& response) { responses.append(response); };
    }

    Response awaitResponse()
    {
        // A request may not answer before the event loop runs, nor may an earlier one have left a
        // response behind.
        EXPECT_TRUE(responses.isEmpty());
        // A timeout gives a default Response, which the caller's own checks then have to tell from
        // a real one.
        return waitUntil([&] { return !responses.isEmpty(); }) ? responses.takeFirst() : Response();
    }

    Response fetch(const HttpRequest& request)
    {
        Http::send(&owner, request, record());
        return awaitResponse();
    }

    QUrl withLogin(const QString& target) const
    {
        QUrl url = server.url(target);
        // "hush" marks the secret; tests search error texts and forwarded headers for it.
        url.setUserInfo("user:hush");
        return url;
    }

    HttpServer server;
    // Outlives owner, which is declared later and destroyed first, so no handler writes to a list
    // that is gone.
    QList<Response> responses;
    QObject owner;
};

TEST_F(HttpTest, SendsMethodsHeadersAndBodiesAndKeepsErrorBodies)
{
    server.serve("/ok", "fine");
    server.serve("/empty", "", 204);
    EXPECT_EQ(
        fetch({server.url("/ok?a=1"), Method::Post, {{"X-A", "b"}}, Http::formEncoded({{"k", "a+b c&è"}})})
            .body,
        "fine");
    EXPECT_TRUE(fetch({server.url("/empty"), Method::Put}).ok());
    EXPECT_THAT(server.requestLines(), ElementsAre("POST /ok?a=1", "PUT /empty"));
    EXPECT_EQ(server.requests()[0].header("X-A"), "b");
    // A plus sign is encoded so that it isn't read as a space, the space becomes %20, and è
    // becomes its two UTF-8 bytes.
    EXPECT_EQ(server.requests()[0].body, "k=a%2Bb%20c%26%C3%A8");
    // A PUT without a body still states its length.
    EXPECT_EQ(server.requests()[1].header("Content-Length"), "0");

    // Qt handles a 401 with a Basic challenge by asking for a login. The body and status must come
    // through in that case as well.
    for (const char* challenge : {"Bearer realm=\"x\"", "Basic realm=\"x\""}) {
        for (const int status : {401, 404, 503}) {
            server.route("/bad", [&](const auto& exchange) {
                exchange.answer({status, "why", {{"WWW-Authenticate", challenge}}});
            });
            const Response response = fetch({server.url("/bad")});
            EXPECT_EQ(response.error, Error::Status);
            EXPECT_EQ(response.status, status);
            EXPECT_EQ(response.body, "why") << challenge << status;
        }
    }
}

TEST_F(HttpTest, BrokenAnswersFailWithoutQuotingALogin)
{
    // One byte over the limit, the smallest body that has to be refused.
    const QByteArray tooMuch(Transfer::maxBodyBytes + 1, 'x');
    // In order: nothing at all, no status line, 4 of 9 promised bytes, chunks without an end, a
    // body over the limit, a small body that unpacks to more than the limit, and a redirect to
    // itself. qCompress() puts four length bytes before the zlib data, which mid(4) removes.
    const QList<QByteArray> answers{
        "",
        "nonsense\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n",
        "HTTP/1.1 200 OK\r\n\r\n" + tooMuch,
        "HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n\r\n" + qCompress(tooMuch).mid(4),
        "HTTP/1.1 302 Found\r\nConnection: close\r\nContent-Length: 0\r\nLocation: /dir/doc.c\r\n\r\n",
    };
    for (const QByteArray& answer : answers) {
        server.routeOthers([&](const auto& exchange) {
            exchange.write(answer);
            exchange.hangUp();
        });
        const Response response = fetch({withLogin("/dir/doc.c?pwd=hush")});
        EXPECT_EQ(response.error, Error::Io) << answer.left(60).toStdString();
        // The address is quoted without its login and without its query, which holds a password
        // here.
        EXPECT_TRUE(response.errorText.endsWith(server.url("/dir/doc.c").toString()));
    }
    server.clearRequests();
    // A scheme that isn't HTTP, a login taken for a scheme, and a header with a line break. None
    // of them may reach the server, which the empty request list confirms.
    for (const HttpRequest& bad :
         {HttpRequest{QUrl("file:///etc/passwd")}, HttpRequest{QUrl("user:hush@x/y")},
          HttpRequest{.url = server.url(), .headers = {{"A", "b\r\nC: d"}}}}) {
        const Response response = fetch(bad);
        EXPECT_EQ(response.error, Error::Io);
        EXPECT_FALSE(response.errorText.contains("hush"));
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpTest, OnlySilenceTimesOut)
{
    server.stall("/slow");
    QList<std::pair<qint64, qint64>> progress;
    Http::get(&owner, server.url("/slow"), record(), [&](qint64 loaded, qint64 total) {
        progress.append({loaded, total});
    });
    ASSERT_TRUE(waitUntil([&] { return !server.exchanges().isEmpty(); }));
    // Data arriving after 29 s starts the 30 s limit again. The transfer is still alive 58,999 ms
    // after the start and fails one millisecond later, when the silence itself has lasted 30,000
    // ms.
    Clock::advance(29'000ms);
    server.exchanges()[0].write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    ASSERT_TRUE(waitUntil([&] { return !progress.isEmpty(); }));
    // "half" is 4 of the 10 announced bytes.
    EXPECT_THAT(progress, ElementsAre(std::pair<qint64, qint64>(4, 10)));
    Clock::advance(29'999ms);
    EXPECT_TRUE(responses.isEmpty());
    Clock::advance(1ms);
    EXPECT_EQ(responses.value(0).error, Error::Io);
    EXPECT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
}

TEST_F(HttpTest, EndsWithItsOwnerOrHandleEvenInsideACallback)
{
    // Without a length and with the connection left open, these answers never finish by
    // themselves.
    server.routeOthers([](const auto& exchange) { exchange.write("HTTP/1.1 200 OK\r\n\r\nendless"); });
    server.route("/last", [](const auto& exchange) { exchange.answerInPieces({.body = "last"}, 7); });
    QPointer shortLived = new QObject;
    // Deletes the owner from inside the progress callback; the transfer must stop there without
    // calling its response handler.
    Http::get(shortLived, server.url("/a"), record(), [&](qint64, qint64) { delete shortLived; });
    Transfer transfer = Http::get(&owner, server.url("/b"), record());
    ASSERT_TRUE(waitUntil([&] { return !shortLived && server.requests().size() == 2; }));

    shortLived = new QObject;
    // Assigning to the handle is what ends /b: its owner lives on and its answer has no end.
    transfer = Http::get(shortLived, server.url("/last"), [&](const Response& response) {
        EXPECT_FALSE(transfer.isActive());
        // The handler goes on to use its captures after this, so it must not be destroyed along
        // with the owner while it runs.
        delete shortLived;
        responses.append(response);
    });
    EXPECT_EQ(awaitResponse().body, "last");
    // With no time passed on the clock, the open connections can't have been closed by the
    // timeout.
    EXPECT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
    EXPECT_TRUE(responses.isEmpty());
    EXPECT_EQ(Clock::activeCount(), 0);
}

TEST_F(HttpTest, ADisposedOwnerHearsNothingWhileItAwaitsDeletion)
{
    Stage stage;
    DisplayObject* tile = stage.add();
    Http::get(tile, QUrl(), record());
    AppFile{"language", "ITA.txt"}.read(tile, record());
    tile->dispose();
    // Delivers queued calls but not deferred deletions, so the tile still exists when the results
    // would arrive. Being disposed has to be enough to silence them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_TRUE(responses.isEmpty());
}

TEST_F(HttpTest, CredentialsStayWithTheirOrigin)
{
    // Another port on the same machine, which makes it another origin.
    HttpServer other;
    other.routeOthers([](const auto& exchange) {
        exchange.answer({401, "", {{"WWW-Authenticate", "Basic realm=\"x\""}}});
    });
    server.route("/here", [](const auto& exchange) {
        if (exchange.request().header("Authorization").isEmpty())
            exchange.answer({401, "", {{"WWW-Authenticate", "Basic realm=\"x\""}}});
        else
            exchange.answer({.body = exchange.request().header("Authorization")});
    });
    server.redirect("/near", server.url("/here").toEncoded());
    server.redirect("/far", other.url("/there").toEncoded(), 307);
    server.redirect("/local", "file:///etc/passwd");
    const QList<HttpRequest::Header> bearer{{"Authorization", "Bearer hush"}};

    EXPECT_EQ(fetch({.url = server.url("/near"), .headers = bearer}).body, "Bearer hush");
    // The login is part of the first address only, yet it also answers the challenge at the
    // redirect's target.
    EXPECT_EQ(fetch({withLogin("/near")}).body, "Basic " + QByteArray("user:hush").toBase64());
    EXPECT_EQ(fetch({.url = withLogin("/far"), .headers = bearer}).status, 401);
    // A 307 repeats the method and body, so following it would hand the form to the other origin.
    // It is refused instead.
    EXPECT_EQ(fetch({server.url("/far"), Method::Post, {}, "secret=hush"}).error, Error::Security);
    EXPECT_EQ(fetch({server.url("/local")}).error, Error::Security);
    EXPECT_EQ(fetch({.url = server.url("/far"), .followRedirects = false}).status, 307);
    // A single GET arrived: the POST and the request that doesn't follow redirects never got here,
    // and the GET carried neither the login nor the bearer header.
    ASSERT_THAT(other.requestLines(), ElementsAre("GET /there"));
    EXPECT_EQ(other.requests()[0].header("Authorization"), "");
}

TEST_F(HttpTest, AnUntrustedCertificateIsASecurityError)
{
    QProcess openssl;
    // Prints an unencrypted key and a self-signed certificate to the same output, from which both
    // are read below. The certificate names the right address, so the unknown issuer is left as
    // the reason to refuse it.
    openssl.start("openssl",
                  QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout - "
                          "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1")
                      .split(' '));
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity;
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Ec));
    ASSERT_FALSE(identity.localCertificate().isNull() || identity.privateKey().isNull());
    QSslServer impostor;
    impostor.setSslConfiguration(identity);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    EXPECT_EQ(fetch({QUrl("https://127.0.0.1:" + QString::number(impostor.serverPort()))}).error,
              Error::Security);
    // QSslServer leaks a connection that it is still shaking hands on.
    EXPECT_TRUE(waitUntil([&] { return impostor.findChildren<QSslSocket*>().isEmpty(); }));
}

TEST_F(HttpTest, LoopbackIsReachedPastTheSystemProxy)
{
    HttpServer proxy;
    // An exception for loopback in the environment would let the test pass by itself, so it is
    // removed for the request and put back afterwards.
    const QByteArray exceptions = qgetenv("no_proxy");
    qunsetenv("no_proxy");
    qputenv("http_proxy", proxy.url().toEncoded());
    server.serve("/", "direct");
    EXPECT_EQ(fetch({server.url("/")}).body, "direct");
    qunsetenv("http_proxy");
    qputenv("no_proxy", exceptions);
}

TEST_F(HttpTest, ApplicationFilesAreReadLaterAndOnlyWithinTheirFolder)
{
    // awaitResponse() first checks that the list is empty, so a read that answered at once would
    // fail here.
    AppFile{"language", "ITA.txt"}.read(&owner, record());
    EXPECT_TRUE(awaitResponse().body.contains("chiedo"));

    // Neither the aborted read nor the one whose owner is already gone may answer; a response from
    // them would upset the waits in the loop.
    AppFile{"language", "ITA.txt"}.read(&owner, record()).abort();
    AppFile{"language", "ITA.txt"}.read(std::make_unique<QObject>().get(), record());
    // The first name points to a file that exists, but outside the client folder, so it has to
    // fail just like a missing one. The empty name would be the folder itself.
    for (const char* name : {"../language/ITA.txt", "missing.c", ""}) {
        AppFile{"client", name}.read(&owner, record());
        const Response response = awaitResponse();
        EXPECT_EQ(response.error, Error::Io);
        EXPECT_TRUE(response.errorText.endsWith(QString("client/") + name));
    }
}

} // namespace
