/*
 * Turns the client's signals into what the panel shows, and taps into requests. The user's profile
 * is asked for first; a premium account then leads to playlists, player and devices. While a track
 * is known, each player answer arranges the next question, so the polling is a chain and not a
 * repeating timer. A command locks the controls and asks for the player a moment later, and the
 * client's `completed` or `failed` starts the delay that frees them.
 */
#include "Apps/Music/SpotifyPlayer.h"

#include "Apps/Music/Cover.h"
#include "Apps/Music/SpotifyLoading.h"
#include "Apps/Music/TrackBar.h"
#include "Context/QoApp.h"
#include "Info/language.h"
#include "Toolkit/QoDoubleStateButton.h"
#include "Toolkit/QoPopup.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/ScrollView.h"

namespace {
using Request = Spotify::Request;

constexpr QPointF panelPos(35, 80);
// Counted from an answer or a failure, not from the request, so slow answers don't pile up
// questions.
constexpr Milliseconds pollInterval = 5000ms;
/// The service takes a moment to act on a command.
constexpr Milliseconds settleTime = 1000ms;
} // namespace

SpotifyPlayer::SpotifyPlayer(Spotify& spotify, const QColor& color) : m_spotify(spotify), m_color(color)
{
    setPos(panelPos);
    // The artwork comes first: the lock below and the connections after it use the objects these
    // four calls create.
    addTrackArea();
    addUserArea();
    addLists();
    addTransport();
    setControlEnabled(false);

    connect(&spotify, &Spotify::meReceived, this, &SpotifyPlayer::onMe);
    connect(&spotify, &Spotify::playlistsReceived, this, &SpotifyPlayer::onPlaylists);
    connect(&spotify, &Spotify::devicesReceived, this, &SpotifyPlayer::onDevices);
    connect(&spotify, &Spotify::playerReceived, this, &SpotifyPlayer::onPlayer);
    connect(&spotify, &Spotify::completed, this, &SpotifyPlayer::enableControlsSoon);
    connect(&spotify, &Spotify::failed, this, &SpotifyPlayer::onFailed);
    // Read once here, because the connection below only hears of later changes.
    m_offline->setVisible(spotify.isOffline());
    connect(&spotify, &Spotify::offlineChanged, m_offline, &DisplayObject::setVisible);
    spotify.queue({Request::GET_ME});
    openBanner();
}

void SpotifyPlayer::onFailed()
{
    // After a failed command it is the follow-up that frees the controls, however that ends.
    if (!m_followUp.isActive())
        enableControlsSoon();
    // Or one lost answer would leave the same track counting on for ever.
    if (m_hasTrack && m_spotify.isReady() && !m_poll.isActive())
        pollSoon();
}

// Fires once. The answer reaches onPlayer(), which comes back here if there is a track; an answer
// without one ends the chain until a later player answer brings a track.
void SpotifyPlayer::pollSoon()
{
    m_poll = Clock::after(this, pollInterval, [this] { m_spotify.call(Request::GET_PLAYER); });
}

void SpotifyPlayer::onMe(const Music::User& user)
{
    m_userLabel->setText(!user.displayName.isEmpty() ? user.displayName
                         : !user.id.isEmpty()        ? user.id
                                                     : "Nome non trovato");
    m_avatar->load(user.imgUrl);
    // The other requests follow only for a premium account; otherwise the reason stands in the
    // status line and in a popup.
    if (user.isPremium) {
        m_spotify.queue({Request::GET_PLAYLIST, Request::GET_PLAYER, Request::GET_DEVICES});
    } else {
        m_statoLabel->setText(texts().spotify_need_premium);
        QoPopup::instance().show(texts().spotify_need_premium);
    }
}

void SpotifyPlayer::onPlaylists(const QList<Music::Playlist>& playlists)
{
    m_playlists->disposeChildren();
    for (int row = 0; row < playlists.size(); ++row) {
        // The uri is copied because `playlists` is a reference and the tap comes later. Starting a
        // playlist isn't a plain Request, so this goes round command() and calls afterCommand()
        // itself.
        addPlaylistButton(playlists[row], row)->onTap(this, [this, uri = playlists[row].uri] {
            m_spotify.playContext(uri);
            afterCommand();
        });
    }
}

