/*
 * Plays pointer gestures on level, music and colour lamp icons and checks which commands reach the
 * test server. A test lays out its devices with show(), moves the pointer with the fixture's
 * helpers and reads sent(), which hands over the commands gathered since the last read and so
 * starts the next check from an empty list. Panels, flights and fades take time, so advance() or
 * finishAnimations() has to come before a check on what they leave on the stage. States that come
 * from the house are played in with server.setState().
 */
#include "ControlFixture.h"
#include "QoDevices/controls/ControlArt.h"
#include "QoDevices/controls/TrackPanel.h"
#include "QoDevices/controls/qodAnalogSlider.h"
#include "QoDevices/controls/util/rgbChooser.h"
#include "support/FakePlayback.h"

namespace {

// Past the start of a slide, 13 pixels are worth 10 units of this range, so one more rise(13)
// takes 50 to 60.
const Doc::Device dimmer{.id = 30, .icon = "ico1010", .type = "qodAnalogSlider", .max = 100, .value = "50"};
// Starts switched off, since the text 0;0;0 counts as no light. The stateType of 20 comes back as
// the second value of the colour commands.
const Doc::Device colorLamp{
    .id = 40, .icon = "ico1020", .type = "qodAnalogRGB", .max = 255, .stateType = 20, .value = "0;0;0"};

class SlideControls : public ControlTest {
protected:
    /// Presses and goes just far enough for a slide.
    void grab(int id)
    {
        // 13 pixels is the least rise that turns a press into a slide; after 12 there is still no
        // panel. The button stays down, so the test has to go on to a release.
        ui::press(middleOf(id));
        rise(13);
    }
    // Counts from where the pointer is now, so calls add up: rise(12) and rise(1) make 13. Stage y
    // grows downwards, hence the minus.
    static void rise(qreal pixels) { ui::moveTo(qoApp().pointerPos() - QPointF(0, pixels)); }
    static TrackPanel* panel() { return qoApp().findOpen<TrackPanel>(); }
    static rgbChooser* chooser() { return qoApp().findOpen<rgbChooser>(); }
    // The band lies left of the icon's origin, so x is negative. Local coordinates keep the point
    // right wherever the icon stands.
    static void tapBand() { ui::tap(icon(40)->localToGlobal({-5, 20})); }
    // Needs an open chooser, as the pointer is used unchecked. This point of the picker gives
    // 255;255;255.
    static void pickWhite() { ui::tap(chooser()->picker->localToGlobal({338, 300})); }
};

TEST_F(SlideControls, SlideSendsStepsThenTheFinalLevelAndTidiesUp)
{
    show({dimmer});
    ui::press(middle);
    rise(12);
    EXPECT_EQ(panel(), nullptr);
    rise(1);
    advance(300ms);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->pos(), QPointF(802, 120));
    EXPECT_EQ(icon(30)->scaleX(), 2);
    EXPECT_THAT(sent(), IsEmpty());

    rise(13);
    // The level under way goes out with a 2; the release below repeats the last one with a 1.
    EXPECT_THAT(sent(), ElementsAre(S(30, 2, 60)));
    advance(2000ms);
    ui::release();
    EXPECT_THAT(sent(), ElementsAre(S(30, 1, 60)));
    advance(200ms);
    EXPECT_EQ(icon(30)->displayParent(), icon(30)->contenitore());
    EXPECT_EQ(icon(30)->localToGlobal({40, 40}), home + QPointF(40, 40));

