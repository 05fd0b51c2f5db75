/*
 * Checks that out-of-range fields carry into their neighbours, that huge ones end at year 32767,
 * and that no daylight saving applies.
 */
#include "Core/CivilDateTime.h"

#include "support/Testing.h"

#include <climits>

TEST(CivilDateTime, FieldsRollOver)
{
    EXPECT_EQ(CivilDateTime(2024, 4, 31), CivilDateTime(2024, 5, 1));
    // Day 0 is the day before the 1st, here 29 February of a leap year.
    EXPECT_EQ(CivilDateTime(2024, 3, 0).day(), 29);
    EXPECT_EQ(CivilDateTime(2024, 0, 15), CivilDateTime(2023, 12, 15));
    EXPECT_EQ(CivilDateTime(2023, 12, 31, 23, 59).plusMinutes(2), CivilDateTime(2024, 1, 1, 0, 1));
    EXPECT_EQ(CivilDateTime(1970, 1, 1, 0, -1).hour(), 23);
    EXPECT_EQ(CivilDateTime(INT_MAX, INT_MAX, INT_MAX, INT_MAX).year(), 32767);
}

TEST(CivilDateTime, KnowsWeekdaysAndNoClockChange)
{
    // Central European clocks skip 2:30 on this day, yet hour 2 must survive.
    const CivilDateTime springForward(2024, 3, 31, 2, 30);
    EXPECT_EQ(springForward.weekday(), 0);
    EXPECT_EQ(springForward.plusDays(-1).plusDays(1).hour(), 2);
    EXPECT_EQ(CivilDateTime(2100, 2, 1).daysInMonth(), 28);
}
