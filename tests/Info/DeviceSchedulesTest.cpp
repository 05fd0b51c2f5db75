/*
 * Checks which schedule lists the holder for device 24 accepts, and when it may send one back. A
 * list with id 0 names no device, so its actions must not point to another one.
 */
#include "Info/DeviceSchedules.h"

#include "support/Testing.h"

TEST(DeviceSchedules, TakesOnlyAListThatCanBeItsDevicesAndReturnsOnlyOneThatIs)
{
    const auto listOf = [](double id, std::initializer_list<double> actionDevices) {
        QoScheduleConfig list{.idScheduleList = id};
        for (const double idDv : actionDevices)
            list.qoSchedules.append({.qoDvStates = {{.idDv = idDv}}});
        return list;
    };
    const struct {
        QoScheduleConfig list;
        bool isDemo, taken, sendable;
    } cases[] = {{listOf(24, {24}), false, true, true},    {listOf(25, {24}), false, false, false},
                 {listOf(25, {25}), true, true, true},     {listOf(0, {}), false, true, false},
                 {listOf(0, {24, 0}), false, true, false}, {listOf(0, {24, 25}), false, false, false}};
    for (const auto& row : cases) {
        DeviceSchedules schedules(24);
        EXPECT_EQ(schedules.offer(row.list, row.isDemo), row.taken);
        EXPECT_EQ(schedules.maySend(), row.sendable);
        // Once a list is taken, a further unnamed one is refused.
        EXPECT_EQ(schedules.offer(listOf(0, {}), false), !row.taken);
        // A list that names the device can still replace an unnamed one, but not a list that may
        // already be sent.
        EXPECT_EQ(schedules.offer(listOf(24, {}), false), !row.sendable);
    }
}
