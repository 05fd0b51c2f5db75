/*
 * Gets the access token and renews it before it runs out. beginSignIn() builds the page address
 * with a random state, allowsLocation() catches the redirect that brings the code, and
 * requestToken() trades the code for tokens. Each success sets the `m_refresh` timer, which calls
 * refresh() and so requestToken() again. A failed refresh goes to onRefreshFailed(), which either
 * gives up the session or sets the same timer for another try. forget() ends all of this and is
 * also the first step of a new sign-in.
 */
#include "Spotify/SpotifyAccess.h"

#include "Core/Numbers.h"
#include "Platform/Net/Address.h"
#include "Platform/Store/Deployment.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace {

Q_LOGGING_CATEGORY(lcAccess, "tesmora.music.access", QtWarningMsg)

constexpr auto clientScope =
    "user-read-playback-state user-modify-playback-state playlist-read-private user-read-private";
// A token good for 3600 s is renewed after 3595.
constexpr int refreshLeadSeconds = 5;
// Keeps a missing or tiny lifetime from causing a rush of requests: without `expires_in` the sum
// is 0 - 5, and the refresh comes after 30 s.
constexpr int soonestRefreshSeconds = 30;
// The wait doubles with each failure in a row: 5, 10, 20, 40, 80 and 160 s. The next step, 64
// times 5 s, would be 320 s and is cut to the 300 below. The exponent stops at 6, so a long outage
// cannot overflow the shift.
constexpr Milliseconds firstRetry = 5000ms;
constexpr Milliseconds longestRetry = 300'000ms;
/// A Retry-After beyond this is taken for a mistake.
constexpr int longestRetryAfterSeconds = 3600;
/// A token younger than this that is refused is not renewed again.
constexpr Milliseconds freshToken = 60'000ms;

QString randomState()
{
    // Four words of 32 bits make 16 bytes, or 32 hex digits. They come from the system's
    // generator, as the state must not be predictable.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
}

bool isRedirect(const QUrl& location)
{
    const QUrl expected(deployment().redirect_uri);
    // An empty path and "/" count as the same. The query is left out of the comparison, since the
    // answer itself arrives there.
    const auto pathOf = [](const QUrl& url) { return url.path().isEmpty() ? "/" : url.path(); };
    return Address::sameOrigin(location, expected) && pathOf(location) == pathOf(expected);
}

} // namespace

bool SpotifyAccess::isSafe(const QUrl& url)
{
    return Address::isWeb(url) && (url.scheme() == u"https" || Address::isLoopback(url.host()));
}

bool SpotifyAccess::isSetUp()
{
    const Deployment& settings = deployment();
    return !settings.client_id.isEmpty() && !settings.clientSecret.isEmpty() &&
           isSafe(settings.redirect_uri) && isSafe(settings.authUrl) && isSafe(settings.endPointToken) &&
           isSafe(settings.webApiBase);
}

QUrl SpotifyAccess::beginSignIn(bool showDialog)
{
    // Must come before the new state is made, because it clears `m_state`. It also aborts an
    // exchange still under way for an earlier sign-in.
    forget();
    m_state = randomState();
    QUrl page(deployment().authUrl);
    page.setQuery(Http::formEncoded({{"response_type", "code"},
                                     {"client_id", deployment().client_id},
                                     {"redirect_uri", deployment().redirect_uri},
                                     {"scope", clientScope},
                                     {"show_dialog", showDialog ? "true" : "false"},
                                     {"state", m_state}}));
    return page;
}

bool SpotifyAccess::allowsLocation(const QUrl& location)
{
    // The answer is looked for in the query first, then in the fragment, read as if it were a
    // query.
    QUrlQuery answer(location);
    if (!answer.hasQueryItem("code"))
        answer.setQuery(location.fragment(QUrl::FullyEncoded));
    const QString code = answer.queryItemValue("code", QUrl::FullyDecoded);
    // A redirect without a code, as when the user declines, loads like any other page.
    if (!isRedirect(location) || code.isEmpty())
        return true;

    // The state ties the code to the sign-in begun here. It is used up before the request, so the
    // same redirect seen twice does not send the code twice. The check for an empty state keeps a
    // redirect without one from matching when no sign-in is open.
    if (!m_state.isEmpty() && answer.queryItemValue("state") == m_state) {
        m_state.clear();
        requestToken({{"grant_type", "authorization_code"},
                      {"code", code},
                      {"redirect_uri", deployment().redirect_uri},
                      {"client_id", deployment().client_id},
                      {"client_secret", deployment().clientSecret}},
                     true);
    }
    return false;
}

