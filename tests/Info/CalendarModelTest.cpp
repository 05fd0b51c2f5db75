/*
 * Checks the calendar behind an action's dates: the grid of a month, the days marked in it and the
 * repeat mode. A test builds a model on a month, loads an action or selects days, then steps or
 * toggles and reads back the mode and marks. stepMonth and toggle return false when the model
 * refuses the change.
 */
#include "Info/CalendarModel.h"

#include "support/Testing.h"

using namespace testing;
using Mode = CalendarModel::Mode;

namespace {

// A Friday, so the Sundays of this month are 3, 10, 17, 24 and 31.
const CivilDateTime march(2024, 3, 1);

std::vector<int> marked(const CalendarModel& calendar)
{
    std::vector<int> days;
    for (int day = 1; day <= calendar.month().daysInMonth(); ++day) {
        if (calendar.isMarked(day))
            days.push_back(day);
    }
    return days;
}

CalendarModel loaded(const QoScheduleDate& date)
{
    CalendarModel calendar(march);
    calendar.load({.scheduleDates = {date}});
    return calendar;
}

} // namespace

TEST(CalendarModel, LaysMonthsOutFromSundayAndStepsOneAtATime)
{
    const CalendarModel august({2015, 8, 20});
    // 1 August 2015 is a Saturday, so cells 0 to 5 are blank and day n sits in cell n + 5, which
    // puts 31 in cell 36.
    EXPECT_EQ(august.dayAt(5), std::nullopt);
    EXPECT_EQ(august.dayAt(6), 1);
    EXPECT_EQ(august.dayAt(36), 31);
    EXPECT_EQ(august.dayAt(37), std::nullopt);

    CalendarModel calendar({2015, 1, 31});
    // The model keeps the first of the month, so stepping on from 31 January gives February and
    // does not roll over into March. February 2015 starts on a Sunday and fills cells 0 to 27.
    calendar.stepMonth(1);
    EXPECT_EQ(calendar.dayAt(27), 28);
    EXPECT_EQ(calendar.dayAt(28), std::nullopt);
    calendar.stepMonth(-1);
    calendar.stepMonth(-1);
    EXPECT_EQ(calendar.month(), CivilDateTime(2014, 12, 1));
}

TEST(CalendarModel, ALoadShowsTheMonthInWhichTheActionCanBeSeen)
{
    // The model stands on March 2024 before the load and moves when the action would not show
    // there. The weekly date of June 2020 is a Monday and marks the Mondays of March; the yearly 6
    // July 2015 moves the view to July 2015, while 6 March 2015 leaves it alone.
    const struct {
        QoScheduleDate date;
        Mode mode;
        CivilDateTime month;
        std::vector<int> days;
    } cases[] = {{{.scheduledDate = {2024, 3, 9}}, Mode::Day, march, {9}},
                 {{.scheduledDate = {2025, 3, 9}}, Mode::Day, {2025, 3, 1}, {9}},
                 {{.isWeekly = true, .scheduledDate = {2020, 6, 1}}, Mode::Week, march, {4, 11, 18, 25}},
                 {{.isMonthly = true, .scheduledDate = {2030, 1, 6}}, Mode::Month, march, {6}},
                 {{.isMonthly = true, .scheduledDate = {2023, 12, 6}}, Mode::Month, {2023, 12, 1}, {6}},
                 {{.isYearly = true, .scheduledDate = {2015, 3, 6}}, Mode::Year, march, {6}},
                 {{.isYearly = true, .scheduledDate = {2015, 7, 6}}, Mode::Year, {2015, 7, 1}, {6}}};
    for (const auto& row : cases) {
        const CalendarModel calendar = loaded(row.date);
        EXPECT_EQ(calendar.mode(), row.mode);
        EXPECT_EQ(calendar.month(), row.month);
        EXPECT_EQ(marked(calendar), row.days);
    }
}

TEST(CalendarModel, ADayCountsOnlyWhileItsMonthIsOnView)
{
    CalendarModel calendar = loaded({.scheduledDate = {2024, 3, 9}});
    ASSERT_TRUE(calendar.stepMonth(-1));
    EXPECT_EQ(calendar.month(), CivilDateTime(2024, 2, 1));
    EXPECT_FALSE(calendar.hasSelected());
    calendar.stepMonth(1);
    // The selection was hidden, not dropped, so coming back to March finds it again.
    EXPECT_EQ(calendar.mode(), Mode::Day);
}

TEST(CalendarModel, ARepeatExcludesTheOthersUntilItIsSwitchedOff)
{
    CalendarModel calendar(march);
    // With no day selected there is nothing to repeat.
    EXPECT_FALSE(calendar.toggle(Mode::Month));
    calendar.selectDay(15);
    for (const Mode repeat : {Mode::Month, Mode::Year, Mode::AllDays}) {
        ASSERT_TRUE(calendar.toggle(repeat));
        for (const Mode other : {Mode::Month, Mode::Year, Mode::AllDays})
            EXPECT_TRUE(other == repeat || !calendar.toggle(other));
        // A copy is stepped so that the original stays on March. Monthly and yearly repeats hold
        // the month still; a repeat on all days does not.
        EXPECT_EQ(CalendarModel(calendar).stepMonth(1), repeat == Mode::AllDays);
        EXPECT_EQ(calendar.mode(), repeat);

        ASSERT_TRUE(calendar.toggle(repeat));
        EXPECT_EQ(calendar.mode(), Mode::Day);
        EXPECT_THAT(marked(calendar), ElementsAre(15));
    }
}

TEST(CalendarModel, WeekdaysReplaceWhatWasChosenAndStayWeeklyEvenWhenAllSeven)
{
    CalendarModel calendar(march);
    calendar.load({.isAllDays = true, .scheduleDates = {{.isWeekly = true, .scheduledDate = march}}});
    // The first weekday clears both the all-days flag and the loaded Friday, which leaves the
    // Sundays.
    calendar.toggleWeekday(0);
    EXPECT_THAT(marked(calendar), ElementsAre(3, 10, 17, 24, 31));
    EXPECT_FALSE(calendar.toggle(Mode::AllDays));

    for (int weekday = 1; weekday < daysPerWeek; ++weekday)
        calendar.toggleWeekday(weekday);
    EXPECT_FALSE(calendar.isAllDays());
    EXPECT_THAT(calendar.scheduleDates(), SizeIs(7));

    // Nothing of the last action's weekdays may come back.
    calendar.load({.scheduleDates = {{.scheduledDate = march}}});
    // The first toggle replaces the loaded day with Monday and the second takes Monday away.
    calendar.toggleWeekday(1);
    calendar.toggleWeekday(1);
    EXPECT_FALSE(calendar.hasSelected());
}
