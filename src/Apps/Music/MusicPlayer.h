#pragma once

#include "Apps/QoSection.h"
#include "Spotify/Spotify.h"

/// The music section: the player of a linked account, else the way to link one.
class MusicPlayer : public QoSection {
    Q_OBJECT

public:
    MusicPlayer();

    int functionID() const override { return 6; }

protected:
    void startApp() override;
    void onRemovedFromStage() override;

private:
    /// Ends the screen on show, and gives an empty one in its place.
    DisplayObject* newScreen();
    void showLinkButton();
    void onTryConnect();
    void onSpotifyReady();
    void showPlayer();
    void logout();

    Spotify m_spotify;
    QPointer<DisplayObject> m_screen;
};
