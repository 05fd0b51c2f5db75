/*
 * Checks the draft of an action while it is edited: how newAction fills it from a device, how
 * takeCommand merges a command into its state, and how setTime treats the date. The helpers supply
 * device 24 and a draft with one date and one state.
 */
#include "Info/ScheduleDraft.h"

#include "Info/QoSettings.h"
#include "support/Testing.h"

namespace {

QoDvConfig device24()
{
    QoDvConfig device;
    device.idDv = 24;
    // Differs from zero, so a test can tell this minimum from an unset value when it stands in for
    // a missing one.
    device.minValue = 10;
    return device;
}

ScheduleDraft draftOn(const QoScheduleDate& date, const QoDvState& state = {})
{
    return ScheduleDraft({.scheduleDates = {date}, .qoDvStates = {state}});
}

} // namespace

TEST(ScheduleDraft, ANewActionFollowsTheServersClockAndAlwaysHasADeviceAndAValue)
{
    Clock::hold({2024, 4, 1, 0, 0});
    qoSettings().curDate = {2024, 3, 31, 23, 59, 40};
    QoDvConfig device = device24();
    // NaN cannot be sent as a value, so the new action takes the device's minimum of 10, and the
    // text Eco gives way to "10".
    device.qoDvState->stateValue = Numbers::NaN;
    device.qoDvState->stateValueStr = "Eco";

    const ScheduleDraft draft(ScheduleDraft::newAction(device, 1));
    EXPECT_EQ(draft.time(), CivilDateTime(2024, 4, 1, 0, 1));
    EXPECT_EQ(draft.state().idDv, 24);
    EXPECT_EQ(draft.state().stateValue, 10);
    EXPECT_EQ(draft.state().stateValueStr, "10");
    EXPECT_EQ(presetCommand(device, {"Eco", "Eco"}).idDv, 24);

    // For a video state of this device type the text is kept, even though the number is still NaN.
    device.dvType = "qodMediaCat";
    device.qoDvState->stateType = QoDvState::stateTypeVideo;
    const QoDvState film = ScheduleDraft::newAction(device, 0).qoDvStates.front();
    EXPECT_EQ(film.stateType, QoDvState::stateTypeVideo);
    EXPECT_EQ(film.stateValueStr, "Eco");
}

TEST(ScheduleDraft, ACommandChangesTheTypeOnlyWhereTheOldOneCannotCarryIt)
{
    // Type 50 gives way to command 0 and turns into 1 for command 2, but stays 50 for command 20.
    // Types 0 and 1 yield to 20, and 20 stays when the command is 0.
    const struct {
        double action, command, result;
    } cases[] = {{0, 20, 20}, {1, 20, 20}, {50, 0, 0},  {50, 2, 1},
                 {1, 0, 1},   {0, 2, 0},   {20, 0, 20}, {50, 20, 50}};
    for (const auto& row : cases) {
        ScheduleDraft draft =
            draftOn({}, {.stateType = row.action, .timeFleeting = 3, .speed = 4, .endValue = 5});
        draft.takeCommand(device24(), {.stateType = row.command, .stateValue = 1});
        EXPECT_EQ(draft.state().stateType, row.result) << row.action << " after " << row.command;
        // Timing, speed and end value belonged to the old command and must not leak into the new
        // one.
        for (const double field : {draft.state().timeFleeting, draft.state().speed, draft.state().endValue})
            EXPECT_EQ(field, noCareVal);
    }
}

TEST(ScheduleDraft, PassingMidnightMovesOnlyAOneShotToTheNextDay)
{
    const CivilDateTime late(2024, 3, 4, 23, 59);
    const std::pair<QoScheduleDate, int> cases[] = {{{.scheduledDate = late}, 5},
                                                    {{.isWeekly = true, .scheduledDate = late}, 4},
                                                    {{.isMonthly = true, .scheduledDate = late}, 4},
                                                    {{.isYearly = true, .scheduledDate = late}, 4}};
    for (const auto& [date, day] : cases) {
        ScheduleDraft draft = draftOn(date);
        // One minute past 23:59 on 4 March is midnight on the 5th. A one-shot moves to that day; a
        // repeat takes the new time but keeps day 4, because its date states the rule by which it
        // recurs.
        draft.setTime(late.plusMinutes(1));
        EXPECT_EQ(draft.time(), CivilDateTime(2024, 3, day));
        // A repeat comes round again, so the warning applies to the one-shot alone.
        EXPECT_EQ(draft.neverRuns(), !date.repeats());
    }
}
