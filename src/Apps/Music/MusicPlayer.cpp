/*
 * Moves the section between three screens: a button to link an account, the sign-in page and the
 * player. Each is built in a fresh container from newScreen(), which drops the one before.
 * startApp() chooses by the state of m_spotify and the saved login, and the ready and signedOut
 * signals change the screen later if the section is on stage. m_spotify lives as long as the
 * section, so a ready account goes straight to the player on return.
 */
#include "Apps/Music/MusicPlayer.h"

#include "Apps/Music/SpotifyPlayer.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Web/SignInProfile.h"
#include "Platform/Web/WebView.h"
#include "Toolkit/QoSimpleButton.h"

namespace {
constexpr QRectF linkButton(252, 160, 520, 420);
constexpr QRectF signInPage(100, 25, 824, 628);
constexpr qreal frameWidth = 14;
constexpr QRectF closeButton(952, 12, 56, 56);
} // namespace

MusicPlayer::MusicPlayer()
{
    connect(&m_spotify, &Spotify::ready, this, &MusicPlayer::onSpotifyReady);
    connect(&m_spotify, &Spotify::signedOut, this, [this] {
        // Off stage there is nothing to replace, and the next startApp() chooses by the new state.
        if (isOnStage())
            startApp();
    });
}

void MusicPlayer::startApp()
{
    setY(0);
    setHeader("Du Verov", Theme::sectionColor(functionID()));
    if (m_spotify.isReady())
        showPlayer();
    else if (qoSettings().spotifyAlreadyLogged && SpotifyAccess::isSetUp())
        onTryConnect();
    else
        showLinkButton();
}

void MusicPlayer::onRemovedFromStage()
{
    drop(m_screen);
}

DisplayObject* MusicPlayer::newScreen()
{
    drop(m_screen);
    return m_screen = add();
}

void MusicPlayer::showLinkButton()
{
    const bool isSetUp = SpotifyAccess::isSetUp();
    const QColor color = Theme::sectionColor(functionID());
    const QString text = isSetUp ? texts().spotify_welcome : texts().spotify_non_configurato;

    auto* button = newScreen()->add<QoSimpleButton>(linkButton, QString());
    button->setName("btnLinkToAccount");
    button->setColor(color);
    button->setCorner(Theme::largeCorner);
    const QPointF emblem(linkButton.width() / 2, 116);
    // A corner of 68 is half of 136, which makes the card a circle.
    Art::addCard(button, Art::squareAt(emblem, 136), {Theme::wash(color), {}, 68});
    Art::addGlyph(button, isSetUp ? Glyph::Link : Glyph::LinkOff, Art::squareAt(emblem, 72), color);
    button->add<TextField>(QRectF(32, 208, linkButton.width() - 64, 180), Theme::heading.centered(), text)
        ->setWordWrap(true);
    if (isSetUp)
        button->onTap(this, &MusicPlayer::onTryConnect);
    else
        button->setTouchable(false);
}

void MusicPlayer::onTryConnect()
{
    DisplayObject* frame = newScreen();
    // The card reaches 14 beyond the page on each side and so ends at x = 938, clear of the close
    // button at 952.
    Art::addCard(frame, signInPage.adjusted(-frameWidth, -frameWidth, frameWidth, frameWidth),
                 {Theme::raisedCard, Theme::sectionColor(functionID())});
    // Shows until the page has been drawn over it.
    frame->add<TextField>(signInPage, Theme::body.colored(Theme::mutedText).centered(), texts().caricamento);
    auto* btnChiudi = frame->add<QoSimpleButton>(closeButton, Glyph::Close);
    btnChiudi->setName("btnChiudi");
    btnChiudi->onTap(this, &MusicPlayer::showLinkButton);

    auto* view = frame->add<WebView>(signInPage, WebView::Profile::SignIn);
    // Installed before load(), so that the first address passes through it too.
    view->setLocationFilter([this](const QUrl& location) { return m_spotify.allowsLocation(location); });
    view->load(m_spotify.initialize());
}

void MusicPlayer::onSpotifyReady()
{
    // The code may still have been on its way when the user left.
    if (isOnStage())
        showPlayer();
    // Saved even when the user has left, so that a later start tries to connect by itself.
    qoApp().saveSpotifyLogin(true);
}

void MusicPlayer::showPlayer()
{
    auto* player = newScreen()->add<SpotifyPlayer>(m_spotify, Theme::sectionColor(functionID()));
    connect(player, &SpotifyPlayer::logoutRequested, this, &MusicPlayer::logout);
}

void MusicPlayer::logout()
{
    m_spotify.logout();
    // With the flag left set, the next startApp() would open the sign-in page instead of the link
    // button.
    qoApp().saveSpotifyLogin(false);
    SignInProfile::clear();
    showLinkButton();
}
