/*
 * Checks on which days an action takes place, which kind it counts as, and what survives when it
 * or its state is copied. The kind follows from the dates and the isAllDays flag, and the flag
 * outranks the dates.
 */
#include "Info/QoSchedule.h"

#include "support/Testing.h"

TEST(QoSchedule, OccursOnlyOnItsOwnDays)
{
    const CivilDateTime friday(2024, 3, 15);
    // The hour plays no part in a one-shot, but the year does. Monthly compares the day number,
    // yearly the day and month, and weekly the weekday: 1 March 2024 is also a Friday, while 15
    // February shares the number 15 but is a Thursday.
    for (const auto& [date, occurs] : std::initializer_list<std::pair<QoScheduleDate, bool>>{
             {{.scheduledDate = {2024, 3, 15, 23, 50}}, true},
             {{.scheduledDate = {2015, 3, 15}}, false},
             {{.scheduledDate = friday, .isValid = false}, false},
             {{.isMonthly = true, .scheduledDate = {2024, 1, 15}}, true},
             {{.isMonthly = true, .scheduledDate = {2024, 3, 16}}, false},
             {{.isYearly = true, .scheduledDate = {2015, 3, 15}}, true},
             {{.isYearly = true, .scheduledDate = {2024, 1, 15}}, false},
             {{.isWeekly = true, .scheduledDate = {2024, 3, 1}}, true},
             {{.isWeekly = true, .scheduledDate = {2024, 2, 15}}, false}})
        EXPECT_EQ(QoSchedule{.scheduleDates = {date}}.occursOn(friday), occurs)
            << testing::PrintToString(date.scheduledDate);
}

TEST(QoSchedule, TellsItsKind)
{
    const CivilDateTime sunday(2024, 3, 3);
    QoSchedule action;
    EXPECT_FALSE(action.isOneShot());

    action.scheduleDates = {{.scheduledDate = sunday}};
    EXPECT_TRUE(action.isOneShot());
    EXPECT_EQ(action.getTipo(), QoSchedule::Calendar);
    // Unlike occursOn, this check ignores the year of a one-shot date.
    EXPECT_TRUE(action.isValidOnDate({2015, 3, 3}));
    EXPECT_FALSE(action.isValidToday(0));

    // One weekly date is enough to make the action weekly, although the plain date is still first
    // in the list.
    action.scheduleDates.push_back({.isWeekly = true, .scheduledDate = sunday});
    EXPECT_EQ(action.getTipo(), QoSchedule::Weekly);
    EXPECT_FALSE(action.isValidOnDate(sunday));
    EXPECT_TRUE(action.isValidToday(0));
    EXPECT_FALSE(action.isValidToday(1));

    action.isAllDays = true;
    EXPECT_EQ(action.getTipo(), QoSchedule::EveryDay);
    EXPECT_FALSE(action.isWeekly() || action.isOneShot());
    EXPECT_TRUE(action.isValidToday(1) && action.occursOn({2030, 1, 1}));
}

TEST(QoSchedule, CopiesOfAStateLeaveMessagesWhereTheyAre)
{
    const QoSchedule source{.qoDvStates = {{.stateValue = 21, .messageState = 13, .messageString = "Fumo"}}};
    QoSchedule clone = source.clone();
    EXPECT_EQ(clone.qoDvStates[0].stateValue, 21);
    // The clone takes over the value but starts without the source's message state.
    EXPECT_EQ(clone.qoDvStates[0].messageState, 0);

    clone.qoDvStates[0].stateValue = 5;
    QoDvState target = source.qoDvStates[0];
    // The source still holds 21, so the clone's states are its own.
    EXPECT_EQ(target.stateValue, 21);
    // Copying onto an existing state overwrites the value and leaves the target's message in
    // place.
    clone.qoDvStates[0].copyTo(target);
    EXPECT_EQ(target.stateValue, 5);
    EXPECT_EQ(target.messageString, "Fumo");
}
