/*
 * Shows one linked account and sends its commands through a client it only refers to. The artwork
 * methods fill the pointers once, during construction; the handlers for the client's signals then
 * write through them. Three one-shot timers link a command, the question that follows it and the
 * return of the controls.
 */
#pragma once

#include "Platform/Stage/DisplayObject.h"
#include "Spotify/Spotify.h"

class Cover;
class QoDoubleStateButton;
class QoSimpleButton;
class ScrollView;
class TextField;
class TrackBar;

/// The player of a linked account: its user, devices, playlists, and the track with its transport.
/// It starts asking as soon as it is made.
class SpotifyPlayer : public DisplayObject {
    Q_OBJECT

public:
    SpotifyPlayer(Spotify& spotify, const QColor& color);

signals:
    // Emitted by a tap on the user area; the panel itself doesn't end the session.
    void logoutRequested();

private:
    // Artwork.
    void addTrackArea();
    void addUserArea();
    void addLists();
    void addTransport();
    DisplayObject* addPlaylistButton(const Music::Playlist& playlist, int row);
    QoDoubleStateButton* addDeviceButton(const Music::Device& device, int row);

    void onMe(const Music::User& user);
    void onPlaylists(const QList<Music::Playlist>& playlists);
    void onDevices(const QList<Music::Device>& devices);
    void onPlayer(const std::optional<Music::Player>& player);
    void onFailed();
    void showNoTrack();
    void pollSoon();

    void chooseDevice(const QoDoubleStateButton* chosen);
    void command(Spotify::Request request);
    void afterCommand();
    void setControlEnabled(bool enabled);
    void enableControlsSoon();
    void openBanner();

    // Must outlive the panel, whose timers and taps call it.
    Spotify& m_spotify;
    QColor m_color;

    Cover* m_cover = nullptr;
    TextField* m_statoLabel = nullptr;
    TextField* m_branoLabel = nullptr;
    TextField* m_artistLabel = nullptr;
    /// While the token cannot be renewed.
    TextField* m_offline = nullptr;
    Cover* m_avatar = nullptr;
    TextField* m_userLabel = nullptr;
    TextField* m_deviceLabel = nullptr;
    TextField* m_noDeviceLabel = nullptr;
    // The lists scroll and stay; their contents, m_devices and m_playlists, are emptied and
    // refilled.
    ScrollView* m_deviceList = nullptr;
    ScrollView* m_playlistList = nullptr;
    /// The three groups of controls.
    DisplayObject* m_devices = nullptr;
    DisplayObject* m_playlists = nullptr;
    DisplayObject* m_transport = nullptr;
    TrackBar* m_trackbar = nullptr;
    QoSimpleButton* m_play = nullptr;
    QoSimpleButton* m_pause = nullptr;

    // Only compared by address, and cleared when the buttons are disposed of.
    const QoDoubleStateButton* m_activeDevice = nullptr;
    bool m_hasTrack = false;
    Timer m_poll;
    // While it is active, a failure doesn't start freeing the controls.
    Timer m_followUp;
    Timer m_enabling;
};
