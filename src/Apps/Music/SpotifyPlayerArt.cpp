/*
 * Builds the fixed parts of the panel once, and the rows of its two lists whenever an answer
 * brings them. The fixed parts are stored in the members through which the signal handlers later
 * show their data. Lists, headings and rows take their places from the same rectangles, so moving
 * a viewport moves what belongs to it. The groups made by addLists() and addTransport() must exist
 * before a row is added or the controls are locked.
 */
#include "Apps/Music/Cover.h"
#include "Apps/Music/SpotifyPlayer.h"
#include "Apps/Music/TrackBar.h"
#include "Info/language.h"
#include "Toolkit/QoDoubleStateButton.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/ScrollView.h"

namespace {
// Ends at x 180, twenty short of the playlists, and at y 590, level with the bottom of the
// transport bar (514 + 76).
constexpr QRect deviceViewport(-10, 230, 190, 360);
constexpr qreal devicePitch = 32.5;
constexpr QRect playlistViewport(200, 230, 770, 270);
constexpr int playlistPitch = 53;
constexpr QRectF transportBar(200, 514, 770, 76);
constexpr QRectF userInfo(720, 0, 250, 55);
// Headings end at 186 + 34 = 220, ten above both lists.
constexpr qreal headingY = 186;
constexpr qreal headingHeight = 34;
} // namespace

void SpotifyPlayer::addTrackArea()
{
    m_cover = add<Cover>(QRectF(0, 0, 170, 170), Theme::largeCorner, Glyph::MusicNote);
    // Ends at 705, fifteen short of the user area at 720, so a long message wraps instead of
    // running under it.
    m_statoLabel = add<TextField>(QRectF(200, 0, 505, 55), Theme::strong.colored(m_color),
                                  texts().in_attesa_di_conferma);
    m_statoLabel->setWordWrap(true);
    m_branoLabel = add<TextField>(QRectF(200, 62, 770, 56), Theme::title.sized(42));
    // The artists' text begins with a blank.
    m_artistLabel =
        add<TextField>(QRectF(195, 120, 775, 34), Theme::body.sized(22).colored(Theme::mutedText));

    m_offline = add<TextField>(QRectF(230, 156, 740, 26), Theme::caption.colored(Theme::danger),
                               texts().war_connessione_chiusa);
    m_offline->setName("musicOffline");
    // A child of the text, so it shows and hides with it. The negative x puts it on the left of
    // the text, at 202 in the panel.
    Art::addGlyph(m_offline, Glyph::LinkOff, QRectF(-28, 2, 22, 22), Theme::danger);
}

void SpotifyPlayer::addUserArea()
{
    const qreal side = userInfo.height();
    auto* area = add<QoSimpleButton>(userInfo, QString(), ButtonLook::Round);
    area->setColor(m_color);
    // A corner of half the side makes the picture a circle.
    m_avatar = area->add<Cover>(QRectF(0, 0, side, side), side / 2, Glyph::Person);
    // With a side of 55 the name runs from 67 to 199, clear of the logout symbol, which starts at
    // 211.5.
    m_userLabel =
        area->add<TextField>(QRectF(side + 12, 0, userInfo.width() - 2 * side - 8, side), Theme::strong);
    Art::addGlyph(area, Glyph::Logout, Art::squareAt({userInfo.width() - side / 2, side / 2}, 22),
                  Theme::mutedText);
    area->setName("userInfo");
    // The whole area is the button, picture and name included; the tap is passed straight on as
    // the signal.
    area->onTap(this, &SpotifyPlayer::logoutRequested);
}

void SpotifyPlayer::addLists()
{
    const auto addList = [this](const QRect& viewport) {
        auto* list = add<ScrollView>(viewport);
        list->bounceHorizontal = list->showVerticalScrollBar = false;
        return list;
    };
    const auto headingOver = [](const QRect& list) {
        return QRectF(list.x(), headingY, list.width(), headingHeight);
    };

    m_deviceLabel = Art::addGroupHeading(this, headingOver(deviceViewport), "No Devices!", m_color);
    m_deviceList = addList(deviceViewport);
    // Rows go into this inner object, so disposing of its children empties the list and leaves the
    // scroll view in place.
    m_devices = m_deviceList->add();
    m_devices->setName("musicDevices");
    // Lies over the empty list and stays hidden until an answer has shown that there are no
    // devices.
    m_noDeviceLabel = add<TextField>(QRectF(deviceViewport).adjusted(4, 0, 0, 0),
                                     Theme::caption.aligned(Qt::AlignTop), texts().spotify_no_device);
    m_noDeviceLabel->setWordWrap(true);
    m_noDeviceLabel->setVisible(false);

    Art::addGroupHeading(this, headingOver(playlistViewport), texts().spotify_playlist, m_color);
    m_playlistList = addList(playlistViewport);
    m_playlists = m_playlistList->add();
}

