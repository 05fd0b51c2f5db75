/*
 * Turns and taps the knobs of favourites tiles with simulated touches and checks the levels they
 * show and the commands the test server gets. A test opens a folder of devices, makes a gesture
 * through the fixture's helpers and reads sent(), which also empties the list, so each reading
 * covers only what came after the last. Knob levels are percentages of the device's range, while
 * commands carry the device's own units. A QoKnobMirror may be open during a gesture, and target
 * points are then measured from its dial.
 */
#include "Apps/Preferiti/FavouritesTest.h"
#include "Apps/Preferiti/QoKnob.h"
#include "Apps/Preferiti/QoKnobMirror.h"
#include "Apps/Preferiti/controller/qodPrefAnalogRGB.h"
#include "Platform/Stage/SkinnedSlider.h"
#include "QoDevices/controls/util/FeedbackText.h"
#include "QoDevices/controls/util/rgbChooser.h"
#include "support/FakePlayback.h"

#include <QSignalSpy>
#include <QtMath>

using namespace testing;
using Doc::S;

namespace {

class FavouriteKnobTest : public FavouritesTest {
protected:
    static Doc::Device slider(int id, double min, double max, double step, const QString& value = "0")
    {
        return {.id = id,
                .icon = "ico1010",
                .type = "qodAnalogSlider",
                .min = min,
                .max = max,
                .step = step,
                .value = value};
    }
    static Doc::Device music(int id, double step, const QString& value)
    {
        Doc::Device device = slider(id, 0, 100, step, value);
        device.type = "qodAnalogMusic";
        device.uom = "campanello.mp3";
        return device;
    }