void SpotifyPlayer::onDevices(const QList<Music::Device>& devices)
{
    m_devices->disposeChildren();
    // The marked button has just been disposed of. Were its address kept, a new button at the same
    // address would pass for the one already chosen, and its first tap would send nothing.
    m_activeDevice = nullptr;
    m_deviceLabel->setText(devices.isEmpty() ? "No Devices!" : "Devices");
    m_noDeviceLabel->setVisible(devices.isEmpty());
    if (devices.isEmpty()) {
        m_branoLabel->setText({});
        m_artistLabel->setText({});
    }
    for (int row = 0; row < devices.size(); ++row) {
        // None is marked at first: a tap on the service's own device resumes too.
        QoDoubleStateButton* button = addDeviceButton(devices[row], row);
        button->onTap(this, [this, button] { chooseDevice(button); });
    }
}

void SpotifyPlayer::onPlayer(const std::optional<Music::Player>& player)
{
    // Three cases: no player hides the transport, a player without an item leaves the transport's
    // visibility as it was, and a track fills everything in.
    m_hasTrack = player && player->item.hasItem;
    if (!m_hasTrack) {
        showNoTrack();
        if (!player)
            m_transport->setVisible(false);
        return;
    }
    const Music::Item& track = player->item;
    pollSoon();
    m_transport->setVisible(true);
    m_statoLabel->setText(player->isPlaying ? "Playing:" : "In pause:");
    // The filled one of the two says which holds now.
    m_play->setButtonLook(player->isPlaying ? ButtonLook::Primary : ButtonLook::Round);
    m_pause->setButtonLook(player->isPlaying ? ButtonLook::Round : ButtonLook::Primary);
    if (!track.name.isEmpty())
        m_branoLabel->setText(track.name);
    if (!track.artist.isEmpty())
        m_artistLabel->setText(track.artist);
    m_cover->load(track.imgUrl);
    // TrackBar::show() divides by the duration, so zero must not reach it.
    if (track.duration != 0)
        m_trackbar->show(player->progress, track.duration, player->isPlaying);
}

void SpotifyPlayer::showNoTrack()
{
    m_statoLabel->setText(texts().spotify_no_track);
    m_branoLabel->setText({});
    m_artistLabel->setText({});
    m_trackbar->stop();
}

/// It only resumes: the service decides where the music plays.
void SpotifyPlayer::chooseDevice(const QoDoubleStateButton* chosen)
{
    for (QoDoubleStateButton* button : m_devices->findChildren<QoDoubleStateButton*>())
        button->setSelected(button == chosen);
    // The exchange stores the new choice and returns the old one, so a second tap on the marked
    // device sends nothing.
    if (std::exchange(m_activeDevice, chosen) != chosen)
        command(Request::PLAY);
}

void SpotifyPlayer::command(Spotify::Request request)
{
    // The bar goes at once, without waiting for the service; the next player answer with a
    // duration brings it back.
    if (request == Request::STOP) {
        m_trackbar->stop();
        m_trackbar->setVisible(false);
    }
    m_spotify.call(request);
    afterCommand();
}

void SpotifyPlayer::afterCommand()
{
    m_followUp = Clock::after(this, settleTime, [this] { m_spotify.call(Request::GET_PLAYER); });
    // A delay left from an earlier request would otherwise free the controls in the middle of this
    // command.
    m_enabling.stop();
    setControlEnabled(false);
    openBanner();
}

void SpotifyPlayer::setControlEnabled(bool enabled)
{
    // The user area is in none of these groups, so this lock doesn't reach the logout button.
    for (DisplayObject* group : {m_transport, m_devices, m_playlists})
        group->setTouchable(enabled);
}

void SpotifyPlayer::enableControlsSoon()
{
    // A delay already running is kept, so a burst of answers can't put it off: answers at 0 and
    // 600 ms free the controls at 1000 ms, not at 1600.
    if (!m_enabling.isActive())
        m_enabling = Clock::after(this, settleTime, [this] { setControlEnabled(true); });
}

void SpotifyPlayer::openBanner()
{
    // The banner belongs to the application, not to this panel, and no pointer to it is kept.
    qoApp().addChild(make<SpotifyLoading>(m_spotify));
}
