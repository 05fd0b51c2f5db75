/*
 * Tests the buttons, the tick box and the sliders as a user meets them: a simulated finger
 * presses, slides and releases, and the result is read from pixels, caption colours and signals.
 * The tests for buttons share one area, with onPad inside it and outside well clear of it. Colours
 * are often read before a control is added or pressed, because the later checks compare against
 * them.
 */
#include "Toolkit/QoDoubleStateButton.h"
#include "Toolkit/QoSimpleButton.h"
#include "Toolkit/Slider.h"
#include "Toolkit/ThemedSlider.h"
#include "Toolkit/checkBox.h"
#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

constexpr QRectF area(100, 100, 200, 56);
// 15 pixels from the left edge at half height; it must show the pad and not a letter of the
// caption, since its colour is compared exactly.
constexpr QPoint onPad(115, 128);
constexpr QPointF outside(600, 600);
constexpr QColor orange(0xFF, 0x99, 0x00);

using ButtonsTest = StageTest;

TEST_F(ButtonsTest, ATwoStateButtonTogglesBeforeItsClickEvenWhenDisabled)
{
    auto* button = stage.add<QoDoubleStateButton>(area, "Luci", ToggleLook::Filled, orange);
    QList<bool> seen;
    button->onTap(button, [&] { seen.append(button->selected()); });

    ui::press(onPad);
    EXPECT_EQ(button->label_tf->textColor(), Qt::black);
    ui::release();
    EXPECT_EQ(ui::pixelAt(onPad), orange);
    EXPECT_EQ(button->label_tf->textColor(), Qt::white);
    button->setEnabled(false);
    ui::tap(button);
    button->setReactive(false);
    ui::tap(button);
    // The handler runs after the toggle, so the first tap gives true. The disabled button still
    // toggles, to false. The one that is not reactive clicks without toggling, so false comes
    // again.
    EXPECT_THAT(seen, ElementsAre(true, false, false));
}

TEST_F(ButtonsTest, EveryLookIsItsColourHalfSeenAndWholeWhenSelectedOrPressed)
{
    // Read before any button covers the point, to work out the half-seen colour below.
    const QColor under = ui::pixelAt(onPad);
    const auto expectPressed = [](const QoDoubleStateButton* button) {
        ui::press(onPad);
        EXPECT_EQ(ui::pixelAt(onPad), QoDoubleStateButton::defaultColor);
        EXPECT_EQ(button->label_tf->textColor(), Qt::black);
        // Leaves the pad before the release, so the press shows its look without changing the
        // selection.
        ui::moveTo(outside);
        ui::release();
    };
    for (const ToggleLook look : {ToggleLook::Filled, ToggleLook::Pill, ToggleLook::Row}) {
        auto* button = stage.add<QoDoubleStateButton>(area, "Luci", look);
        const QColor pad = ui::pixelAt(onPad);
        // Half seen means the mean of what is beneath and the button's colour: 100 under 255 gives
        // 177, give or take 2. Red stands in for green too, which needs a defaultColor whose red
        // and green are equal.
        for (const auto& [shown, expected] :
             {std::pair{pad.red(), under.red()}, {pad.green(), under.green()}})
            EXPECT_NEAR(shown, (expected + QoDoubleStateButton::defaultColor.red()) / 2, 2);
        EXPECT_EQ(button->label_tf->textColor(), QoDoubleStateButton::defaultColor);
        expectPressed(button);
        EXPECT_EQ(ui::pixelAt(onPad), pad);

        button->setSelected(true);
        EXPECT_EQ(ui::pixelAt(onPad), QoDoubleStateButton::defaultColor);
        EXPECT_EQ(button->label_tf->textColor(), Qt::white);
        expectPressed(button);
        EXPECT_EQ(button->label_tf->textColor(), Qt::white);
        // Otherwise the next look would be drawn over this one, and its half-seen colour would be
        // mixed with the wrong background.
        button->dispose();
    }
}

TEST_F(ButtonsTest, SlidingOffOrOnChangesNothing)
{
    const QColor under = ui::pixelAt(onPad);
    auto* button = stage.add<QoDoubleStateButton>(area, "Luci");
    const QColor resting = ui::pixelAt(onPad);
    EXPECT_NE(resting, under);
    ui::press(onPad);
    ui::moveTo(outside);
    EXPECT_EQ(ui::pixelAt(onPad), resting);
    // Coming back before the release does not revive a press that has slid off.
    ui::release(onPad);
    ui::drag(outside, onPad);
    EXPECT_FALSE(button->selected());
}

