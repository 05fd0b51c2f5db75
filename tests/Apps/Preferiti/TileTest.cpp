/*
 * Drives the page of favourite tiles as a user and a home server would: devices are opened as
 * tiles, tapped on screen, fed states with push() and judged by what they show and send. sent()
 * hands over what was written since its last call, so each check covers just the steps before it.
 * A tap writes a value, but the picture follows the state the server pushes back, which is why
 * many tests tap first and push afterwards. Durations are stepped with advance(), which makes
 * limits such as 399 and 400 ms exact.
 */
#include "Apps/PrefTheme.h"
#include "Apps/Preferiti/FavouritesTest.h"
#include "Apps/Preferiti/QoKnob.h"
#include "Apps/Preferiti/QoPrefPresetButton.h"
#include "Apps/Preferiti/controller/ButtonControllers.h"
#include "Apps/Preferiti/controller/TapControllers.h"
#include "Apps/Preferiti/visual/PrefVisual.h"
#include "Platform/Stage/SkinnedSlider.h"
#include "QoDevices/controls/util/FeedbackText.h"
#include "QoDevices/controls/util/rgbChooser.h"
#include "QoDevices/visual/TravelClip.h"
#include "UI/cameras/PanTiltBar.h"
#include "UI/cameras/QoVideoCam.h"
#include "support/FakeWebPage.h"
#include "support/LoopbackCamera.h"

using namespace testing;
using Doc::S;

