/*
 * Tests the music client against a fake service: the sign-in, the refreshing of tokens, the call
 * queue, error answers and the reading of records. The fixture turns each signal into a word in
 * events, while the service notes the requests it gets, so a test acts and then checks both lists.
 * Reading a list through takeEvents() or service.take() also empties it, so each check covers only
 * what came since the last one. Timers are driven by Clock::advance(), which lets hours pass at
 * once.
 */
#include "Spotify/Spotify.h"

#include "Platform/Store/Deployment.h"
#include "support/MusicService.h"
#include "support/Testing.h"

#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

using testing::ElementsAre;
using Request = Spotify::Request;

namespace {

class MusicClient : public testing::Test {
protected:
    MusicClient()
    {
        service.makeCurrent();
        QObject::connect(&spotify, &Spotify::completed, [this] { events << "complete"; });
        QObject::connect(&spotify, &Spotify::meReceived, [this] { events << "me"; });
        QObject::connect(&spotify, &Spotify::devicesReceived, [this] { events << "devices"; });
        QObject::connect(&spotify, &Spotify::refused, [this] { events << "refused"; });
        QObject::connect(&spotify, &Spotify::failed, [this](const QString& message) { events << message; });
    }
    // Leaves both lists empty, without the token request and the event of the sign-in itself. A
    // failed ASSERT_TRUE ends only this helper, not the test that called it.
    void signIn()
    {
        spotify.allowsLocation(MusicService::redirectFor(spotify.initialize()));
        ASSERT_TRUE(waitUntil([&] { return spotify.isReady(); }));
        service.take(1);
        events.clear();
    }
    QStringList takeEvents(int count)
    {
        // Waits for at least count events but returns all there are, so an exact match by the
        // caller also catches a surplus one.
        EXPECT_TRUE(waitUntil([&] { return events.size() >= count; }));
        return std::exchange(events, {});
    }
    /// Makes a call, to see that nothing came before it and which token it bears.
    QByteArray bearer()
    {
        spotify.call(Request::STOP);
        EXPECT_THAT(service.take(1), ElementsAre("PUT /v1/me/player/pause"));
        // Drops the call's own event, which the caller's next takeEvents() would otherwise find.
        takeEvents(1);
        return service.web.requests().last().header("Authorization");
    }

    // Declared before the client, so the service is built first and outlives it.
    MusicService service;
    Spotify spotify;
    QStringList events;
};

} // namespace

TEST_F(MusicClient, OnlyTheExactRedirectWithTheRightStateIsExchangedAndOnlyOnce)
{
    // The second initialize() makes the state of the first one worthless, so this redirect must
    // not be exchanged.
    const QUrl stale = MusicService::redirectFor(spotify.initialize());
    const QUrl page = spotify.initialize();
    QStringList keys;
    for (const auto& item : QUrlQuery(page).queryItems())
        keys << item.first;
    EXPECT_THAT(keys,
                ElementsAre("response_type", "client_id", "redirect_uri", "scope", "show_dialog", "state"));

    const QUrl redirect = MusicService::redirectFor(page);
    // A longer path or another host makes it an ordinary location, which may be loaded.
    EXPECT_TRUE(spotify.allowsLocation(redirect.toString().replace("/callback", "/callback.evil")));
    EXPECT_TRUE(spotify.allowsLocation(redirect.toString().replace("127.0.0.1", "127.0.0.2")));
    // All three are held back alike, so the return value does not tell which was exchanged; the
    // single token request below does.
    for (const QUrl& location : {stale, redirect, redirect})
        EXPECT_FALSE(spotify.allowsLocation(location));

    ASSERT_TRUE(waitUntil([&] { return spotify.isReady(); }));
    // The plus in the code has to travel as %2B, since a bare plus in a form body stands for a
    // space.
    EXPECT_THAT(service.take(1),
                ElementsAre("POST /api/token grant_type=authorization_code&code=CODE%2B1&redirect_uri=" +
                            QUrl::toPercentEncoding(deployment().redirect_uri) +
                            "&client_id=ID&client_secret=SECRET"));
}

TEST_F(MusicClient, SecretsTravelOnlyOverHttpsOrLoopbackAndFollowNoRedirect)
{
    signIn();
    service.web.redirect("/v1/me", "/v1/me/playlists");
    spotify.call(Request::GET_ME);
    EXPECT_THAT(takeEvents(1), ElementsAre("errore generico"));
    // A second line here would mean that the redirect was followed, with the token sent along.
    EXPECT_THAT(service.take(1), ElementsAre("GET /v1/me"));

    EXPECT_TRUE(SpotifyAccess::isSetUp());
    // Plain http is accepted for loopback only, and this host is not loopback.
    deployment().webApiBase = "http://api.invalid";
    EXPECT_FALSE(SpotifyAccess::isSetUp());
}