void SpotifyPlayer::addTransport()
{
    struct Key {
        const char* name;
        Glyph glyph;
        Spotify::Request request;
    };
    // From left to right. The key that sends STOP bears the pause symbol and becomes m_pause,
    // whose look onPlayer() changes together with that of m_play.
    constexpr std::array keys{Key{"musicBtn_Previous", Glyph::SkipPrevious, Spotify::Request::SET_PREV},
                              Key{"musicBtn_Play", Glyph::PlayArrow, Spotify::Request::PLAY},
                              Key{"musicBtn_Stop", Glyph::Pause, Spotify::Request::STOP},
                              Key{"musicBtn_Forward", Glyph::SkipNext, Spotify::Request::SET_NEXT}};
    constexpr qreal side = 56;

    m_transport = add();
    Art::addCard(m_transport, transportBar, {.corner = transportBar.height() / 2});
    // A key of 56 in a bar of 76 leaves ten above and below. The keys start at x 210, 274, 338 and
    // 402, and `place` ends up at 466.
    QRectF place(transportBar.topLeft() + QPointF(10, 10), QSizeF(side, side));
    for (const Key& key : keys) {
        const bool isPlay = key.request == Spotify::Request::PLAY;
        auto* button = m_transport->add<QoSimpleButton>(place, key.glyph,
                                                        isPlay ? ButtonLook::Primary : ButtonLook::Round);
        button->setName(key.name);
        button->setColor(m_color);
        button->setCorner(side / 2);
        // The request is copied: `key` refers to a table that is gone when this method returns.
        button->onTap(this, [this, request = key.request] { command(request); });
        if (isPlay)
            m_play = button;
        else if (key.request == Spotify::Request::STOP)
            m_pause = button;
        place.translate(side + 8, 0);
    }
    m_trackbar = m_transport->add<TrackBar>(356, m_color);
    // The origin of the bar is the left end of its rail, and the elapsed time lies to the left of
    // that. 66 is that label's 52 plus its gap of 14, so the label starts just at `place`.
    m_trackbar->setPos(place.left() + 66, transportBar.center().y());
    // There is nothing to show until TrackBar::show() gets a duration.
    m_trackbar->setVisible(false);
}

DisplayObject* SpotifyPlayer::addPlaylistButton(const Music::Playlist& playlist, int row)
{
    // The pitch is 53 and the button 52 high: row 2 covers 106 to 158, and one unit stays free
    // before the next.
    const QRectF rect(0, row * playlistPitch, playlistViewport.width(), playlistPitch - 1);
    auto* button = m_playlists->add<QoSimpleButton>(rect, QString(), ButtonLook::Quiet);
    button->setColor(m_color);
    button->add<Cover>(QRectF(2, 2, 48, 48), 10, Glyph::QueueMusic)->load(playlist.imgUrl);
    button->add<TextField>(QRectF(66, 0, rect.width() - 120, rect.height()), Theme::body, playlist.name);
    Art::addGlyph(button, Glyph::PlayArrow, {rect.width() - 42, 14, 24, 24}, Theme::offOutline);
    // A card one unit high serves as the dividing line; it starts where the name does.
    Art::addCard(button, {66, rect.height() - 1, rect.width() - 66, 1}, {Theme::card, {}, 0});
    // Each row sets the height anew, so rows must be added from the top down: after row 2 it is
    // 159.
    m_playlistList->setContentSize({playlistViewport.width(), (row + 1) * playlistPitch});
    return button;
}

QoDoubleStateButton* SpotifyPlayer::addDeviceButton(const Music::Device& device, int row)
{
    const QRectF rect(0, row * devicePitch, deviceViewport.width(), devicePitch - 2.5);
    auto* button = m_devices->add<QoDoubleStateButton>(rect, device.name, ToggleLook::Card, m_color);
    button->setLabelFormat(Theme::button.sized(14));
    // Row 1 lies from 32.5 to 62.5. Rounding up to 63 keeps the last half unit within reach of
    // scrolling.
    m_deviceList->setContentSize({deviceViewport.width(), qCeil(rect.bottom())});
    return button;
}