    // A new slide keeps the fading panel.
    grab(30);
    // Longer than a panel takes to fade, so a panel still bound to the first slide's fading would
    // be gone by now.
    advance(1000ms);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->alpha(), 1);
    // Far more than the 40 units left, so the level stops at the maximum of 100.
    rise(250);
    ui::release();
    EXPECT_THAT(sent(), ElementsAre(S(30, 2, 100), S(30, 1, 100)));
    advance(1000ms);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(SlideControls, ZoomChangesNoValueAndTheMapStaysPut)
{
    show({dimmer});
    // Two taps on an empty spot of the map zoom it in to 4.
    ui::tap({360, 300});
    ui::tap({360, 300});
    finishAnimations();
    ASSERT_EQ(qoApp().mapZoom(), 4);
    const QPointF mapPlace = icon(30)->contenitore()->localToGlobal({});

    ui::press(middleOf(30));
    // 11 and 2 pixels together just start the slide. The next 13 still count as 10 units, so the
    // pixels are those of the stage and not of the enlarged map.
    rise(11);
    rise(2);
    rise(13);
    ui::release();
    finishAnimations();
    EXPECT_THAT(sent(), ElementsAre(S(30, 2, 60), S(30, 1, 60)));
    EXPECT_EQ(icon(30)->contenitore()->localToGlobal({}), mapPlace);
    EXPECT_EQ(icon(30)->scaleX(), 1);

    openDetail(30);
    grab(30);
    // The slide goes on from the 60 sent before, and neither the place nor the scale of the detail
    // view may change with it.
    rise(13);
    ui::release();
    finishAnimations();
    EXPECT_THAT(sent(), ElementsAre(S(30, 2, 70), S(30, 1, 70)));
    EXPECT_EQ(icon(30)->pos(), QPointF(120, 80));
    EXPECT_EQ(icon(30)->scaleX(), 3.8);
}

TEST_F(SlideControls, PressWithoutASlideSwitchesOrRepeats)
{
    show({dimmer});
    ui::press(middle);
    // Let go far to the side, the press is neither a tap nor a slide, and the dimmer sends its
    // present level again.
    ui::release(middle + QPointF(150, 0));
    EXPECT_THAT(sent(), ElementsAre(S(30, 1, 50)));

    ui::press(middle);
    advance(200ms);
    EXPECT_EQ(icon(30)->scaleX(), 2);
    ui::release();
    EXPECT_EQ(icon(30)->scaleX(), 1);
    EXPECT_THAT(sent(), ElementsAre(S(30, 0, 0)));
    ui::tap(middle);
    EXPECT_THAT(sent(), ElementsAre(S(30, 0, 1)));
}

TEST_F(SlideControls, LateSlideEndsWithItsCommandAndHonoursTheStep)
{
    Doc::Device coarse = dimmer;
    coarse.step = 5;
    show({coarse});
    ui::press(middle);
    // 100 ms short of the moment at which a held icon leaves for its detail view, so the slide
    // still wins.
    advance(1000ms);
    rise(13);
    // 4 pixels are about 3 units, less than the step of 5, so nothing goes out yet.
    rise(4);
    EXPECT_THAT(sent(), IsEmpty());
    // 7 pixels are about 5.4 units and give 55. With 3 more it is about 7.7, still 55, so the
    // level is not sent a second time.
    rise(3);
    rise(3);
    ui::release();
    EXPECT_THAT(sent(), ElementsAre(S(30, 2, 55), S(30, 1, 55)));
    EXPECT_FALSE(icon(30)->isEsploso());
}

TEST_F(SlideControls, NoNumberIsNeverSent)
{
    Doc::Device wordy = dimmer;
    wordy.value = "boh";
    show({wordy});
    // Set after show(), straight in the icon's own configuration, so both the level and the step
    // are no numbers.
    icon(30)->qoDvConfig().step = Numbers::NaN;
    ui::press(middle);
    ui::release(middle + QPointF(150, 0));
    EXPECT_THAT(sent(), IsEmpty());

    grab(30);
    rise(65 + 13);
    ui::release();
    EXPECT_THAT(sent(), ElementsAre(S(30, 2, 0), S(30, 2, 9), S(30, 1, 9)));
}

