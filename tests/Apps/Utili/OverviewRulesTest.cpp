/*
 * Tests the rules behind the schedule overview without any screen. A ScheduleCycle is told which
 * devices were asked, takes their lists as they arrive and yields rows; a ScheduleFilter then
 * narrows, groups and orders those rows for a given time. The fixture puts devices 24 and 25 into
 * the shared settings, and rows depend on these, since an action of an unconfigured device gets
 * none. The expected texts rely on the test clock, which stands at 09:07 on Tuesday 5 March 2024.
 */
#include "Apps/Utili/ScheduleCycle.h"
#include "Apps/Utili/ScheduleFilter.h"
#include "Info/QoSettings.h"
#include "support/Testing.h"

using testing::IsEmpty;

namespace {

QoSchedule action(const QString& label, QoScheduleDate date, bool everyDay = false, double device = 24)
{
    return {.scheduleLabel = label,
            .isAllDays = everyDay,
            .scheduleDates = {date},
            .qoDvStates = {{.idDv = device}}};
}

// An id of 0 stands for a list that does not name its device, which then has to be found through
// the actions.
QoScheduleConfig listOf(double id, const std::vector<QoSchedule>& actions = {}, bool locked = false)
{
    QoScheduleConfig list{.idScheduleList = id, .isLocked = locked};
    for (const QoSchedule& each : actions)
        list.qoSchedules.append(each);
    return list;
}

class OverviewRules : public testing::Test {
protected:
    OverviewRules()
    {
        // Each device gets a zone with the same id as its own. Device 26 is left out and so counts
        // as unknown.
        for (const auto& [id, zone] : {std::pair(24, "casa"), std::pair(25, "Orto")}) {
            auto config = std::make_shared<QoDvConfig>();
            config->dvGeoZone.idGeoZone = id;
            qoSettings().dvConfigList.set(id, {config});
            qoSettings().geoZones.set(id, {.geoLabel = zone});
        }
    }
    const QoSchedule daily = action("daily", {}, true);
};

} // namespace

TEST_F(OverviewRules, ACycleCountsEachDeviceOnceAndKeepsItsLatestList)
{
    ScheduleCycle cycle({24, 25, 26});
    // An empty list without a name cannot be tied to a device.
    cycle.take(listOf(0));
    cycle.take(listOf(24, {daily, daily}));
    const QoScheduleGrid early = cycle.rows().front();
    // This nameless list holds an action of 24 and so replaces the list with two. The row taken
    // from the older list is no longer current, and 24 is not counted a second time.
    cycle.take(listOf(0, {daily}));
    cycle.take(listOf(99, {daily}));
    EXPECT_FALSE(cycle.isComplete());
    // Nothing is offered for switching before the cycle is complete, or a switch of all lists
    // would miss some.
    EXPECT_THAT(cycle.switchedLists(false), IsEmpty());
    EXPECT_FALSE(cycle.isCurrent(early));

    cycle.take(listOf(26, {action("of an unknown device", {}, true, 26)}, true));
    ASSERT_TRUE(cycle.isComplete());
    // Just the one action of the latest list for 24 is left: 99 was not asked for and 26 has no
    // configuration.
    EXPECT_EQ(cycle.rows().size(), 1);
    const auto switched = cycle.switchedLists(false);
    // The locked list of 26 is left out, and the nameless one now carries the id 24. Once it is
    // taken back switched off, all count as disabled in spite of the locked list.
    ASSERT_EQ(switched.size(), 1);
    EXPECT_EQ(switched[0].idScheduleList, 24);

    EXPECT_FALSE(cycle.allScheduleDisabled());
    cycle.take(switched[0]);
    EXPECT_TRUE(cycle.allScheduleDisabled());
}