namespace {

class FavouriteTileTest : public FavouritesTest {
protected:
    // Presets hold 0, 1, 2.5, 3 and so on under the labels P0, P1, P2, P3. The fraction shows that
    // a tap sends the preset's value and not its index. The device starts at 1, so P1 is the
    // selected one.
    static Doc::Device textDevice(int presets)
    {
        Doc::Device device{.id = 7, .icon = "ico30000", .type = "qodText", .max = 20, .value = "1"};
        for (int i = 0; i < presets; ++i)
            device.presets.append({i == 2 ? "2.5" : QString::number(i), QString("P%1").arg(i)});
        return device;
    }
    static QStringList selectedPresets()
    {
        QStringList labels;
        for (QoPrefPresetButton* button : ui::findAll<QoPrefPresetButton>()) {
            if (button->selected())
                labels.append(button->label());
        }
        return labels;
    }
};

// A kind of tile is covered only if this list holds a device of it, so a new kind needs its own
// entry.
TEST_F(FavouriteTileTest, EveryKindOfTileWritesAtLeastTwelvePixelsHigh)
{
    openWith({{.id = 1, .description = "Soggiorno"},
              {.id = 2, .icon = "ico1010", .type = "qodAnalogSlider", .max = 100},
              {.id = 3, .icon = "ico1020", .type = "qodAnalogRGB", .max = 255, .value = "1;2;3"},
              {.id = 4,
               .icon = "ico20000",
               .type = "qodAnalogNumber",
               .min = 5,
               .max = 30,
               .step = 0.5,
               .value = "21.5",
               .uom = "°C",
               .presets = {{"21.5", "Comfort"}}},
              {.id = 5,
               .icon = "ico21000",
               .type = "qodAnalogNumber",
               .max = 2,
               .value = "1",
               .presets = {{"0", "Spento"}, {"1", "Estate"}, {"2", "Inverno"}}},
              {.id = 6, .icon = "ico3000", .type = "qodAnalogButtons", .max = 2},
              textDevice(3)});
    for (const TextField* text : ui::findAll<TextField>(&screen())) {
        if (!ui::isSeen(text) || text->text().isEmpty())
            continue;
        // Maps a vertical unit vector to the screen; its length is the combined scale of all
        // parents. Text of size 24 under a parent at half scale gives 24 * 0.5 = 12 and just
        // passes.
        const qreal scale = QLineF(text->localToGlobal({0, 0}), text->localToGlobal({0, 1})).length();
        EXPECT_GE(text->shownSize() * scale, 12) << text->text().toStdString();
    }
}

TEST_F(FavouriteTileTest, ColourKnobsHaveTheFaceOfEveryOtherKnob)
{
    openWith({{.id = 2, .icon = "ico1010", .type = "qodAnalogSlider", .max = 100},
              {.id = 3, .icon = "ico1020", .type = "qodAnalogRGB", .max = 255, .value = "1;2;3"}});
    const auto faceOf = [](const QoKnob* knob) {
        // The sample point is a share of the radius, so knobs of different sizes are compared at
        // the same relative spot: with a radius of 50 it lies at (30, -10).
        const qreal radius = knob->indicatori->bounds().width() / 2;
        return ui::pixelAt(knob->localToGlobal({0.6 * radius, -0.2 * radius}).toPoint());
    };
    const QColor plain = faceOf(ui::find<QoKnob>(tile(2)));
    const QList<QoKnob*> colourKnobs = ui::findAll<QoKnob>(tile(3));
    ASSERT_EQ(colourKnobs.size(), 3);
    for (const QoKnob* knob : colourKnobs)
        EXPECT_EQ(faceOf(knob), plain);
}

TEST_F(FavouriteTileTest, ASwitchSendsAtOnceAndLightsWhenTheServerAnswers)
{
    // An analog device with two values is a switch too.
    openWith({{.id = 24}, {.id = 25, .type = "qodAnalogNumber"}}, {{.id = 24}});
    ui::tap(tile(24)->picture());
    EXPECT_THAT(sent(), ElementsAre(S(24, 0, 1)));
    EXPECT_EQ(ui::find<FeedbackText>()->text(), "1");
    // The feedback is gone by 500 ms. No answer has come yet, so the picture still says Off.
    advance(500ms);
    EXPECT_FALSE(ui::find<FeedbackText>());
    EXPECT_EQ(tile(24)->visual()->currentLabel(), "Off");

    push(S(24, 0, 1));
    // The second list given to openWith adds a favourite for 24 to the tiles made from the
    // devices. The loop visits every tile, so each one for 24 has to light up while 25 stays dark.
    for (QoPrefDevice* device : ui::findAll<QoPrefDevice>()) {
        const QString expected = device->qoDvConfig().idDv == 24 ? "On" : "Off";
        EXPECT_EQ(device->visual()->currentLabel(), expected);
        EXPECT_EQ(ui::find<qodPrefDigital>(device)->currentLabel(), expected);
    }
    // A switch sends the opposite of its present state: 24 is on and gets 0, 25 is off and gets 1.
    ui::tap(ui::find<qodPrefDigital>(tile(24)));
    ui::tap(ui::find<qodPrefDigital>(tile(25)));
    EXPECT_THAT(sent(), ElementsAre(S(24, 0, 0), S(25, 0, 1)));
}

TEST_F(FavouriteTileTest, ErrorsWarningsAndTransitionalStates)
{
    openWith({{.id = 24}});
    const auto hasBadge = [] { return ui::findNamed("iconaStatoErroreBig") != nullptr; };
    // The middle argument of S picks the case. Here -1 raises the error badge; 2 clears it and
    // moves the switch to On while the picture stays Off; 11 and 12 carry a text.
    push(S(24, -1, 0));
    EXPECT_TRUE(hasBadge());

    push(S(24, 2, 1));
    EXPECT_FALSE(hasBadge());
    EXPECT_EQ(tile(24)->visual()->currentLabel(), "Off");
    EXPECT_EQ(ui::find<qodPrefDigital>()->currentLabel(), "On");

    push(S(24, 11, "Batteria scarica"));
    push(S(24, 12, "Guasto"));
    // Neither text expires. Ten seconds later the badge is still up, and the tooltip keeps the
    // text of 11 although 12 came after it.
    advance(10000ms);
    EXPECT_TRUE(hasBadge());
    EXPECT_EQ(tile(24)->lblToolTip()->text(), "Batteria scarica");
}

TEST_F(FavouriteTileTest, MissingLockedAndUnknownDevicesSendNothing)
{
    openWith({{.id = 1, .description = "a\nb\nc\nd\ne", .locked = true},
              {.id = 2, .type = "QoPreferiti"},
              {.id = 3, .icon = "ico30000", .type = "qodText", .locked = true, .presets = {{"0", "No"}}}},
             {{.id = 99}});
    EXPECT_THAT(ui::shownTexts(tile(99)),
                ElementsAre("ERRORE!", "Dispositivo non trovato! Controlla configuratore!"));
    // Five lines of description must not push the picture off the tile's horizontal centre.
    EXPECT_EQ(tile(1)->visual()->stageBounds().center().x(), tile(1)->stageBounds().center().x());
    EXPECT_TRUE(ui::findNamed("maskLocked", tile(1)));
    for (const int id : {1, 2, 3, 99})
        ui::tap(tile(id)->picture());
    // The preset overlay takes 400 ms to open, so looking for its buttons any earlier would prove
    // nothing.
    advance(500ms);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(ui::find<QoPrefPresetButton>());

    push(S(2, 0, 1));
    EXPECT_EQ(tile(2)->visual()->currentLabel(), "On");
}

TEST_F(FavouriteTileTest, APushButtonFlashesAndNamesItsPreset)
{
    // With min and max both 3 there is one value to send, and the feedback gives its preset label
    // instead of the number.
    openWith(
        {{.id = 8, .icon = "ico10000", .type = "qodScene", .min = 3, .max = 3, .presets = {{"3", "Via"}}}});
    ui::tap(tile(8)->picture());
    EXPECT_THAT(sent(), ElementsAre(S(8, 0, 3)));
    EXPECT_EQ(ui::find<FeedbackText>()->text(), "Via");
    // The flash lasts 200 ms and ends by itself: the test pushes no state to switch it off.
    advance(199ms);
    EXPECT_EQ(ui::find<qodPrefScene>()->currentLabel(), "On");
    advance(1ms);
    EXPECT_EQ(ui::find<qodPrefScene>()->currentLabel(), "Off");
}

TEST_F(FavouriteTileTest, ANumberShowsItsStepsAndIsSteppedWithinItsRange)
{
    openWith(
        {{.id = 3,
          .icon = "ico20000",
          .type = "qodAnalogNumber",
          .max = 200,
          .step = 0.1,
          .uom = "°C",
          .presets = {{"0.9", "Eco"}, {"255", "Spento"}}},
         {.id = 4, .icon = "ico20000", .type = "qodAnalogNumber", .max = 10, .step = 0, .value = "2.5"}});
    // 100.44 is rounded to the step of 0.1 and split into two texts, "100." and "4". 255 lies
    // above the maximum of 200 but has a preset, whose label replaces the number. 300 has no
    // preset either, so only the unit is left.
    const std::pair<double, QStringList> readings[] = {{21.2, {"21.2", "°C"}},
                                                       {0.9, {"0.9", "°C", "Eco"}},
                                                       {100.44, {"100.", "4", "°C"}},
                                                       {255, {"Spento", "°C"}},
                                                       {300, {"°C"}}};
    for (const auto& [value, shown] : readings) {
        push(S(3, 1, value));
        EXPECT_EQ(ui::shownTexts(tile(3)->visual()), shown) << value;
    }
    // With a step of 0 the value is shown as a whole number, so 2.5 reads 3. The value itself
    // stays 2.5, as the 3.5 sent below proves.
    EXPECT_THAT(ui::shownTexts(tile(4)->visual()), ElementsAre("3"));
    push(S(3, 1, 100.44));
    EXPECT_EQ(ui::findText("100.", tile(3)->visual())->textColor(), prefTheme().mainColor);
    EXPECT_EQ(ui::findText("4", tile(3)->visual())->textColor(), prefTheme().lightColor);

    const auto* pair = ui::find<PrefButtonPair>(tile(3));
    // Up from 0.2 gives 0.3. Down from 0.05 would give -0.05 and is held at the lower limit, 0. On
    // tile 4 the step of 0 counts as 1, so 2.5 becomes 3.5. The tap on the picture adds no
    // message.
    push(S(3, 1, 0.2));
    ui::tap(tile(3)->picture());
    ui::tap(pair->btnUp);
    push(S(3, 1, 0.05));
    ui::tap(pair->btnDown);
    ui::tap(ui::find<PrefButtonPair>(tile(4))->btnUp);
    EXPECT_THAT(sent(), ElementsAre(S(3, 1, 0.3), S(3, 1, 0), S(4, 1, 3.5)));
}

TEST_F(FavouriteTileTest, ASelectorShowsItsNeighbours)
{
    openWith({{.icon = "ico21000",
               .type = "qodAnalogNumber",
               .max = 3,
               .value = "2",
               .presets = {{"1", "Bassa"}, {"2", "Media"}, {"3", "Alta"}}}});
    // The next higher preset is listed before the current one and the next lower after it. At 3,
    // the maximum, there is no higher neighbour and two labels remain.
    EXPECT_THAT(ui::shownTexts(tile(1)->visual()), ElementsAre("Alta", "Media", "Bassa"));
    push(S(1, 1, 3));
    EXPECT_THAT(ui::shownTexts(tile(1)->visual()), ElementsAre("Alta", "Media"));
}

TEST_F(FavouriteTileTest, AMotorRunsUntilItIsStoppedOrItsTileIsDropped)
{
    openWith({{.id = 1, .icon = "ico3000", .type = "qodAnalogButtons", .max = 2},
              {.id = 2, .icon = "ico3011", .type = "qodAnalogButtons", .max = 2}});
    const auto* gate = ui::find<PrefButtonPair>(tile(2));
    EXPECT_GT(ui::centreOf(gate->btnUp).x(), ui::centreOf(gate->btnDown).x() + 40);

    const auto* pair = ui::find<PrefButtonPair>(tile(1));
    // What a button sends depends on the state last reported, not on earlier taps. Before any
    // report up sends 1 and down sends 2. Once the motor is reported running with 2, up sends 0 to
    // stop it, and down stays held until the server answers.
    ui::tap(pair->btnUp);
    ui::tap(pair->btnDown);
    push(S(1, 1, 2));
    ui::tap(pair->btnUp);
    EXPECT_THAT(sent(), ElementsAre(S(1, 1, 1), S(1, 1, 2), S(1, 1, 0)));
    EXPECT_TRUE(pair->btnDown->isHeld());
    EXPECT_FALSE(pair->btnUp->isHeld());
    advance(1000ms);
    EXPECT_GT(ui::find<TravelClip>(tile(1))->currentFrame(), 25);

    // With the tile dropped, its running clip must stop asking for frames, or the clock would keep
    // ticking for a tile nobody sees.
    ui::tap(QPointF(40, 40));
    advance(1000ms);
    EXPECT_FALSE(Clock::isTickingFrames());
}

TEST_F(FavouriteTileTest, ThePresetOverlayOpensSendsAndCloses)
{
    openWith({textDevice(5)}, {favouriteOf(textDevice(5))});
    const QList<QoPrefDevice*> tiles = ui::findAll<QoPrefDevice>();
    QoPrefDevice* lifted = tiles[0];
    const QPointF home = lifted->localToGlobal({});
    const QPointF backdrop(512, 740);

    ui::tap(lifted);
    // A tap on the backdrop at 399 ms comes too early to close anything: the buttons still appear
    // one millisecond later.
    advance(399ms);
    ui::tap(backdrop);
    EXPECT_FALSE(ui::find<QoPrefPresetButton>());
    advance(1ms);
    EXPECT_EQ(lifted->localToGlobal({200, 200}), QPointF(512, 384));
    QList<QPointF> places;
    for (const QoPrefPresetButton* button : ui::findAll<QoPrefPresetButton>())
        places.append(button->pos());
    // Four buttons make a column, 98 apart: 13, 111, 209, 307. The fifth starts a second column,
    // again at 13.
    EXPECT_EQ(places, QList<QPointF>({{-306, 13}, {-306, 111}, {-306, 209}, {-306, 307}, {415, 13}}));
    EXPECT_THAT(selectedPresets(), ElementsAre("P1"));

    ui::tapText("P2");
    ui::tapText("P2");
    EXPECT_THAT(sent(), ElementsAre(S(7, 1, 2.5), S(7, 1, 2.5)));
    // State 4 changes the label on both tiles but not the selection in the open overlay, which
    // keeps the preset last tapped.
    push(S(7, 1, 4));
    EXPECT_THAT(selectedPresets(), ElementsAre("P2"));
    for (const QoPrefDevice* device : tiles)
        EXPECT_EQ(device->lblToolTip()->text(), "P4");

    // The second tap falls while the overlay is still closing and must not open it again.
    ui::tap(backdrop);
    ui::tap(lifted);
    advance(400ms);
    EXPECT_FALSE(ui::find<QoPrefPresetButton>());
    EXPECT_EQ(lifted->localToGlobal({}), home);

    // A tap on the tile itself closes it too.
    for (const bool isOpen : {true, false}) {
        ui::tap(lifted);
        advance(400ms);
        EXPECT_EQ(ui::find<QoPrefPresetButton>() != nullptr, isOpen);
    }
}

TEST_F(FavouriteTileTest, EveryPresetIsWithinReachAndTheOverlayEndsWithItsTile)
{
    openWith({textDevice(14)});
    const size_t rootChildren = app().displayChildren().size();
    ui::tap(tile(7));
    advance(400ms);
    ui::tapText("P13");
    EXPECT_THAT(sent(), ElementsAre(S(7, 1, 13)));

    // Redraws the tiles while one of them is lifted. The lifted tile has to go too, or two would
    // be found, and the root must end with as many children as before the overlay opened.
    screen().drawPreferiti(screen().actualPreferiti());
    advance(600ms);
    EXPECT_EQ(app().displayChildren().size(), rootChildren);
    EXPECT_EQ(ui::findAll<QoPrefDevice>().size(), 1);
}

TEST_F(FavouriteTileTest, WebPagesOpenOneAtATimeAndEndWithTheirTile)
{
    openWith({{.id = 1, .icon = "ico16000", .type = "qodMediaCat", .uom = "127.0.0.1:9/film"},
              {.id = 2, .icon = "ico15003", .type = "qodPopup", .uom = "https://127.0.0.1:9/x"},
              {.id = 3, .icon = "ico15002", .type = "qodPopup", .uom = "videocitofono"},
              {.id = 4, .icon = "ico15000", .type = "qodPopup", .uom = "vlc:127.0.0.1"}});
    for (const int id : {1, 2, 3}) {
        ui::tap(tile(id)->picture());
        EXPECT_EQ(FakeWebPage::open().size(), 1);
        ui::tap(QPointF(500, 10));
        pumpEvents();
        EXPECT_THAT(FakeWebPage::open(), IsEmpty());
    }
    // The entry that begins with vlc opens no web page, so the requests end with the third tile.
    // An entry without a scheme was given http, and the https one was left as it is.
    ui::tap(tile(4)->picture());
    EXPECT_THAT(FakeWebPage::requested(),
                ElementsAre("http://127.0.0.1:9/film", "https://127.0.0.1:9/x", "http://videocitofono"));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(app().persistentMenu()->isVisible());

    ui::tap(tile(1)->picture());
    screen().drawPreferiti({});
    pumpEvents();
    EXPECT_THAT(FakeWebPage::open(), IsEmpty());
}

TEST_F(FavouriteTileTest, WhatLiesOverAMotorsButtonsDoesNotPassItsReleaseToThem)
{
    openWith({{.id = 1, .icon = "ico3000", .type = "qodAnalogButtons", .max = 2}});
    const QPointF button = tile(1)->localToGlobal({286, 180});
    app().showCamera(CameraKind::JPG, {}, false);
    // This tap closes the camera. Had its release reached the motor button beneath, the check of
    // sent() after the drags would find a message.
    ui::tap(button);
    EXPECT_FALSE(app().findOpen<QoVideoCam>());

    rgbChooser* chooser = rgbChooser::open(0);
    finishAnimations();
    chooser->setX(button.x());
    // Both parts are dragged from their centres and let go over the button. The cast gives the two
    // entries one type, which a braced list in a range-based for needs.
    for (const DisplayObject* part : {chooser->picker, static_cast<DisplayObject*>(chooser->sldIntens)})
        ui::drag(ui::centreOf(part), button);
    EXPECT_THAT(sent(), IsEmpty());

    // The same point does reach the button, so the silence above was not due to a missed target.
    ui::tap(button);
    EXPECT_THAT(sent(), ElementsAre(S(1, 1, 1)));
}

TEST_F(FavouriteTileTest, ACameraOpensOnATapAndNeverOnAState)
{
    LoopbackCamera camera;
    openWith({{.id = 1, .icon = "ico15001", .type = "qodPopup", .uom = "jpg:" + camera.address("/s.jpg")},
              {.id = 2, .icon = "ico15000", .type = "qodPopup", .uom = "mjpg:" + camera.address("/live")}});
    push(S(1, 0, 1));
    EXPECT_FALSE(app().findOpen<QoVideoCam>());

    ui::tap(tile(1)->picture());
    EXPECT_TRUE(camera.waitForWatchers({"/s.jpg"}));
    EXPECT_FALSE(ui::find<PanTiltBar>());
    ui::tap(QPointF(512, 90));
    finishAnimations();
    ui::tap(tile(2)->picture());
    EXPECT_TRUE(camera.waitForWatchers({"/live"}));
    EXPECT_THAT(sent(), IsEmpty());
}

} // namespace
