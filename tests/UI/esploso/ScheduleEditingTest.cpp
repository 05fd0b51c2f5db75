/*
 * Drives the schedule editor as a user would and compares the list it sends, text for text, with
 * the one expected. Most tests use edit to open a list of one action, change it with taps, and
 * call expectSaved, which also proves that nothing was sent before the confirmation. The expected
 * times rest on a clock that stands at 09:09 on Tuesday 5 March 2024, except in the summer time
 * test. While an action is edited the large icon shows and changes the action's future value, so
 * several tests also push a live state and check that the two stay apart.
 */
#include "DetailFixture.h"
#include "QoDevices/controls/ControlArt.h"
#include "QoDevices/controls/util/FeedbackText.h"
#include "QoDevices/controls/util/rgbChooser.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/esploso/QoCalendar.h"
#include "UI/esploso/Widgets.h"

#include <QScopeGuard>

#include <ctime>

using namespace testing;

namespace {

class ScheduleEditing : public DetailFixture {
protected:
    // Points on the large icon in the open view. iconPlus raises the value, whereas the plus used
    // elsewhere moves the time.
    static constexpr QPointF iconCentre{196, 156};
    static constexpr QPointF iconPlus{290, 156};

    void edit(const Doc::Action& action)
    {
        open(list({action}));
        tapRow(0);
    }
    // Reading the messages also empties them, so calls can follow one another within a test. The
    // first check fails if anything went out before CONFERMA.
    void expectSaved(const Doc::Action& action)
    {
        EXPECT_THAT(sent(), IsEmpty());
        tap("CONFERMA");
        EXPECT_THAT(sent(), ElementsAre(list({action})));
    }
};

} // namespace

TEST_F(ScheduleEditing, ANewActionIsSentOnlyWhenConfirmed)
{
    // The list arrives switched off, and the confirmation at the end switches it on, as the
    // selected caption shows.
    open(list({}, false));
    tap("AGGIUNGI AZIONE");
    EXPECT_THAT(rows(), ElementsAre("18.5 °C alle 09:09/solo oggi"));
    EXPECT_TRUE(ui::findText("futuro"));
    tap("Comfort");
    EXPECT_THAT(rows(), ElementsAre("Comfort alle 09:09/solo oggi"));

    const DisplayObject* confirm = ui::findText("CONFERMA")->displayParent();
    // A tap outside during an edit does not close the view but makes CONFERMA blink: nearly gone
    // after 450 ms, back at full strength after 600.
    ui::tap(emptySpot);
    advance(450ms);
    EXPECT_NEAR(confirm->alpha(), 0.1, 0.05);
    advance(150ms);
    EXPECT_EQ(confirm->alpha(), 1);
    // A second new action must not be started during an edit, so the list saved below still has
    // one.
    tap("AGGIUNGI AZIONE");

    expectSaved({.date = "2024;03;05", .time = "09;09", .state = Doc::S(24, 1, 21)});
    EXPECT_THAT(selected(), ElementsAre("PROGRAMMAZIONE ATTIVA"));
    // The action holds 21, but the device itself has not been told anything.
    EXPECT_EQ(icon()->shownValue(), 18.5);
}

TEST_F(ScheduleEditing, ANewActionShowsOnTopButIsSentLastAndCancellingDropsIt)
{
    open(list({daily("07;30")}));
    tap("AGGIUNGI AZIONE");
    tap("ANNULLA");
    EXPECT_THAT(sent(), ElementsAre(list({daily("07;30")})));

    tap("AGGIUNGI AZIONE");
    tap("TUTTI I GIORNI");
    // Tapping another row during an edit must not switch to it, or the confirmation would save the
    // wrong action.
    tapRow(1);
    tap("CONFERMA");
    EXPECT_THAT(rows(),
                ElementsAre("18.5 °C alle 09:09/tutti i giorni", "Comfort alle 07:30/tutti i giorni"));
    // The new action is row 0 on screen but last in the list, so row 1 is the 07:30 action, the
    // first one in the message. Deleting it leaves only the added one.
    tapRow(1);
    tap("ELIMINA");
    const Doc::Action added = daily("09;09", Doc::S(24, 1, 18.5));
    EXPECT_THAT(sent(), ElementsAre(list({daily("07;30"), added}), list({added})));
}

