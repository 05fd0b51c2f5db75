#include "Apps/Music/Cover.h"
#include "Apps/Music/SpotifyLoading.h"
#include "Apps/Music/SpotifyPlayer.h"
#include "Platform/Store/Deployment.h"
#include "Toolkit/QoDoubleStateButton.h"
#include "Toolkit/QoPopup.h"
#include "support/AppTest.h"
#include "support/FakeWebPage.h"
#include "support/MusicService.h"

#include <QDirIterator>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

const QString getPlayer = "GET /v1/me/player";

class MusicSection : public AppTest {
protected:
    // The service takes its place before a test opens the section, so no request goes elsewhere.
    MusicSection() { music.makeCurrent(); }

    static bool sees(const QString& text)
    {
        return waitUntil([&] { return ui::findText(text); });
    }
    // Null when no page is open.
    static FakeWebPage* signInPage() { return FakeWebPage::open().value(0); }
    void agree()
    {
        ASSERT_TRUE(signInPage());
        // The app takes the answer out of the redirect and refuses to load it, hence false.
        EXPECT_FALSE(signInPage()->navigate(MusicService::redirectFor(signInPage()->url())));
        ASSERT_TRUE(waitUntil([] { return ui::find<SpotifyPlayer>(); }));
    }
    /// To a player whose controls have come on.
    QStringList link()
    {
        openSection(6);
        ui::tap(ui::findNamed("btnLinkToAccount"));
        agree();
        // The first of the five requests fetches the token and is left out; the other four read
        // from the service.
        const QStringList requests = music.take(5).mid(1);
        EXPECT_TRUE(sees("Devices"));
        // The controls are locked for a moment after linking, and a tap before this would be lost.
        advance(1000ms);
        return requests;
    }
    void reopen()
    {
        goHome();
        openSection(6);
    }

    MusicService music;
};

} // namespace