TEST_F(SlideControls, RedrawInMidSlideLeavesNothingBehind)
{
    show({dimmer});
    grab(30);
    redrawMap();
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(qoApp().findOpen<QoDevice>(), nullptr);
    // The control that took the press is gone with the old map, and the rest of the gesture must
    // find nothing to operate.
    rise(30);
    ui::release();
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(SlideControls, MoveDuringTheFlightDoesNotStrandTheIcon)
{
    show({dimmer});
    ui::press(middle);
    // 20 ms into the flight, which begins at 1100 ms.
    advance(1120ms);
    ui::moveTo(middleOf(30) + QPointF(0, 20));
    advance(400ms);
    ASSERT_TRUE(icon(30)->isEsploso());
    EXPECT_TRUE(icon(30)->esploso()->isOnStage());
    ui::release();
}

TEST_F(SlideControls, ASlideThatTheHouseNeverGotEndsOnItsLevelOnceTheLinkIsBack)
{
    Doc::Device off = dimmer;
    off.value = "0";
    show({off});
    grab(30);
    // The link goes down after the slide has begun, so the gauge follows the finger while no
    // command gets out.
    server.hangUp();
    rise(60);
    ui::release();
    EXPECT_THAT(sent(), IsEmpty());
    // A reference into the live controller: it is read again after the link is back, so the icon
    // must not be redrawn in between.
    const LevelGauge& gauge = *static_cast<qodAnalogSlider*>(icon(30)->controller())->slider();
    // 60 pixels at 1.3 pixels a unit are about 46 of 100.
    ASSERT_NEAR(gauge.fraction(), 0.46, 0.01);

    advance(3000ms);
    ASSERT_TRUE(server.waitFor("qosynch-ask"));
    // The house still has 0, and its answer overrules the level the finger left.
    EXPECT_EQ(gauge.fraction(), 0);
}

TEST_F(SlideControls, MusicSoundsOncePerRiseAsLoudAsItsLevel)
{
    show({{.id = 47, .icon = "ico4001", .type = "qodAnalogMusic", .max = 100, .uom = "missing.mp3"},
          {.id = 48,
           .icon = "ico4002",
           .type = "qodAnalogMusic",
           .max = 100,
           .value = "30",
           .uom = "melodia.mp3"}});
    ui::tap(middle);
    EXPECT_THAT(sent(), IsEmpty());
    // Goes from 30 to 40 and stays silent: only a rise from zero starts a sound, as the list of
    // played files shows at the end.
    server.setState(48, 1, 40);
    server.setState(47, 1, 50);
    ASSERT_EQ(FakePlayback::playing().size(), 1);
    EXPECT_EQ(FakePlayback::playing().first()->volume(), 0.5);
    // 150 of 100 would be a volume of 1.5; it is held at 1.
    server.setState(47, 1, 150);
    EXPECT_EQ(FakePlayback::playing().first()->volume(), 1);
    ui::tap(middle);
    EXPECT_THAT(FakePlayback::playing(), IsEmpty());
    EXPECT_THAT(sent(), ElementsAre(S(47, 0, 0)));

    server.setState(48, 1, 0);
    server.setState(48, 1, 40);
    // The file missing.mp3 is not there, so alarm.mp3 sounded in its place.
    EXPECT_THAT(FakePlayback::played(), ElementsAre("alarm.mp3", "melodia.mp3"));
    redrawMap();
    EXPECT_THAT(FakePlayback::playing(), IsEmpty());
}

TEST_F(SlideControls, ColourLampTogglesByItsText)
{
    show({colorLamp});
    ui::tap(middle);
    EXPECT_THAT(sent(), ElementsAre(S(40, 0, 1)));
    EXPECT_EQ(label(), "On");
    ui::tap(middle);
    EXPECT_THAT(sent(), ElementsAre(S(40, 0, 0)));
    EXPECT_EQ(label(), "Off");
    // A server that reports the plain number.
    server.setState(40, 0, "0");
    ui::tap(middle);
    EXPECT_THAT(sent(), ElementsAre(S(40, 0, 1)));

    qoSettings().isDemo = true;
    server.setState(40, 0, 1);
    // In the demo a plain 1 stands for a fixed colour; 100, 150 and 250 are 0x64, 0x96 and 0xFA.
    EXPECT_EQ(icon(40)->liveState().stateValueStr, "100;150;250");
    EXPECT_EQ(icon(40)->liveState().stateValue, 0x6496FA);
}

TEST_F(SlideControls, ColourLampComesBackOnInItsLastColour)
{
    Doc::Device lamp = colorLamp;
    lamp.value = "10;20;30";
    show({lamp});
    // Expects a lamp that is on and no unread commands, and leaves it on again.
    const auto switchOffAndOn = [this] {
        ui::tap(middle);
        EXPECT_THAT(sent(), ElementsAre(S(40, 0, 0)));
        EXPECT_EQ(icon(40)->liveState().stateValueStr, "0;0;0");
        ui::tap(middle);
        EXPECT_THAT(sent(), ElementsAre(S(40, 0, 1)));
        finishAnimations();
    };
    switchOffAndOn();
    EXPECT_EQ(icon(40)->liveState().stateValueStr, "10;20;30");
    tapBand();
    finishAnimations();
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->curColor(), 0x0A141Eu);

    pickWhite();
    ui::tap(chooser()->barEnd);
    finishAnimations();
    // Drops the colour command of the pick, which would otherwise head the list that
    // switchOffAndOn() compares.
    sent();
    switchOffAndOn();
    tapBand();
    finishAnimations();
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->curColor(), 0xFFFFFFu);
}