void SpotifyAccess::refresh()
{
    requestToken({{"grant_type", "refresh_token"},
                  {"client_id", deployment().client_id},
                  {"client_secret", deployment().clientSecret},
                  {"refresh_token", m_refreshToken},
                  {"scope", clientScope}},
                 false);
}

bool SpotifyAccess::renew()
{
    if (m_refreshToken.isEmpty() || Clock::elapsed() - m_tokenSince < freshToken)
        return false;
    // token() stays empty until the answer comes.
    m_token.clear();
    // A refresh already under way brings the new token.
    if (!m_request.isActive())
        refresh();
    return true;
}

void SpotifyAccess::onRefreshFailed(const Response& response)
{
    const QString error = QJsonDocument::fromJson(response.body)["error"].toString();
    // Only these answers condemn the refresh token; a 400 with another error is tried again.
    // forget() runs before the signal, so the slots already find the tokens gone.
    if (response.status == 401 || (response.status == 400 && error == u"invalid_grant")) {
        qCInfo(lcAccess) << "The refresh token was refused, status" << response.status;
        forget();
        emit refused();
        return;
    }
    // The network, a time-out or the service itself: the refresh token may well be good.
    Milliseconds wait = std::min(firstRetry * (1 << std::min(m_failures, 6)), longestRetry);
    // Retry-After counts only with a 429. A date instead of a number reads as 0 and leaves the
    // doubled wait in place, while 7200 s become 3600.
    if (const int seconds = response.retryAfter.trimmed().toInt(); response.status == 429 && seconds > 0)
        wait = std::chrono::seconds(std::min(seconds, longestRetryAfterSeconds));
    ++m_failures;
    qCInfo(lcAccess) << "No token, status" << response.status << "- trying again in" << wait.count() << "ms";
    // Retry and regular renewal share one timer, so forget() stops whichever is set.
    m_refresh = Clock::after(this, wait, [this] { refresh(); });
    setOffline(true);
}

void SpotifyAccess::setOffline(bool offline)
{
    // Only a change is announced: several failures in a row emit one signal.
    if (std::exchange(m_offline, offline) != offline)
        emit offlineChanged(offline);
}

void SpotifyAccess::requestToken(const Form& form, bool isSignIn)
{
    const HttpRequest request{.url = deployment().endPointToken,
                              .method = HttpRequest::Method::Post,
                              .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                              .body = Http::formEncoded(form),
                              .followRedirects = false};
    // The transfer is kept so that forget() can abort it and renew() can see that one is under
    // way.
    m_request = Http::send(this, request, [this, isSignIn](const Response& response) {
        const QJsonDocument answer = QJsonDocument::fromJson(response.body);
        const QString token = answer["access_token"].toString();
        // A success status without a token is a failure too. Only a refresh is repeated: a failed
        // sign-in has no refresh token to try with.
        if (!response.ok() || token.isEmpty()) {
            if (isSignIn)
                qCInfo(lcAccess) << "No token, status" << response.status;
            else
                onRefreshFailed(response);
            return;
        }
        m_token = token;
        m_tokenSince = Clock::elapsed();
        m_failures = 0;
        // An answer may leave out the refresh token; the old one then stays in use.
        if (const QString renewed = answer["refresh_token"].toString(); !renewed.isEmpty())
            m_refreshToken = renewed;
        const int seconds =
            Numbers::clampedInt(answer["expires_in"].toDouble() - refreshLeadSeconds, soonestRefreshSeconds);
        m_refresh = Clock::after(this, std::chrono::seconds(seconds), [this] { refresh(); });
        setOffline(false);
        // Comes last because the slots may send calls at once and need the new token.
        if (isSignIn)
            emit granted();
    });
}

void SpotifyAccess::forget()
{
    // Aborted first, so that a late answer cannot bring back the tokens erased below.
    m_request.abort();
    m_refresh.stop();
    m_state.clear();
    m_token.clear();
    m_refreshToken.clear();
    m_failures = 0;
    setOffline(false);
}
