/*
 * Checks the controls that work by tap, hold and arrow button: which controller a device gets,
 * what a press sends and how long it may last, and what the icon and the short feedback label
 * show. Devices come from show() in the order listed, the first at the middle of the stage, and
 * sent() hands over and clears the commands so far. Where a test calls
 * server.ignore("qodv-state"), commands stay unanswered and the device keeps its state, so the
 * same tap asks for the same value again. A test that opens a detail view closes it and lets the
 * animations finish before it taps the icon on the map again.
 */
#include "QoDevices/controls/TapControls.h"

#include "Art/Theme.h"
#include "ControlFixture.h"
#include "QoDevices/controls/ControlArt.h"
#include "QoDevices/controls/StepControls.h"
#include "QoDevices/controls/qodAnalogSlider.h"

namespace {

using Direction = DeviceValues::Direction;
using TapControls = ControlTest;

const Doc::Presets threePresets{{"0", "Spento"}, {"1", "Eco"}, {"2", "Comfort"}};

template <typename T>
bool is(const QoUserInteraction* controller)
{
    return dynamic_cast<const T*>(controller) != nullptr;
}

ArrowButton* button(QoDevice* icon, Direction direction)
{
    // The cast is unchecked, so the icon must have a controller with two arrow buttons, such as a
    // shutter or a number.
    return static_cast<TwoButtonControl*>(icon->controller())->button(direction);
}

TEST_F(TapControls, TypeLockAndRangeChooseTheController)
{
    // In doubles 0.3 - 0.1 is 0.19999999999999998, just under the step of 0.2, and device 2 must
    // get its slider all the same. A lock replaces the controller of a number but not that of a
    // slider, which has to heed the lock itself.
    show({{.id = 1, .type = "qodAnalogSlider"},
          {.id = 2, .type = "qodAnalogSlider", .min = 0.1, .max = 0.3, .step = 0.2},
          {.id = 3, .type = "qodAnalogSlider", .locked = true},
          {.id = 4, .type = "qodAnalogNumber", .locked = true},
          {.id = 5, .type = "qodText"},
          {.id = 6, .type = "ToolTipUp"}});
    EXPECT_TRUE(is<qodDigital>(icon(1)->controller()));
    EXPECT_TRUE(is<qodAnalogSlider>(icon(2)->controller()));
    EXPECT_TRUE(is<qodAnalogSlider>(icon(3)->controller()));
    EXPECT_TRUE(is<qodLocked>(icon(4)->controller()));
    EXPECT_TRUE(is<qodText>(icon(5)->controller()));
    EXPECT_EQ(icon(6)->controller(), nullptr);
}

TEST_F(TapControls, TapSendsTheToggleAndShowsOneLabelForHalfASecond)
{
    show({{.id = 24}, {.id = 25, .presets = {{"0", "Chiuso"}, {"1", "Aperto"}}}});
    server.ignore("qodv-state");
    // As for a device that is listed without a state.
    icon(24)->liveState().idDv = 0;

    ui::hold(middle, 200ms);
    EXPECT_THAT(sent(), ElementsAre(S(24, 0, 1)));
    // The server does not answer, so the icon keeps its old state while the label already shows
    // the value that was sent.
    EXPECT_EQ(icon(24)->currentLabel(), "Off");
    // Without presets the label is the bare number; device 25 shows the preset's name instead.
    ASSERT_EQ(label(), "1");
    EXPECT_EQ(qoApp().findOpen<FeedbackText>()->pos(), middle + QPointF(-50, -75));

    ui::tap(middleOf(25));
    // The second label replaces the first one, although that has not run out yet.
    EXPECT_EQ(ui::findAll<FeedbackText>().size(), 1);
    // Still plain to read well into its life, on a card or a dark plan.
    advance(300ms);
    const auto* shown = qoApp().findOpen<FeedbackText>();
    EXPECT_GT(shown->alpha(), 0.75);
    EXPECT_GE(ui::contrast(shown->textColor(), Theme::card), 4.5);
    EXPECT_EQ(shown->textColor(), QColor(0xCC, 0xCC, 0xCC));
    // 300 and 190 ms make 490, the label's last moments; the next 10 complete its 500.
    advance(190ms);
    EXPECT_EQ(label(), "Aperto");
    advance(10ms);
    EXPECT_EQ(label(), "");
}

TEST_F(TapControls, LengthOfThePressDecides)
{
    show({{.id = 24}});
    server.ignore("qodv-state");
    // Up to about 700 ms a press is a tap, from about 950 ms on it opens the detail view, and in
    // between it does nothing. The cases stand close to both borders.
    const struct {
        Milliseconds held;
        bool sends, opens;
    } cases[] = {{690ms, true, false}, {730ms, false, false}, {920ms, false, false},
                 {10ms, true, false},  {970ms, false, true},  {3000ms, false, true}};
    for (const auto& c : cases) {
        ui::hold(middle, c.held);
        // Looks for the one command and lets other messages pass. As the device never leaves its
        // state, every tap asks for 1.
        EXPECT_EQ(sent().contains(S(24, 0, 1)), c.sends) << c.held.count();
        EXPECT_EQ(icon(24)->isEsploso(), c.opens) << c.held.count();
        EXPECT_FALSE(qoApp().stopGesture);
        finishAnimations();
        // Puts the icon back on the map for the next case, also where nothing had opened.
        icon(24)->closeEsploso();
        finishAnimations();
    }
}

TEST_F(TapControls, HeldIconLeavesAt1100AndThenTakesEveryPressAsATap)
{
    show({{.id = 24}});
    ui::press(middle);
    advance(1099ms);
    EXPECT_FALSE(icon(24)->isEsploso());
    // At 1100 ms the icon leaves by itself, with the button still down.
    advance(1ms);
    EXPECT_TRUE(icon(24)->isEsploso());
    advance(400ms);
    ui::release(middleOf(24));
    // The press was used up by opening the view, so its release is no tap.
    EXPECT_FALSE(sent().contains(S(24, 0, 1)));

    // In the detail view there is no long press left to wait for, and even 2000 ms count as a tap.
    ui::hold(middleOf(24), 2000ms);
    EXPECT_THAT(sent(), ElementsAre(S(24, 0, 1)));
}

TEST_F(TapControls, AbandonedPressSendsNothingAndFreesTheMap)
{
    show({{.id = 24}});
    ui::press(middle);
    // While an icon is pressed the map must not take the same movement as a pan. Each way out of
    // the press has to clear this flag, or the map would stay stuck.
    EXPECT_TRUE(qoApp().stopGesture);
    ui::release(middle + QPointF(90, 0));
    EXPECT_FALSE(qoApp().stopGesture);

    ui::press(middle);
    // Takes the icon away in the middle of the press. The time that follows would bring out a long
    // press timer left running.
    redrawMap();
    EXPECT_FALSE(qoApp().stopGesture);
    advance(2000ms);
    ui::release();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(icon(24)->isEsploso());
}

TEST_F(TapControls, PanningTheMapByAnIconDoesNotOperateIt)
{
    show({{.id = 24}});
    // Zooms in first, so that the map has room to move.
    ui::wheel(middle, 5);
    finishAnimations();
    const QPointF before = middleOf(24);
    ui::drag(before, before + QPointF(60, 0));
    // Half of the 60 pixels is enough here; what counts is that the map moved and the icon did not
    // take the press.
    EXPECT_GT(middleOf(24).x(), before.x() + 30);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(TapControls, PushButtonFlashes)
{
    // With minimum and maximum both 1 there is nothing to toggle to, so every tap sends 1.
    show({{.id = 35, .icon = "ico2010", .min = 1, .max = 1},
          {.id = 36, .icon = "ico20000", .min = 1, .max = 1}});
    server.ignore("qodv-state");
    ui::tap(middleOf(36));
    ui::tap(middle);
    EXPECT_THAT(sent(), ElementsAre(S(36, 0, 1), S(35, 0, 1)));
    // No state arrives from the server, so the way back to Off after 200 ms is the control's own
    // doing.
    advance(199ms);
    EXPECT_EQ(icon(35)->currentLabel(), "On");
    advance(1ms);
    EXPECT_EQ(icon(35)->currentLabel(), "Off");
}

TEST_F(TapControls, TextDeviceTogglesSendsItsMaximumOrOffersItsPresets)
{
    show({{.id = 1, .icon = "ico30001", .type = "qodText", .value = "1"},
          {.id = 2, .type = "qodText", .max = 100, .value = "100"},
          {.id = 3, .icon = "ico30000", .type = "qodText", .max = 2, .presets = threePresets}});
    ui::tap(middleOf(1));
    // No long press with an icon that is no text label.
    ui::hold(middleOf(2), 2000ms);
    ui::tap(middleOf(3));
    finishAnimations();
    // The first tap has opened the presets; this one falls on the opened icon and must send
    // nothing.
    ui::tap(middleOf(3));
    // Device 1 stands at 1 and toggles to 0. Device 2 already has its maximum of 100 and sends it
    // again, with a 1 as second value.
    EXPECT_THAT(sent(), ElementsAre(S(1, 0, 0), S(2, 1, 100)));
    ASSERT_TRUE(icon(3)->isEsploso());
    const DetailOptions options = icon(3)->esploso()->options;
    EXPECT_EQ(std::tuple(options.prNumOfRow, options.prNumOfCol, options.presetOnly, options.readOnly),
              std::tuple(5, 3, true, false));
}

TEST_F(TapControls, ATapDuringAnotherIconsFlightOpensNoSecondView)
{
    Doc::Device chooser{.id = 1, .icon = "ico30001", .type = "qodText", .max = 2, .presets = threePresets};
    Doc::Device other = chooser;
    other.id = 3;
    show({chooser, {.id = 2}, other});
    ui::tap(middleOf(1));
    // Comes while the first icon is still on its way, before its view is open.
    ui::tap(middleOf(3));
    finishAnimations();
    EXPECT_TRUE(icon(1)->isEsploso());
    EXPECT_FALSE(icon(3)->isEsploso());
}

TEST_F(TapControls, LockedDevicesOnlyShowTheirPresets)
{
    show({{.id = 1, .max = 2, .locked = true, .presets = threePresets},
          {.id = 2, .icon = "ico1010", .type = "qodAnalogSlider", .max = 100, .locked = true}});
    for (const int id : {1, 2}) {
        // Three gestures that would operate an unlocked device. They end in a view of the presets
        // in a single column that cannot be changed, and the check after the loop covers the
        // commands of both devices.
        ui::tap(middleOf(id));
        ui::drag(middleOf(id), middleOf(id) - QPointF(0, 80));
        ui::hold(middleOf(id), 1500ms);
        ASSERT_TRUE(icon(id)->isEsploso());
        const DetailOptions options = icon(id)->esploso()->options;
        EXPECT_EQ(std::tuple(options.prNumOfRow, options.prNumOfCol, options.presetOnly, options.readOnly),
                  std::tuple(5, 1, true, true));
        icon(id)->closeEsploso();
        finishAnimations();
    }
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(TapControls, SceneRunsFromItsNameExceptInTheDetailView)
{
    show({{.id = 9, .label = "Buonanotte", .icon = "ico10000", .type = "qodScene"}});
    server.ignore("qodv-state");
    // The name stands outside the icon's origin. The point is taken in local coordinates on each
    // call, so it still meets the name when the detail view has enlarged the icon.
    const auto tapName = [] { ui::tap(icon(9)->localToGlobal({-5, 50})); };
    tapName();
    EXPECT_THAT(sent(), ElementsAre(S(9, 0, 1)));
    openDetail(9);
    tapName();
    EXPECT_FALSE(sent().contains(S(9, 0, 1)));
    icon(9)->closeEsploso();
    finishAnimations();
    tapName();
    EXPECT_TRUE(sent().contains(S(9, 0, 1)));
}

TEST_F(TapControls, ShutterStartsStopsAndRepeatsItsLastDirection)
{
    show({{.id = 31, .icon = "ico3000", .type = "qodAnalogButtons", .max = 2}});
    const ArrowButton* up = button(icon(31), Direction::Up);
    const ArrowButton* down = button(icon(31), Direction::Down);
    const auto tapAt = [this](QPointF point) {
        ui::tap(point);
        return sent();
    };
    // No direction has been used yet, so the middle can only send a stop.
    EXPECT_THAT(tapAt(middle), ElementsAre(S(31, 1, 0)));
    EXPECT_THAT(tapAt(ui::centreOf(up)), ElementsAre(S(31, 1, 1)));
    EXPECT_TRUE(up->isLit());
    // While the shutter goes up, Down does not reverse it but stops it.
    EXPECT_THAT(tapAt(ui::centreOf(down)), ElementsAre(S(31, 1, 0)));
    EXPECT_FALSE(up->isLit());
    // The direction kept is that of the button pressed last, even though that press only stopped
    // the shutter: 2 is Down.
    EXPECT_THAT(tapAt(middle), ElementsAre(S(31, 1, 2)));
    EXPECT_TRUE(down->isLit());
}

TEST_F(TapControls, ShutterButtonsTakeAFingerAnywhereOnTheirTouchTarget)
{
    show({{.id = 31, .icon = "ico3000", .type = "qodAnalogButtons", .max = 2}});
    // Down is the left button and Up the right one. Each reaches 20 pixels outwards but is tried
    // only 18 pixels towards its neighbour.
    const struct {
        Direction direction;
        QPointF offset;
    } cases[] = {{Direction::Down, {-20, 0}}, {Direction::Down, {18, 0}}, {Direction::Down, {0, 20}},
                 {Direction::Up, {20, 0}},    {Direction::Up, {-18, 0}},  {Direction::Up, {0, -20}}};
    for (const auto& c : cases) {
        const QPointF point = ui::centreOf(button(icon(31), c.direction)) + c.offset;
        ui::tap(point);
        EXPECT_THAT(sent(), ElementsAre(S(31, 1, static_cast<int>(c.direction)))) << point.x() << point.y();
        // The second tap stops the shutter, so the next case starts from rest.
        ui::tap(point);
        EXPECT_THAT(sent(), ElementsAre(S(31, 1, 0)));
    }
}

TEST_F(TapControls, PresetWheelKeepsItsLabelClearOfItsButtons)
{
    show({{.id = 33,
           .icon = "ico21000",
           .type = "qodAnalogNumber",
           .max = 2,
           .presets = {{"0", "Ventilazione"}, {"1", "Estate"}, {"2", "Inverno"}}}});
    const TextField* current = ui::findText("Ventilazione", icon(33));
    ASSERT_NE(current, nullptr);
    // The field's box can be wider than the words in it, so the text's extent is measured from the
    // centre of the box. Only the horizontal extent matters, hence the height of 1.
    const qreal middle = current->localToGlobal({current->boxSize().width() / 2, 0}).x();
    const QRectF text(middle - current->textWidth() / 2, 0, current->textWidth(), 1);
    for (const Direction direction : {Direction::Down, Direction::Up}) {
        const ArrowButton* arrow = button(icon(33), direction);
        const QRectF disc(arrow->localToGlobal(arrow->bounds().topLeft()), arrow->bounds().size());
        // Clear means wholly to the left or wholly to the right of the button.
        EXPECT_TRUE(text.right() < disc.left() || text.left() > disc.right());
    }
}

TEST_F(TapControls, NumberSendsTheRawSumAndShowsItClean)
{
    show({{.id = 32, .icon = "ico20000", .type = "qodAnalogNumber", .max = 10, .step = 0.1, .value = "0.2"}});
    ui::tap(button(icon(32), Direction::Up));
    // The sum of 0.2 and 0.1 in doubles goes out unrounded; only the label is tidied.
    EXPECT_THAT(sent(), ElementsAre(S(32, 1, "0.30000000000000004")));
    EXPECT_EQ(label(), "0.3");
    // 0.05 less a step of 0.1 would be below zero, so 0 is sent.
    server.setState(32, 1, 0.05);
    ui::tap(button(icon(32), Direction::Down));
    EXPECT_THAT(sent(), ElementsAre(S(32, 1, 0)));
}

TEST_F(TapControls, ANumberTappedBetweenItsButtonsFirstRepeatsItsValueOrNothing)
{
    show({{.id = 33, .icon = "ico20000", .type = "qodAnalogNumber", .min = 5, .max = 30, .value = "Guasto"}});
    // The text is no number, and no button has been pressed yet, so there is nothing to repeat.
    ui::tap(middle);
    EXPECT_THAT(sent(), IsEmpty());
    server.setState(33, 1, 21);
    ui::tap(middle);
    EXPECT_THAT(sent(), ElementsAre(S(33, 1, 21)));
    ui::tap(button(icon(33), Direction::Up));
    server.setState(33, 1, "Guasto");
    ui::tap(middle);
    EXPECT_THAT(sent(), ElementsAre(S(33, 1, 22), S(33, 1, 1)));
}

TEST_F(TapControls, ScheduleRowsAreWordedByTheController)
{
    show({{.id = 1},
          {.id = 2, .type = "qodAnalogSlider", .max = 100, .presets = {{"50", "Mezzo"}}},
          {.id = 3,
           .type = "qodAnalogNumber",
           .max = 30,
           .step = 0.3,
           .uom = "°C",
           .presets = {{"1.8", "Gelo"}}},
          {.id = 4, .type = "qodAnalogRGB", .max = 255},
          {.id = 5, .type = "qodMediaCat"},
          {.id = 6, .type = "qodPopup", .max = 5}});
    // Decimals are cut after the third and not rounded: 21.56789 gives 21.567. Tiny errors must
    // not show, though: 3 * 0.3 is 0.8999999999999999 and reads 0.9, and 6 * 0.3 is
    // 1.7999999999999998 and still finds the preset 1.8. A unit in the state is used as it is;
    // without one the device's own follows. The lamp reads off at 0 whatever its colour text says.
    const struct {
        int id;
        QoDvState state;
        const char* text;
    } cases[] = {{1, {.stateValue = 1}, "ON"},
                 {1, {.stateValue = 0}, "OFF"},
                 {2, {.stateValue = 50}, "Mezzo"},
                 {2, {.stateValue = 21.5, .uom = "%"}, "21.5 %"},
                 {3, {.stateValue = 21.56789}, "21.567 °C"},
                 {3, {.stateValue = 3 * 0.3}, "0.9 °C"},
                 {3, {.stateValue = 6 * 0.3}, "Gelo"},
                 {4, {.stateValue = 0, .stateValueStr = "1;2;3"}, "off"},
                 {4, {.stateValue = 1, .stateValueStr = "1;2;3"}, "1;2;3"},
                 {5, {.stateValueStr = "/v/film.mp4"}, "film.mp4"},
                 {6, {.stateValue = 2, .uom = "jpg:http://me:pw@cam/s"}, "2 jpg:http://cam/s"}};
    for (const auto& c : cases)
        EXPECT_EQ(icon(c.id)->getValueForScheduleElement(c.state), QString(c.text));
}

} // namespace