TEST_F(ScheduleEditing, CancellingRestoresTheRowAndSendsTheListAsItWas)
{
    edit(daily("07;30"));
    tap("Eco");
    tap(plus);
    EXPECT_THAT(rows(), ElementsAre("Eco alle 07:31/tutti i giorni"));
    tap("ANNULLA");
    EXPECT_THAT(rows(), ElementsAre("Comfort alle 07:30/tutti i giorni"));
    // Cancelling does send a message, and it must equal the received list.
    EXPECT_THAT(sent(), ElementsAre(list({daily("07;30")})));
}

TEST_F(ScheduleEditing, APastOneShotIsRefusedUntilItIsMadeWeekly)
{
    const QString comfort = Doc::S(24, 1, 21);
    edit({.date = "2024;03;05", .time = "09;09", .state = comfort});
    // Three steps from 09:09 give 09:06, which has already passed today, so a one-shot at that
    // time is refused with a warning.
    for (int step = 0; step < 3; ++step)
        tap(minus);
    tap("CONFERMA");
    EXPECT_TRUE(ui::findText(texts().war_schedule_88mph));
    tap("OK");

    tap("SETTIMANALE");
    // With no weekday chosen the pane refuses to close, and the day buttons are still there for
    // the next taps.
    tap("CONFERMA");
    tap("Lunedì");
    tap("Giovedì");
    tap("CONFERMA");
    EXPECT_THAT(rows(), ElementsAre("Comfort alle 09:06/di: Lun Gio"));
    // The fields start with Sunday, so Monday and Thursday are the second and fifth. The date is
    // the first chosen day of the present week, Monday the 4th, even though that is yesterday.
    expectSaved({.date = "2024;03;04", .time = "09;06", .weekly = "0;1;0;0;1;0;0", .state = comfort});

    tapRow(0);
    tap("SETTIMANALE");
    // The five missing days complete the week, and all seven are saved as an every-day action,
    // dated from Sunday the 3rd, instead of a weekly one.
    for (const char* day : {"Domenica", "Martedì", "Mercoledì", "Venerdì", "Sabato"})
        tap(day);
    tap("CONFERMA");
    EXPECT_THAT(selected(), ElementsAre("TUTTI I GIORNI", "Comfort"));
    expectSaved({.date = "2024;03;03", .time = "09;06", .everyDay = true, .state = comfort});
}

TEST_F(ScheduleEditing, TheCalendarGivesDatesAndLeavesTheTime)
{
    const QString comfort = Doc::S(24, 1, 21);
    server.setSections({{.color = 0x3E84CA}});
    edit({.time = "07;30", .weekly = "0;1;0;1;0;0;0", .state = comfort});
    tap("CALENDARIO");
    // Only the days and the options take the fixed section colour.
    const auto colourOf = [](const QString& caption) {
        return static_cast<const Button*>(ui::findText(caption)->displayParent())->color();
    };
    // If both colours were the same, the checks after this one could not tell which was used.
    ASSERT_NE(Theme::funcColor(), Theme::sectionColor(qoSettings().currentFuncZoneNum));
    EXPECT_EQ(colourOf("Ven"), Theme::funcColor());
    EXPECT_EQ(ui::find<QoCalendar>()->findChildren<QoSimpleButton*>().first()->color(), Theme::funcColor());
    for (const char* caption : {"15", "Ripetizione Mensile", "Deseleziona tutto"})
        EXPECT_EQ(colourOf(caption), Theme::sectionColor(qoSettings().currentFuncZoneNum)) << caption;
    // Adds Friday to Monday and Wednesday. The date stays on the 4th, since Monday is still the
    // first chosen day.
    tap("Ven");
    tap("CONFERMA");
    expectSaved({.date = "2024;03;04", .time = "07;30", .weekly = "0;1;0;1;0;1;0", .state = comfort});

    tapRow(0);
    tap("CALENDARIO");
    // Choosing a date drops the weekdays, and the repetition is then applied to that date.
    tap("15");
    tap("Ripetizione Mensile");
    EXPECT_THAT(selected(), IsSupersetOf({"15", "Ripetizione Mensile"}));
    tap("CONFERMA");
    EXPECT_THAT(rows(), ElementsAre("Comfort alle 07:30/tutti i 15 del mese"));
    expectSaved({.date = "2024;03;15", .time = "07;30", .monthly = true, .state = comfort});

    // The time panel must follow to the new day, or its next step would undo the choice.
    tapRow(0);
    tap("CALENDARIO");
    // A new date also drops the monthly repetition, so this saves a one-shot on the 20th.
    tap("20");
    tap("CONFERMA");
    tap(plus);
    expectSaved({.date = "2024;03;20", .time = "07;31", .state = comfort});

    tapRow(0);
    tap("CALENDARIO");
    tap("Deseleziona tutto");
    // Refused because nothing is chosen: the month title shows that the calendar is still open.
    tap("CONFERMA");
    ASSERT_TRUE(ui::findText("Marzo 2024"));
    tap("tutti i giorni");
    tap("CONFERMA");
    expectSaved(daily("07;31"));
}