TEST_F(MusicSection, LinkingShowsThePlayerAndLeavesNoSecretBehind)
{
    EXPECT_THAT(link(),
                ElementsAre("GET /v1/me", "GET /v1/me/playlists", getPlayer, "GET /v1/me/player/devices"));
    // The first sign-in does not force the consent dialog; after a logout it does.
    EXPECT_TRUE(FakeWebPage::requested().first().contains("show_dialog=false"));
    EXPECT_FALSE(signInPage());
    EXPECT_THAT(ui::shownTexts(),
                testing::IsSupersetOf(QStringList{"Playing:", " Trio Lanterna", "01:00", "03:00", "Giulia"}));
    ASSERT_TRUE(waitUntil([] { return ui::findAll<Cover>().first()->hasPicture(); }));
    // The token goes with the service's own calls and not with others, such as the fetching of a
    // cover picture.
    for (const HttpServer::Request& request : music.web.requests())
        EXPECT_EQ(request.header("Authorization"), request.path.startsWith("/v1/") ? "Bearer ACCESS-1" : "");

    // With the second spent in `link`, this makes the 5 seconds between polls. A poll, unlike a
    // command, does not lock the controls.
    advance(4000ms);
    EXPECT_THAT(music.take(1), ElementsAre(getPlayer));
    EXPECT_FALSE(ui::find<SpotifyLoading>());

    // Collects the log and every file in the configuration folder, to search them for parts of the
    // tokens and codes.
    QString written = loggedLines().join('\n');
    for (QDirIterator files(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::Files,
                            QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        written += file.readAll();
    }
    // Shows that the settings were really written and read here; otherwise the absences below
    // would mean nothing.
    EXPECT_TRUE(written.contains("isSpotify"));
    for (const char* secret : {"ACCESS", "REFRESH", "CODE", "SECRET"})
        EXPECT_FALSE(written.contains(secret)) << secret;

    restart();
    openSection(6);
    // The app remembers that an account was linked but not its tokens, so after a restart the page
    // opens without a tap on the button.
    EXPECT_TRUE(signInPage());
}

TEST_F(MusicSection, ACommandLocksTheControlsAndAsksThePlayerASecondLater)
{
    link();
    ui::tapText("Cena tra amici");
    // This tap comes while the controls are locked, so the playlist's request is the only command
    // to arrive.
    ui::tap(ui::findNamed("musicBtn_Forward"));
    EXPECT_TRUE(ui::findText("Caricamento..."));
    EXPECT_THAT(music.take(1), ElementsAre(R"(PUT /v1/me/player/play {"context_uri":"list:1"})"));
    advance(1000ms);
    EXPECT_THAT(music.take(1), ElementsAre(getPlayer));
}

TEST_F(MusicSection, ADeviceResumesOnceChosenEvenTheServicesOwn)
{
    link();
    const auto marked = [] {
        QStringList names;
        for (const QoDoubleStateButton* button :
             ui::findAll<QoDoubleStateButton>(ui::findNamed("musicDevices"))) {
            if (button->selected())
                names << button->label();
        }
        return names;
    };
    // Nothing is marked at the start, although the service reports an active device.
    EXPECT_THAT(marked(), IsEmpty());

    // The service calls "Soggiorno" active already; the panel marks it only when tapped.
    ui::tapText("Soggiorno");
    EXPECT_THAT(music.take(1), ElementsAre("PUT /v1/me/player/play"));
    EXPECT_THAT(marked(), ElementsAre("Soggiorno"));
    advance(1000ms);
    EXPECT_THAT(music.take(1), ElementsAre(getPlayer));
    advance(1000ms);
    // The device is marked already, so a second tap sends no command and locks nothing.
    ui::tapText("Soggiorno");
    EXPECT_FALSE(ui::find<SpotifyLoading>());
    ui::tapText("Cucina");
    EXPECT_THAT(music.take(1), ElementsAre("PUT /v1/me/player/play"));
    EXPECT_THAT(marked(), ElementsAre("Cucina"));
}

TEST_F(MusicSection, TheControlsComeBackAfterTwoFailuresAndBannersLeaveWithTheSection)
{
    link();
    // The tap fails with 429, which has a text of its own; the question to the player a second
    // later fails with 401, whose text comes from the answer.
    music.web.serve("/v1/me/player/next", MusicService::error(429, ""), 429);
    music.web.serve("/v1/me/player", MusicService::error(401, "Expired"), 401);
    ui::tap(ui::findNamed("musicBtn_Forward"));
    ASSERT_TRUE(sees("server busy, try again"));
    advance(1000ms);
    ASSERT_TRUE(sees("Expired"));
    advance(1000ms);
    // A tap that is accepted here shows that the two failures did not leave the controls locked.
    ui::tap(ui::findNamed("musicBtn_Forward"));
    EXPECT_EQ(ui::findAll<SpotifyLoading>().size(), 2);

    reopen();
    EXPECT_FALSE(ui::find<SpotifyLoading>());
    // After the refusal the section starts with the sign-in page. Opening the section again must
    // leave one page, not two.
    EXPECT_TRUE(signInPage());
    reopen();
    EXPECT_EQ(FakeWebPage::open().size(), 1);
    ui::tap(ui::findNamed("btnChiudi"));
    EXPECT_FALSE(signInPage());
    ui::tap(ui::findNamed("btnLinkToAccount"));
    EXPECT_TRUE(signInPage());
    goHome();
    EXPECT_FALSE(signInPage());
}

TEST_F(MusicSection, AnAnswerWithoutATrackStopsTheClock)
{
    // The null entry is skipped, and a playlist without pictures is still listed.
    music.web.serve("/v1/me/playlists", R"({"items":[null,{"name":"Unica","images":null}]})");
    link();
    EXPECT_TRUE(ui::findText("Unica"));
    music.web.serve("/v1/me/player", R"({"item":null,"device":null})");
    advance(4000ms);
    ASSERT_TRUE(sees("Nessuna traccia in esecuzione"));
    const QStringList shown = ui::shownTexts(ui::find<SpotifyPlayer>());
    // Twenty seconds would cover four polls and many ticks of the elapsed time; neither may happen
    // without a track.
    advance(20'000ms);
    EXPECT_EQ(ui::shownTexts(ui::find<SpotifyPlayer>()), shown);
    EXPECT_THAT(music.take(1), ElementsAre(getPlayer));
}

TEST_F(MusicSection, WithoutADeviceTheTrackIsEmptiedAndTheNoticeShown)
{
    music.web.serve("/v1/me/player/devices", R"({"devices":[]})");
    openSection(6);
    ui::tap(ui::findNamed("btnLinkToAccount"));
    agree();
    ASSERT_TRUE(waitUntil([] { return ui::isSeen(ui::findText(texts().spotify_no_device)); }));
    const QStringList shown = ui::shownTexts(ui::find<SpotifyPlayer>());
    EXPECT_THAT(shown, Contains("No Devices!"));
    EXPECT_THAT(shown, Contains("Playing:"));
    // A track is still reported by the player, but without a device to play it on its name is
    // cleared.
    EXPECT_THAT(shown, Not(Contains(" Trio Lanterna")));
}

TEST_F(MusicSection, StopHidesTheBarAndAPausedTrackRestsWithPauseLit)
{
    link();
    auto* play = ui::findNamed("musicBtn_Play");
    auto* pause = ui::findNamed("musicBtn_Stop");
    // Within the disc, beside the glyph.
    const auto padOf = [](const DisplayObject* button) {
        return ui::pixelAt((ui::centreOf(button) + QPointF(0, 20)).toPoint());
    };
    // Sampled while the track plays, this is the reference for a lit button in the checks below.
    const QColor lit = padOf(play);
    EXPECT_NE(padOf(pause), lit);

    ui::tap(pause);
    EXPECT_THAT(music.take(1), ElementsAre("PUT /v1/me/player/pause"));
    // The bar goes at once, before the service has confirmed the pause.
    EXPECT_FALSE(ui::isSeen(ui::findText("03:00")));
    advance(1000ms);
    EXPECT_THAT(music.take(1), ElementsAre(getPlayer));
    ASSERT_TRUE(sees("In pause:"));
    EXPECT_EQ(padOf(pause), lit);
    EXPECT_NE(padOf(play), lit);

    const QStringList shown = ui::shownTexts(ui::find<SpotifyPlayer>());
    EXPECT_THAT(shown, testing::IsSupersetOf({"00:59", "03:00"}));
    // Longer than a tick of the elapsed time but shorter than the wait for the next poll, so a
    // change could come only from a clock still running.
    advance(3000ms);
    EXPECT_EQ(ui::shownTexts(ui::find<SpotifyPlayer>()), shown);
}

TEST_F(MusicSection, AnEmptyPlayerAnswerHidesTheTransportAndEndsPolling)
{
    link();
    // Status 204 has no body: the service is saying that nothing is playing, not that it failed.
    music.web.serve("/v1/me/player", "", 204);
    advance(4000ms);
    ASSERT_TRUE(sees("Nessuna traccia in esecuzione"));
    EXPECT_FALSE(ui::isSeen(ui::findNamed("musicBtn_Play")));
    advance(20'000ms);
    EXPECT_THAT(music.take(1), ElementsAre(getPlayer));
}

TEST_F(MusicSection, PollingOutlivesAFailureButNotARefusal)
{
    link();
    const auto pollsWith = [&](int status) {
        music.web.serve("/v1/me/player", MusicService::error(status, ""), status);
        // Counting the failures first makes the wait below end on this poll's own log line, not on
        // an earlier one.
        const qsizetype failures = loggedLines().filter("bad request").size();
        advance(5000ms);
        EXPECT_THAT(music.take(1), ElementsAre(getPlayer));
        EXPECT_TRUE(waitUntil([&] { return loggedLines().filter("bad request").size() > failures; }));
    };
    // The second call expects another poll, and so proves that polling went on after the 503.
    pollsWith(503);
    pollsWith(401);
    advance(20'000ms);
    ui::tap(ui::findNamed("musicBtn_Stop"));
    // The next request is the pause itself, so none of the four polls due in those 20 seconds was
    // sent.
    EXPECT_THAT(music.take(1), ElementsAre("PUT /v1/me/player/pause"));
}

TEST_F(MusicSection, AFailingTokenEndpointLeavesTheUserSignedInOfflineUntilItRefusesTheToken)
{
    const auto offline = [] { return ui::isSeen(ui::findNamed("musicOffline")); };
    link();
    EXPECT_FALSE(offline());
    goHome();
    // A busy endpoint says nothing about the token, so the user stays signed in and the player
    // shows that it is offline.
    music.web.serve("/api/token", "busy", 503);
    advance(3'595'000ms);
    openSection(6);
    ASSERT_TRUE(waitUntil(offline));
    // Each retry is timed from the failure before it, so let every answer come in before the clock moves on.
    for (int second = 0; second < 60; ++second) {
        advance(1000ms);
        finishDownloads();
    }
    EXPECT_TRUE(offline());
    EXPECT_TRUE(ui::find<SpotifyPlayer>());
    EXPECT_FALSE(signInPage());
    EXPECT_GE(music.web.requestLines().count("POST /api/token"), 4);

    // How far the back-off has grown depends on how fast the failures came back, so give it its longest wait.
    music.web.serve("/api/token", R"({"access_token":"ACCESS-2","expires_in":60})");
    for (int second = 0; second < 300 && offline(); ++second) {
        advance(1000ms);
        finishDownloads();
    }
    ASSERT_FALSE(offline());

    // This answer refuses the refresh token itself, so retrying is pointless and the user must
    // sign in again. The 55 seconds bring the renewal of a token that lasts 60.
    music.web.serve("/api/token", R"({"error":"invalid_grant"})", 400);
    advance(55'000ms);
    ASSERT_TRUE(waitUntil([] { return signInPage() != nullptr; }));
    EXPECT_FALSE(ui::find<SpotifyPlayer>());
}

TEST_F(MusicSection, AFreeAccountIsToldAndLogoutForgetsIt)
{
    // With no display name, the account's id is shown in its place.
    music.web.serve("/v1/me", R"({"product":"free","display_name":null,"id":"gio"})");
    openSection(6);
    ui::tap(ui::findNamed("btnLinkToAccount"));
    const QString cookies = signInPage()->profileFolder();
    agree();
    ASSERT_TRUE(sees("gio"));
    EXPECT_EQ(QoPopup::instance().txtLabel->text(),
              "Serve un account Spotify Premium per utilizzare questa funzione");
    finishAnimations();
    ui::tapText("OK");
    finishAnimations();
    // For a free account the profile is read, but neither playlists nor player are asked for.
    EXPECT_THAT(music.take(2).mid(1), ElementsAre("GET /v1/me"));

    ui::tap(ui::findNamed("userInfo"));
    ui::tap(ui::findNamed("btnLinkToAccount"));
    EXPECT_TRUE(signInPage()->url().query().contains("show_dialog=true"));
    // A new profile folder keeps the cookies of the earlier sign-in from being used for the next
    // one.
    EXPECT_NE(signInPage()->profileFolder(), cookies);
    restart();
    openSection(6);
    // The logout was remembered: a linked account would have brought the page up at this point.
    EXPECT_FALSE(signInPage());
}

TEST_F(MusicSection, WithoutCredentialsTheButtonExplains)
{
    deployment().clientSecret.clear();
    openSection(6);
    ui::tap(ui::findNamed("btnLinkToAccount"));
    EXPECT_THAT(ui::shownTexts(), Contains(texts().spotify_non_configurato));
    // The missing secret is noticed before a page is opened, so the user gets the explanation
    // instead of a sign-in that cannot be completed.
    EXPECT_THAT(FakeWebPage::requested(), IsEmpty());
}