TEST_F(MusicClient, AFailedHandshakeIsReported)
{
    QTcpServer noTls;
    ASSERT_TRUE(noTls.listen(QHostAddress::LocalHost));
    // Answers the start of the TLS handshake with plain text, so the handshake cannot succeed.
    QObject::connect(&noTls, &QTcpServer::newConnection,
                     [&] { noTls.nextPendingConnection()->write("HTTP/1.1 400 Bad Request\r\n\r\n"); });
    deployment().webApiBase = QString("https://127.0.0.1:%1").arg(noTls.serverPort());
    const ExpectedWarning warning("Security sandbox error");
    spotify.call(Request::GET_ME);
    EXPECT_THAT(takeEvents(1), ElementsAre("errore generico"));
}

TEST_F(MusicClient, ANewSignInHearsNothingOfTheOldTokensCalls)
{
    signIn();
    // The old token's call would report "Expired" if it were still heard. The new sign-in begins
    // without waiting for that answer, and its own "complete" must be the only event.
    service.web.serve("/v1/me", MusicService::error(401, "Expired"), 401);
    spotify.queue({Request::GET_ME, Request::GET_DEVICES});
    spotify.allowsLocation(MusicService::redirectFor(spotify.initialize()));
    EXPECT_THAT(takeEvents(1), ElementsAre("complete"));
}