TEST_F(ScheduleEditing, TheCalendarGreysWhatTheModeDoesNotOfferAndShowsNoPressOnBlankCellsOrDeselectAll)
{
    edit({.time = "07;30", .weekly = "0;1;0;1;0;0;0", .state = Doc::S(24, 1, 21)});
    tap("CALENDARIO");
    const QStringList options{"tutti i giorni", "Ripetizione Mensile", "Ripetizione Annuale",
                              "Deseleziona tutto"};
    // An option counts as grey when its button has lost all its saturation. The result keeps the
    // order of options, so the expected lists must too.
    const auto greyOptions = [&] {
        QStringList grey;
        for (const QString& option : options) {
            if (ui::findText(option)->displayParent()->colorTransform() == ColorTransform::saturation(0))
                grey.append(option);
        }
        return grey;
    };
    // Each step is a tap, and the options that are grey after it.
    const QList<std::pair<QString, QStringList>> steps{
        {{}, {"tutti i giorni", "Ripetizione Mensile", "Ripetizione Annuale"}},
        {"15", {}},
        {"Ripetizione Mensile", {"tutti i giorni", "Ripetizione Annuale"}},
        {"Deseleziona tutto", {"Deseleziona tutto"}},
        {"tutti i giorni", {"Ripetizione Mensile", "Ripetizione Annuale"}},
        {"Ripetizione Annuale", {"Ripetizione Mensile", "Ripetizione Annuale"}},
    };
    for (const auto& [step, grey] : steps) {
        if (!step.isEmpty())
            tap(step);
        EXPECT_EQ(greyOptions(), grey) << step.toStdString();
    }

    // March 2024 begins on a Friday: five blank days before it and six after.
    QList<const ChoiceButton*> blanks;
    // The grid has six rows of seven, and 5 + 31 + 6 makes 42. Hidden cells without a label are
    // left out of the count.
    for (const ChoiceButton* cell : ui::find<QoCalendar>()->findChildren<ChoiceButton*>()) {
        if (cell->label().isEmpty() && ui::isSeen(cell))
            blanks.append(cell);
    }
    ASSERT_EQ(blanks.size(), 11);
    const QList<const DisplayObject*> still{blanks.first(),
                                            ui::findText("Deseleziona tutto")->displayParent()};
    for (const DisplayObject* button : still) {
        const QPointF centre = ui::centreOf(button);
        // The colour is read at rest and again under the finger, so any pressed look would show as
        // a difference.
        const QColor resting = ui::pixelAt(centre.toPoint());
        ui::press(centre);
        EXPECT_EQ(ui::pixelAt(centre.toPoint()), resting);
        ui::release();
        settle();
    }
    // The press on the blank cell chose nothing, and the one on Deseleziona tutto did its work
    // although it showed no press.
    EXPECT_EQ(greyOptions(), QStringList{"Deseleziona tutto"});

    // Refused with nothing chosen: the days blink, and the blank cells stay still.
    ui::tapText("Ripetizione Mensile");
    advance(150ms);
    EXPECT_LT(ui::findText("15")->displayParent()->alpha(), 0.5);
    EXPECT_EQ(blanks.first()->alpha(), 1);
}

TEST_F(ScheduleEditing, HoldingAStepButtonRepeatsAndSlidingOffEndsIt)
{
    edit(daily("23;50"));
    // Twelve steps in one second take 23:50 past midnight to 00:02.
    ui::hold(plus, 1000ms);
    EXPECT_THAT(rows(), ElementsAre("Comfort alle 00:02/tutti i giorni"));

    tap("ORE");
    ui::press(minus);
    advance(200ms);
    // Two steps of an hour bring 00:02 back to 22:02. Had the release away from the button not
    // ended the repeat, settle would let it run on.
    ui::release(emptySpot);
    settle();
    expectSaved(daily("22;02"));
}