TEST_F(OverviewRules, ANamelessListIsKnownByAnyOfItsActions)
{
    ScheduleCycle cycle({24});
    cycle.take(listOf(0, {action("of no device", {}, true, 0), daily}));
    EXPECT_EQ(cycle.rows().size(), 1);
    const auto switched = cycle.switchedLists(false);
    ASSERT_EQ(switched.size(), 1);
    EXPECT_EQ(switched[0].idScheduleList, 24);
    // The action of no device gets no row but stays in the list, so writing the list back does not
    // lose it.
    EXPECT_TRUE(switched[0].qoSchedules.find(0));
}

TEST_F(OverviewRules, AnUnreadableDateComesLastAndIsNeverPast)
{
    // The date is midnight today, which is already past. If isValid were ignored, the action would
    // sort first and count as over.
    const QoScheduleDate unreadable{.scheduledDate = Clock::now().startOfDay(), .isValid = false};
    const QoScheduleDate evening{.scheduledDate = {2024, 3, 5, 22, 0}};
    ScheduleCycle cycle({24});
    cycle.take(listOf(24, {action("?", unreadable), action("once", evening),
                           action("daily?", unreadable, true), action("daily", evening, true)}));
    const auto labels = [&](const ScheduleFilter& filter) {
        QStringList listed;
        for (const QoScheduleGrid& row : filter.filter(cycle.rows(), Clock::now()))
            listed << row.schedule().scheduleLabel;
        return listed.join(' ');
    };
    EXPECT_EQ(labels({.byDate = true, .kind = ScheduleFilter::Kind::OneShot}), "once ?");
    // Index 2 is Tuesday, as the week starts at 0 with Sunday. Actions for every day come before
    // single ones, so the unreadable daily one stands ahead of "once". The single action without a
    // readable date falls on no weekday and is dropped.
    EXPECT_EQ(labels({.byDate = true, .weekdays = {false, false, true}}), "daily daily? once");
}

TEST_F(OverviewRules, FiltersAndOrders)
{
    ScheduleCycle cycle({24, 25});
    cycle.take(listOf(24, {action("monthly", {.isMonthly = true, .scheduledDate = {2024, 1, 7, 5, 0}}),
                           action("last year", {.scheduledDate = {2023, 3, 6, 23, 0}}),
                           action("thursdays", {.isWeekly = true, .scheduledDate = {2024, 3, 7, 6, 0}}),
                           action("late", {.scheduledDate = {2020, 1, 1, 9, 8}}, true),
                           action("now", {.scheduledDate = {2024, 3, 5, 9, 7}}, true)}));
    cycle.take(listOf(25, {action("once", {.scheduledDate = {2024, 3, 5, 10, 0}}, false, 25)}));

    using Kind = ScheduleFilter::Kind;
    constexpr Weekdays tuesdayAndThursday{false, false, true, false, true};
    const std::vector<std::pair<ScheduleFilter, QString>> cases{
        {{}, "Orto: once casa: monthly last year thursdays late now"},
        {{.kind = Kind::Weekly}, "casa: thursdays"},
        {{.weekdays = tuesdayAndThursday}, "casa: thursdays late now"},
        {{.byDate = true, .kind = Kind::OneShot}, "Singola azione: last year once"},
        {{.byDate = true, .kind = Kind::EveryDay}, "tutti i giorni: now late"},
        {{.byDate = true, .kind = Kind::Weekly}, "Giovedì 7 Marzo: thursdays"},
        {{.byDate = true, .weekdays = tuesdayAndThursday},
         "Oggi: late once Giovedì 7 Marzo: now late thursdays monthly"},
        {{.byDate = true, .weekdays = {false, true, false, true}},
         "Mercoledì 6 Marzo: now late Lunedì 11 Marzo: now late"},
    };
    for (const auto& [filter, expected] : cases) {
        QStringList listed;
        for (const QoScheduleGrid& row : filter.filter(cycle.rows(), Clock::now())) {
            // The group's heading is written once, before its first row; by date, zone holds the
            // day instead of a place.
            if (!listed.contains(row.zone + ':'))
                listed << row.zone + ':';
            listed << row.schedule().scheduleLabel;
        }
        EXPECT_EQ(listed.join(' '), expected);
    }
}