TEST_F(SlideControls, ColourLampShowsItsColourWhileOn)
{
    show({colorLamp});
    const QPoint dot = icon(40)->localToGlobal(icon(40)->face().bottomRight() - QPointF(5, 5)).toPoint();
    // The mask takes off the alpha byte, so the pixel compares with a plain RGB number.
    const auto shown = [dot] { return ui::pixelAt(dot).rgb() & 0xFFFFFF; };
    server.setState(40, 20, "40;200;90");
    EXPECT_EQ(shown(), 0x28C85Au);
    server.setState(40, 20, "200;30;160");
    EXPECT_EQ(shown(), 0xC81EA0u);
    server.setState(40, 20, "0;0;0");
    // Switched off, the face shows neither black nor the colour it had last.
    EXPECT_NE(shown(), 0u);
    EXPECT_NE(shown(), 0xC81EA0u);
}

TEST_F(SlideControls, ColourLampsBandAndFaceEachTakeAWholeTouchTarget)
{
    show({colorLamp});
    // From the left edge of the band's target to the right edge of the face's.
    ui::tap(icon(40)->localToGlobal({-34, 20}));
    finishAnimations();
    ASSERT_NE(chooser(), nullptr);
    ui::tap(chooser()->barEnd);
    finishAnimations();
    ui::tap(icon(40)->localToGlobal({50, 2}));
    EXPECT_THAT(sent(), ElementsAre(S(40, 0, 1)));
    EXPECT_EQ(chooser(), nullptr);
}

TEST_F(SlideControls, ChooserOpensOnceAndOutlivesItsControl)
{
    show({colorLamp});
    server.setState(40, 20, "10;20;30");
    // A slide's movement on the face opens the chooser for a lamp, without sending anything.
    grab(40);
    ui::release();
    finishAnimations();
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->curColor(), 0x0A141Eu);
    ui::tap(chooser()->barEnd);
    EXPECT_EQ(chooser(), nullptr);
    finishAnimations();
    tapBand();
    finishAnimations();
    ASSERT_NE(chooser(), nullptr);
    EXPECT_THAT(sent(), IsEmpty());

    pickWhite();
    EXPECT_THAT(sent(), ElementsAre(S(40, 20, "255;255;255")));
    EXPECT_EQ(label(), "R: 255 G: 255 B: 255");

    redrawMap();
    // The chooser still sends for its device after the icon it came from is gone, but the label no
    // longer appears.
    pickWhite();
    EXPECT_THAT(sent(), ElementsAre(S(40, 20, "255;255;255")));
    EXPECT_EQ(label(), "");
    ui::tap(chooser()->barEnd);
    EXPECT_EQ(chooser(), nullptr);
}

} // namespace