TEST_F(ScheduleEditing, TapsWaitForTheEditorToArrive)
{
    open(list({daily("07;30")}));
    ui::tapText("Comfort alle 07:30");
    // At this moment the editor is still on its way in. The three taps would otherwise close the
    // view or make it blink, raise the value, and delete the action.
    advance(350ms);
    for (const QPointF spot : {emptySpot, iconPlus, ui::centreOf(ui::findText("ELIMINA"))})
        ui::tap(spot);
    settle();
    EXPECT_TRUE(view()->editMode());
    EXPECT_FALSE(view()->isScheduleModified());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ScheduleEditing, ClosingWithAPaneOpenSendsNothingAndTheIconIsLiveAgain)
{
    edit(daily("07;30"));
    // The icon shows the action's 21 while it is edited, and goes back to the live 18.5 once the
    // view is closed.
    EXPECT_THAT(ui::shownTexts(icon()), Contains("21"));
    tap("CALENDARIO");
    // With a pane open the same tap closes the view at once, and the list is not sent.
    tap(emptySpot);
    EXPECT_FALSE(view());
    EXPECT_THAT(ui::shownTexts(icon()), Contains("18.5"));
    EXPECT_THAT(sent(), IsEmpty());
    open(list({}));
}

TEST_F(ScheduleEditing, AnHourThatSummerTimeSkipsIsKept)
{
    const QByteArray zone = qgetenv("TZ");
    // The guard puts the zone back however the test ends, so later tests are not affected. tzset
    // is needed after each change for the C library to take up the new value.
    const auto restore = qScopeGuard([&] {
        zone.isEmpty() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "Europe/Rome");
    tzset();
    Clock::hold({2024, 3, 31, 12, 0});

    // In Rome the clocks jump from 02:00 to 03:00 on this Sunday, so 02:30 does not exist. One
    // step forward and one back must still return to it, which fails if the time is passed through
    // a real local date.
    Doc::Action sunday{.date = "2024;03;31", .time = "02;30", .weekly = "1;0;0;0;0;0;0"};
    sunday.state = Doc::S(24, 1, 21);
    edit(sunday);
    tap(plus);
    tap(minus);
    expectSaved(sunday);
}

TEST_F(ScheduleEditing, EditingOneActionChangesNoOther)
{
    const QString slow = Doc::S(24, 1, "21.50").replace("<speed>-32768", "<speed>5");
    const QStringList states{slow,
                             Doc::S(24, 0, "-32768"),
                             Doc::S(24, 50, "A & <b>"),
                             Doc::S(24, 20, "1;2;3"),
                             Doc::S(24, 151, "/v/film.mp4"),
                             Doc::S(24, 1, "word")};
    // Covers dates and times without padding, every recurrence and a date and time that cannot be
    // read.
    QList<Doc::Action> actions{{.label = "sveglia", .description = "d", .date = "2031;4;31", .time = "7;5"},
                               {.date = "2024;03;05", .everyDay = true},
                               {.date = "2024;03;03", .weekly = "1;0;1;0;0;0;1"},
                               {.date = "2020;01;31", .monthly = true},
                               {.date = "2020;02;29", .yearly = true},
                               {.date = "boh", .time = "tardi"}};
    for (qsizetype shift = 0; shift < states.size(); ++shift) {
        // Shifting the states against the actions brings each of the six actions together with
        // each of the six states. The every-day action in row 1, for example, gets the slow state
        // when shift is 5.
        for (qsizetype row = 0; row < actions.size(); ++row)
            actions[row].state = states[(row + shift) % states.size()];
        open(list(actions));
        EXPECT_THAT(rows().filter("NaN"), IsEmpty());
        tapRow(static_cast<int>(shift));
        // Going back to the present state must send each field as it came, even one that could not
        // be read.
        tap("TORNA ALLO STATO ATTUALE");
        ASSERT_THAT(sent(), ElementsAre(list(actions)));

        // A new time or date leaves the value, and how it is reached, alone.
        QList<Doc::Action> edited = actions;
        edited[1].time = "12;01";
        tapRow(1);
        tap(plus);
        tap("CONFERMA");
        tap(emptySpot);
        // The confirmation sends the list once and closing the view sends it again. The view must
        // be closed before the next round opens another list.
        ASSERT_THAT(sent(), ElementsAre(list(edited), list(edited)));
    }
}

TEST_F(ScheduleEditing, TheStepButtonsChangeOnlyTheFutureValue)
{
    edit(daily("07;30"));
    // The first step takes Comfort's 21 to 21.5, so no preset is selected any more. No feedback
    // text may appear, as that belongs to a command to the device.
    ui::tap(iconPlus);
    EXPECT_FALSE(ui::find<FeedbackText>());
    EXPECT_THAT(ui::shownTexts(icon()), Contains("21.5"));
    EXPECT_THAT(selected(), ElementsAre("TUTTI I GIORNI"));
    // The live value now equals Comfort, which must not mark the preset while the action stands at
    // 21.5.
    server.setState(24, 1, 21);
    EXPECT_THAT(selected(), ElementsAre("TUTTI I GIORNI"));
    expectSaved(daily("07;30", Doc::S(24, 1, 21.5)));

    tapRow(0);
    tap("Eco");
    // Steps start from the preset just chosen: Eco is 10, so one step gives 10.5.
    tap(iconPlus);
    expectSaved(daily("07;30", Doc::S(24, 1, 10.5)));
}

TEST_F(ScheduleEditing, ATapTogglesTheFutureValueAndNotTheLiveOne)
{
    // The device must be replaced before edit, which opens the section with it.
    device = {.id = 24};
    edit(daily("07;30", Doc::S(24, 0, 1)));
    EXPECT_THAT(rows(), ElementsAre("ON alle 07:30/tutti i giorni"));
    ui::tap(iconCentre);
    EXPECT_FALSE(ui::find<FeedbackText>());
    expectSaved(daily("07;30", Doc::S(24, 0, 0)));

    tap(emptySpot);
    // Clears the list sent on closing, so that only the live command is left to compare.
    sent();
    ui::tap(icon()->localToGlobal(icon()->face().center()));
    // The device was still off, so the same tap now switches it on, unlike the edit, which turned
    // the action's 1 into 0.
    EXPECT_THAT(sent(), ElementsAre(Doc::S(24, 0, 1)));
}

TEST_F(ScheduleEditing, ASlideSetsTheFutureLevel)
{
    device = {
        .id = 24, .icon = "ico1010", .type = "qodAnalogSlider", .max = 100, .stateType = 1, .value = "50"};
    edit(daily("07;30", Doc::S(24, 50, "Eco")));
    ui::press(iconCentre);
    ui::moveTo(iconCentre - QPointF(0, 13));
    ui::moveTo(iconCentre - QPointF(0, 26));
    // A live state arriving in the middle of the drag must not disturb it. Moving 26 upwards
    // raises the level from 50 to 60, and the action changes from a preset name, type 50, to a
    // number, type 1.
    server.setState(24, 1, 5);
    ui::release();
    settle();
    expectSaved(daily("07;30", Doc::S(24, 1, 60)));
}

TEST_F(ScheduleEditing, TheGaugeShowsTheFutureLevelUntilTheEditEnds)
{
    device = {.id = 24,
              .icon = "ico1010",
              .type = "qodAnalogSlider",
              .max = 100,
              .value = "50",
              .presets = {{"20", "Notte"}}};
    edit(daily("07;30", Doc::S(24, 1, 80)));
    const auto* gauge = ui::find<LevelGauge>();
    // The fraction is the level over the maximum: 80 of 100 for the action, then 20 for the
    // preset.
    EXPECT_EQ(gauge->fraction(), 0.8);
    tap("Notte");
    EXPECT_EQ(gauge->fraction(), 0.2);
    server.setState(24, 1, 40);
    EXPECT_EQ(gauge->fraction(), 0.2);
    tap("ANNULLA");
    // The 40 that came in during the edit was kept aside, and shows as soon as the action is
    // dropped.
    EXPECT_EQ(gauge->fraction(), 0.4);
}

TEST_F(ScheduleEditing, AColourGoesIntoTheActionAsAColour)
{
    device = {
        .id = 24, .icon = "ico1020", .type = "qodAnalogRGB", .max = 255, .stateType = 20, .value = "0;0;0"};
    edit(daily("07;30", Doc::S(24, 0, 1)));
    tap(QPointF(125, 156));
    const auto* chooser = ui::find<rgbChooser>();
    ASSERT_TRUE(chooser);
    // The point is given in the picker's own coordinates and picks white. The action's type
    // changes with it, from 0 to the device's 20, because a colour cannot be stored as a plain
    // number.
    ui::tap(chooser->picker->localToGlobal({338, 300}));
    EXPECT_FALSE(ui::find<FeedbackText>());
    expectSaved(daily("07;30", Doc::S(24, 20, "255;255;255")));
}