TEST_F(ButtonsTest, AnAutoSizedPadFollowsItsCaption)
{
    auto* button = stage.add<QoDoubleStateButton>(area);
    button->configure(true, "Tapparelle", orange);
    button->setLabel("Tapparelle e tende del primo piano");
    EXPECT_NEAR(button->size().width(), button->label_tf->textWidth() + 10, 1);
    // The pad grows with the longer caption; the letters are not shrunk to fit.
    EXPECT_EQ(button->label_tf->shownSize(), Theme::button.size);
}

TEST_F(ButtonsTest, EveryPushButtonShowsThePressAndADisabledOneSwallowsItsTap)
{
    for (const ButtonLook look :
         {ButtonLook::Plain, ButtonLook::Primary, ButtonLook::Danger, ButtonLook::Quiet, ButtonLook::Round}) {
        auto* button = stage.add<QoSimpleButton>(area, "OK", look);
        int taps = 0;
        button->onTap(button, [&] { ++taps; });
        const QColor up = ui::pixelAt(onPad);
        ui::press(onPad);
        EXPECT_NE(ui::pixelAt(onPad), up);
        ui::moveTo(outside);
        EXPECT_EQ(ui::pixelAt(onPad), up);
        ui::release();

        ui::tap(button);
        button->setEnabled(false);
        ui::tap(button);
        // Of three touches only the middle one counts: the first slid off, and the last met a
        // disabled button.
        EXPECT_EQ(taps, 1);
        button->dispose();
    }
}

TEST_F(ButtonsTest, ATickBoxShowsOnlyWhatItsOwnerSets)
{
    auto* box = stage.add<checkBox>(QPointF(100, 100), orange);
    const QPoint inBox(124, 124);
    ui::tap(box);
    // The tap alone changes nothing; the tick follows setValore().
    EXPECT_FALSE(box->valore());
    EXPECT_NE(ui::pixelAt(inBox), orange);
    box->setValore(true);
    // More frames than the tick needs: it stops at frame 15 and then lets go of the frame clock.
    Clock::advanceFrames(20);
    EXPECT_EQ(box->currentFrame(), 15);
    EXPECT_EQ(ui::pixelAt(inBox), orange);
    EXPECT_FALSE(Clock::isTickingFrames());
}

TEST_F(ButtonsTest, TheThemedSliderIsFilledUpToItsKnob)
{
    SkinnedSlider* slider = Toolkit::addSlider(&stage, {100, 100, 400, 44}, orange);
    const QPoint halfWay(300, 122);
    const QPoint besideIt(50, 122);
    // The middle of the track is not filled yet, but shows neither the fill nor the bare
    // background.
    EXPECT_THAT(ui::pixelAt(halfWay), testing::Not(testing::AnyOf(orange, ui::pixelAt(besideIt))));
    slider->setValue(80);
    EXPECT_EQ(ui::pixelAt(halfWay), orange);
}

TEST_F(ButtonsTest, TheDragSliderReportsADragAndKeepsToItsTrack)
{
    auto* slider = stage.add<Slider>();
    slider->setPos(100, 100);
    QString events;
    QObject::connect(slider, &Slider::started, [&] { events += 'S'; });
    QObject::connect(slider, &Slider::changed, [&] { events += 'C'; });
    QObject::connect(slider, &Slider::ended, [&] { events += 'E'; });
    slider->setValue(0.25);
    // Value 1 is at the top, y = 0, so 0.25 lies three quarters of the way down a travel of 380:
    // 285.
    EXPECT_EQ(slider->slideBar->pos(), QPointF(29, 285));

    ui::tap(slider);
    EXPECT_EQ(slider->value(), 0.25);
    // 480 pixels up with only 285 to go: the knob stops at the top, and the sideways part of the
    // drag is ignored.
    ui::drag({129, 500}, {400, 20}, 4);
    EXPECT_EQ(slider->slideBar->pos(), QPointF(29, 0));
    slider->setLocked(true);
    ui::drag({129, 100}, {129, 400});
    EXPECT_EQ(slider->value(), 1);
    // One E comes before the drag, the drag itself gives SCCCE, and the locked slider adds
    // nothing.
    EXPECT_EQ(events, "ESCCCE");
}

} // namespace