    static QoKnob* knob(int id) { return ui::find<QoKnob>(tile(id)); }
    /// Where the finger is for that value, well outside the knob.
    static QPointF around(const QoKnob* knob, double value)
    {
        // The dial sweeps 270 degrees, 2.7 for each percent, with y growing downwards: 0 is at
        // -225, lower left, 50 at -90, straight up, and 100 at 45, lower right. Values just above
        // 100 fall in the gap at the bottom.
        const qreal angle = qDegreesToRadians(-225 + value * 2.7);
        const auto* mirror = qoApp().findOpen<QoKnobMirror>();
        const KnobDial& dial = mirror ? mirror->dial() : *knob;
        return dial.localToGlobal({}) + 120 * QPointF(std::cos(angle), std::sin(angle));
    }
    static void turn(const QoKnob* knob, QPointF from, double value)
    {
        ui::press(from);
        // This move starts the gesture. The next target is worked out only afterwards, so around()
        // takes account of a mirror that has opened by then.
        ui::moveTo(from + QPointF(0, -40));
        ui::moveTo(around(knob, value));
    }
    /// The last command of a whole turn.
    QString turnTo(int id, double value)
    {
        turn(knob(id), ui::centreOf(knob(id)), value);
        ui::release();
        advance(600ms);
        const QStringList commands = sent();
        // With nothing sent the index is -1, for which value() returns an empty string. The test
        // of the locked knob relies on that.
        return commands.value(commands.size() - 1);
    }
};

TEST_F(FavouriteKnobTest, ATurnSendsEachStepAndThenTheFinalValue)
{
    openWith({slider(5, 10, 30, 1, "20")});
    EXPECT_EQ(knob(5)->value(), 50);
    EXPECT_EQ(knob(5)->knob->rotation(), -90);

    // 51 percent is 20.2, still 20 in steps of 1, so no command goes out yet. Below, 60 gives 22,
    // 61 gives 22.2 and no second command, and 75 gives 25.
    turn(knob(5), ui::centreOf(knob(5)), 51);
    EXPECT_FALSE(grid().scrollEnabled());
    for (const double value : {60, 61, 75})
        ui::moveTo(around(knob(5), value));
    // A late echo of an earlier step must not pull the knob back from under the finger.
    push(S(5, 2, 22));
    EXPECT_NEAR(knob(5)->value(), 75, 0.5);
    ui::release();
    EXPECT_THAT(sent(), ElementsAre(S(5, 2, 22), S(5, 2, 25), S(5, 1, 25)));
    EXPECT_TRUE(grid().scrollEnabled());
    advance(500ms);
    EXPECT_FALSE(app().findOpen<QoKnobMirror>());

    ui::tap(tile(5)->picture());
    EXPECT_THAT(sent(), ElementsAre(S(5, 0, 0)));
}

TEST_F(FavouriteKnobTest, ATapLeavesTheMirrorOpenForOneMoreGesture)
{
    openWith({slider(5, 10, 30, 1, "20")});
    ui::tap(knob(5));
    advance(2000ms);
    EXPECT_THAT(sent(), ElementsAre(S(5, 1, 20)));
    EXPECT_THAT(ui::shownTexts(ui::find<QoKnobMirror>()), ElementsAre("10", "30", "50%"));

    turn(knob(5), around(knob(5), 50), 75);
    ui::release();
    EXPECT_THAT(sent(), ElementsAre(S(5, 2, 25), S(5, 1, 25)));

    // Begun in the fade-out, and going on after the mirror has gone.
    advance(300ms);
    // The level is already 75 percent, so this turn sends nothing. Both commands below come from
    // the move to 25 percent: 10 + 0.25 * 20 = 15.
    turn(knob(5), ui::centreOf(knob(5)), 75);
    advance(300ms);
    EXPECT_FALSE(app().findOpen<QoKnobMirror>());
    ui::moveTo(around(knob(5), 25));
    ui::release();
    EXPECT_THAT(sent(), ElementsAre(S(5, 2, 15), S(5, 1, 15)));
}

TEST_F(FavouriteKnobTest, TheFinalValueIsAWholeNumberOfStepsWithinTheRange)
{
    openWith({slider(1, 0, 100, 5), slider(2, 0, 10, 4), slider(3, 0, 100, 0), slider(4, 7, 7, 1, "7"),
              music(5, 5, "0")});
    // 47 is 9.4 steps of 5 and becomes 45, while 48.5 is 9.7 steps and becomes 50. Music rounds
    // down, so there the same 48.5 gives 45.
    EXPECT_EQ(turnTo(1, 47), S(1, 1, 45));
    EXPECT_EQ(turnTo(1, 48.5), S(1, 1, 50));
    EXPECT_EQ(turnTo(5, 48.5), S(5, 1, 45));
    // Each half of the gap at the bottom belongs to the end beside it.
    EXPECT_EQ(turnTo(2, 112), S(2, 1, 10));
    // The middle of the gap is at about 116.7, so 112 belongs to the full end and 121 to the empty
    // one. Full gives the maximum of 10, though that is no multiple of 4.
    EXPECT_EQ(turnTo(2, 121), S(2, 1, 0));
    EXPECT_EQ(turnTo(3, 50), S(3, 1, 50));
    EXPECT_EQ(knob(4)->value(), 0);
    EXPECT_EQ(turnTo(4, 80), S(4, 1, 7));
}

TEST_F(FavouriteKnobTest, LinearMovements)
{
    struct Case {
        KnobMode mode;
        QList<QPointF> path;
        double value;
        int changes;
    };
    // The first 30 px or so do nothing. After that, 70 px from the press are worth 20 points along
    // the counted axis. Travel past an end is dropped: 35 px back from 250 take 10 off the full
    // 100 at once. COMBO counts one axis, the horizontal one on an exact diagonal, where the sum
    // of both would leave 50.
    const Case cases[] = {
        {KnobMode::VERTICAL, {{0, -20}, {0, -29}}, 50, 0},
        {KnobMode::VERTICAL, {{0, -31}, {200, -70}}, 70, 1},
        {KnobMode::VERTICAL, {{0, -31}, {0, -200}, {0, -250}, {0, -215}}, 90, 2},
        {KnobMode::HORIZONTAL, {{31, 0}, {70, 200}, {-35, 0}}, 40, 2},
        {KnobMode::COMBO, {{40, 40}, {70, 70}}, 70, 1},
        {KnobMode::COMBO, {{0, 40}, {10, 70}}, 30, 1},
        {KnobMode::COMBO, {{0, -40}, {0, -200}}, 100, 0},
    };
    start();
    for (const Case& example : cases) {
        auto* lone = app().open<QoKnob>(70.0);
        lone->setPos(512, 384);
        lone->mode = example.mode;
        lone->setValue(50);
        // Created after setValue(50), so it counts only the signals of the gesture.
        const QSignalSpy changes(lone, &QoKnob::changed);
        ui::press(lone->pos());
        for (const QPointF offset : example.path)
            ui::moveTo(lone->pos() + offset);
        ui::release();
        EXPECT_DOUBLE_EQ(lone->value(), example.value);
        EXPECT_EQ(changes.size(), example.changes) << example.value;
        lone->dispose();
        finishAnimations();
    }
}

TEST_F(FavouriteKnobTest, ATurnThatEndsOverAnotherTileDoesNotPressItsButton)
{
    openWith({slider(1, 0, 100, 1), {.id = 2, .icon = "ico3000", .type = "qodAnalogButtons", .max = 2}});
    turn(knob(1), ui::centreOf(knob(1)), 50);
    ui::release(tile(2)->localToGlobal({286, 180}));
    EXPECT_THAT(sent(), Each(ResultOf([](const QString& text) { return text.contains("id=\"1\""); }, true)));
}

TEST_F(FavouriteKnobTest, ATurnThatTheHouseNeverGotEndsOnItsLevelOnceTheLinkIsBack)
{
    openWith({slider(5, 0, 100, 1)});
    const QPointF from = ui::centreOf(knob(5));
    ui::press(from);
    ui::moveTo(from + QPointF(0, -40));
    server.hangUp();
    ui::moveTo(around(knob(5), 49));
    ui::release();
    EXPECT_THAT(sent(), IsEmpty());
    ASSERT_NEAR(knob(5)->value(), 49, 0.5);

    // The server got no command and still holds 0, so the states asked for after the reconnection
    // replace the 49 shown meanwhile.
    advance(3000ms);
    ASSERT_TRUE(server.waitFor("qosynch-ask"));
    EXPECT_EQ(knob(5)->value(), 0);
}

TEST_F(FavouriteKnobTest, ALockedKnobOnlyShows)
{
    // A state of 5 lies above the maximum of 1 and has to show as a full knob.
    Doc::Device gauge = slider(1, 0, 1, 1, "5");
    gauge.locked = true;
    openWith({gauge});
    EXPECT_EQ(knob(1)->value(), 100);
    ui::tap(tile(1)->picture());
    EXPECT_EQ(turnTo(1, 20), "");
    EXPECT_EQ(knob(1)->value(), 100);
}

TEST_F(FavouriteKnobTest, ATileDroppedInMidTurnLeavesNothingBehind)
{
    openWith({music(1, 1, "0")});
    push(S(1, 1, 40));
    turn(knob(1), ui::centreOf(knob(1)), 80);
    sent();
    // The tiles are replaced while the finger is down, so the old knob never sees an ordinary end
    // of its turn. The scrolling it held off and the sound begun by the rise to 40 must be settled
    // all the same.
    screen().drawPreferiti(screen().actualPreferiti());
    ui::moveTo({100, 100});
    ui::release();
    pumpEvents();
    EXPECT_TRUE(grid().scrollEnabled());
    EXPECT_FALSE(app().findOpen<QoKnobMirror>());
    EXPECT_THAT(FakePlayback::playing(), IsEmpty());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(FavouriteKnobTest, MusicSoundsFromARiseAndSendsAtEveryRelease)
{
    // Music rounds down, and 0.29 * 100 falls just short of 29 in floating point, so 29 is a level
    // that could slip to 28.
    openWith({music(1, 1, "29")});
    ui::tap(knob(1));
    ui::tap(QPointF(900, 700));
    advance(600ms);
    EXPECT_THAT(sent(), ElementsAre(S(1, 1, 29), S(1, 1, 29)));

    const QPointF top = ui::centreOf(knob(1)) - QPointF(0, 50);
    turn(knob(1), ui::centreOf(knob(1)), 50);
    ui::release(top);
    EXPECT_THAT(sent(), ElementsAre(S(1, 2, 50), S(1, 1, 50), S(1, 1, 50)));

    // An echo of the level just sent is silent. Below, 40 after 0 starts the sound, 60 only sets
    // its volume to 0.6, and 0 stops it.
    push(S(1, 1, 50));
    EXPECT_THAT(FakePlayback::played(), IsEmpty());
    for (const int level : {0, 40, 60})
        push(S(1, 1, level));
    EXPECT_THAT(FakePlayback::played(), ElementsAre("campanello.mp3"));
    EXPECT_DOUBLE_EQ(FakePlayback::playing().at(0)->volume(), 0.6);
    push(S(1, 1, 0));
    EXPECT_THAT(FakePlayback::playing(), IsEmpty());
}

TEST_F(FavouriteKnobTest, AColourLightShowsItsComponentsAndSendsWhatIsChosen)
{
    openWith({{.id = 9, .icon = "ico1020", .type = "qodAnalogRGB", .max = 255}});
    push(S(9, 20, "255;128"));
    QList<double> values;
    for (const QoKnob* dial : ui::findAll<QoKnob>())
        values.append(dial->value());
    EXPECT_THAT(values, ElementsAre(100, 50, 0));
    EXPECT_EQ(qoSettings().dvConfigList.find(9)->front()->qoDvState->stateValue, 0xFF8000);
    // 300 is capped at 255, so green cannot spill over into the byte for red.
    push(S(9, 20, "0;300;7"));
    EXPECT_EQ(qoSettings().dvConfigList.find(9)->front()->qoDvState->stateValue, 0x00FF07);

    // One component above 0 counts as on, so the picture sends off. With all at 0, or a lone "0",
    // it sends on.
    for (const char* state : {"10;0;0", "0;0;0", "0"}) {
        push(S(9, 20, state));
        ui::tap(tile(9)->picture());
    }
    EXPECT_THAT(sent(), ElementsAre(S(9, 0, 0), S(9, 0, 1), S(9, 0, 1)));

    push(S(9, 20, "0;128;0"));
    ui::tap(ui::find<QoKnob>());
    advance(200ms);
    EXPECT_THAT(sent(), IsEmpty());
    const QRectF red = ui::find<rgbChooser>()->sldColors[0]->stageBounds();
    ui::tap(QPointF(red.center().x(), red.top() + 2));
    EXPECT_THAT(sent(), ElementsAre(S(9, 20, "255;128;0")));
    EXPECT_EQ(qoApp().findOpen<FeedbackText>()->text(), "255;128;0");

    ui::tap(QPointF(40, 40));
    EXPECT_FALSE(ui::find<rgbChooser>());
}

} // namespace