TEST_F(MusicClient, OneTimerRefreshesTheTokenUntilLogout)
{
    signIn();
    // If logout() left the first timer running, there would be two refreshes below, and the check
    // for exactly one request would fail.
    spotify.logout();
    signIn();
    // No lifetime and no new refresh token.
    service.web.serve("/api/token", R"({"access_token":"ACCESS-2"})");
    // One millisecond short of the refresh, which is due at 3,595,000 ms.
    Clock::advance(3'594'999ms);
    EXPECT_EQ(bearer(), "Bearer ACCESS-1");

    // The first wait reaches the due time. The answer names no lifetime, and another refresh must
    // follow within 30 seconds, still with REFRESH-1 because no newer one came.
    for (const Milliseconds wait : {1ms, 30'000ms}) {
        Clock::advance(wait);
        const QStringList requests = service.take(1);
        ASSERT_EQ(requests.size(), 1);
        EXPECT_TRUE(requests[0].startsWith(
            "POST /api/token grant_type=refresh_token&client_id=ID&client_secret=SECRET"
            "&refresh_token=REFRESH-1&scope=user-read-playback-state"));
        // Each poll makes a call and clears its request and event again, so nothing is left over
        // for the next round.
        ASSERT_TRUE(waitUntil([&] { return bearer() == "Bearer ACCESS-2"; }));
    }
    spotify.logout();
    Clock::advance(7'200'000ms);
    // bearer() accepts no request but its own, so this also shows that no refresh came in the two
    // hours.
    EXPECT_EQ(bearer(), "Bearer");
}

TEST_F(MusicClient, AFailedRefreshIsTriedAgainAndOnlyARefusedRefreshTokenSignsOut)
{
    signIn();
    QObject::connect(&spotify, &Spotify::offlineChanged,
                     [this](bool offline) { events << (offline ? "offline" : "online"); });
    QObject::connect(&spotify, &Spotify::signedOut, [this] { events << "signed out"; });
    const auto tokenRequests = [this] { return service.web.requestLines().count("POST /api/token"); };
    /// Until the client has handled the answer, which a failure logs.
    const auto expectRefreshAfter = [&](Milliseconds wait, bool fails = true) {
        // Looks at both sides of the due time: for 5000 ms nothing may be sent at 4999 and exactly
        // one request at 5000.
        const qsizetype before = tokenRequests();
        const qsizetype failures = loggedLines().filter("trying again").size();
        Clock::advance(wait - 1ms);
        pumpEvents();
        EXPECT_EQ(tokenRequests(), before) << wait.count();
        Clock::advance(1ms);
        EXPECT_TRUE(waitUntil([&] { return tokenRequests() == before + 1; })) << wait.count();
        if (fails) {
            // The next timer starts only when the failure has been handled; advancing the clock
            // sooner would miss it. Older failures stay in the log, hence the comparison with the
            // count from before.
            EXPECT_TRUE(waitUntil([&] { return loggedLines().filter("trying again").size() > failures; }));
        }
        // Drops the refresh, so that bearer() later finds only its own request.
        service.take(0);
    };

    // The service fails, then the network: each wait is twice the last.
    service.web.serve("/api/token", "busy", 503);
    expectRefreshAfter(3'595'000ms);
    EXPECT_THAT(takeEvents(1), ElementsAre("offline"));
    expectRefreshAfter(5000ms);
    service.web.route("/api/token", [](const HttpServer::Exchange& exchange) { exchange.hangUp(); });
    expectRefreshAfter(10'000ms);
    // By doubling, the wait after this answer would be 40 seconds; Retry-After makes it 120.
    service.web.route("/api/token", [](const HttpServer::Exchange& exchange) {
        exchange.answer({.status = 429, .headers = {{"Retry-After", "120"}}});
    });
    expectRefreshAfter(20'000ms);
    // A failing refresh does not take away the token in hand.
    EXPECT_TRUE(spotify.isReady());
    EXPECT_EQ(bearer(), "Bearer ACCESS-1");

    service.web.serve("/api/token", R"({"access_token":"ACCESS-2","expires_in":3600})");
    expectRefreshAfter(120'000ms, false);
    EXPECT_THAT(takeEvents(1), ElementsAre("online"));
    EXPECT_EQ(bearer(), "Bearer ACCESS-2");

    // A refused access token that is not new asks for another at once; only a refused refresh token
    // signs out.
    Clock::advance(60'000ms);
    service.web.serve("/v1/me", MusicService::error(401, "Expired"), 401);
    service.web.serve("/api/token", R"({"error":"invalid_grant"})", 400);
    // Two requests and two events: the 401 is reported and starts a refresh, whose refusal then
    // signs out. Just after a sign-in, such an error gives "refused" instead, as in
    // FailuresAreReadFromTheBody.
    spotify.call(Request::GET_ME);
    EXPECT_THAT(takeEvents(2), ElementsAre("Expired", "signed out"));
    const QStringList asked = service.take(2);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], "GET /v1/me");
    EXPECT_TRUE(asked[1].startsWith("POST /api/token grant_type=refresh_token"));
    EXPECT_FALSE(spotify.isReady());
    EXPECT_EQ(bearer(), "Bearer");
    const qsizetype refreshes = tokenRequests();
    Clock::advance(7'200'000ms);
    pumpEvents();
    EXPECT_EQ(tokenRequests(), refreshes);
}

TEST_F(MusicClient, TheQueueRunsInTurnAndCompletesAsItsLastCallStarts)
{
    signIn();
    spotify.queue({Request::GET_ME, Request::GET_DEVICES});
    // The first "complete" means that the last call has started, the second that it has been
    // answered. A single call is its own last one, so SET_NEXT, which has no answer signal here,
    // gives the word twice.
    EXPECT_THAT(takeEvents(4), ElementsAre("me", "complete", "devices", "complete"));
    spotify.call(Request::SET_NEXT);
    EXPECT_THAT(takeEvents(2), ElementsAre("complete", "complete"));
    EXPECT_THAT(service.take(3),
                ElementsAre("GET /v1/me", "GET /v1/me/player/devices", "POST /v1/me/player/next"));
}

TEST_F(MusicClient, FailuresAreReadFromTheBody)
{
    signIn();
    // The body counts for more than the HTTP status: an error inside a 200 is a failure, and a 401
    // without readable JSON does not cost the token. The last case, with its status as text, does
    // sign out, so it has to stay last: each round expects a client that is ready.
    const std::vector<std::tuple<int, QByteArray, QStringList>> cases{
        {200, MusicService::error(401, "inside a success"), {"inside a success"}},
        {500, MusicService::error(429, "slow down"), {"server busy, try again"}},
        {401, "<html>", {"errore generico"}},
        {400, MusicService::error(400, "Bad"), {"Bad"}},
        {400, R"({"error":{"status":"401","message":"Expired"}})", {"refused", "Expired"}},
    };
    for (const auto& [status, body, expected] : cases) {
        EXPECT_TRUE(spotify.isReady());
        service.web.serve("/v1/me", body, status);
        spotify.call(Request::GET_ME);
        EXPECT_EQ(takeEvents(int(expected.size())), expected);
    }
    EXPECT_FALSE(spotify.isReady());
}

TEST(MusicRecords, OddMembersLeaveTheDefaults)
{
    const auto player = [](const char* json) {
        return Music::Player(QJsonDocument::fromJson(json).object());
    };
    EXPECT_FALSE(player(R"({"item":null,"device":7,"context":[]})").item.hasItem);

    const Music::Item track =
        player(R"({"item":{"artists":[{"name":"A"},{"name":"B"}],"album":{"images":[{"url":"x"}]}}})").item;
    // Each name is added with a space before it, so the text starts with one.
    EXPECT_EQ(track.artist, " A B");
    EXPECT_EQ(track.imgUrl, "");
    // Part seconds round up: 179,500 ms is 179.5 s and shows as 03:00, and 1 ms as 00:01. Minutes
    // run on past an hour, and a negative time shows as zero.
    for (const auto& [time, text] :
         {std::pair(179500.0, "03:00"), {1, "00:01"}, {6e6, "100:00"}, {-5e300, "00:00"}})
        EXPECT_EQ(Music::timeText(time), text);
}
