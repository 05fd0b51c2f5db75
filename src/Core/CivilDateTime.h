#pragma once

// Without it moc trips over <compare>.
#include <QtGlobal>

#include <compare>
#include <cstdint>

/// A wall-calendar date and time to the second, without a time zone, so 02:30 exists on every day.
/// Fields out of range roll over: 31 April is 1 May, day 0 is the last day of the month before.
class CivilDateTime {
public:
    /// 1 January 1970, 00:00.
    constexpr CivilDateTime() = default;
    /// `month` counts from 1. The result is held within the years -32767 to 32767.
    CivilDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int year() const;
    /// 1 to 12.
    int month() const;
    int day() const;
    /// 0 is Sunday.
    int weekday() const;
    int hour() const;
    int minute() const;
    int second() const;
    int daysInMonth() const;

    [[nodiscard]] CivilDateTime withDate(int year, int month, int day) const;
    [[nodiscard]] CivilDateTime withTime(int hour, int minute, int second = 0) const;
    [[nodiscard]] CivilDateTime startOfDay() const { return withTime(0, 0); }
    [[nodiscard]] CivilDateTime plusSeconds(std::int64_t seconds) const;
    [[nodiscard]] CivilDateTime plusMinutes(std::int64_t minutes) const { return plusSeconds(minutes * 60); }
    [[nodiscard]] CivilDateTime plusDays(std::int64_t days) const { return plusMinutes(days * 24 * 60); }

    bool isSameDay(CivilDateTime other) const { return startOfDay() == other.startOfDay(); }
    std::int64_t secondsTo(CivilDateTime later) const { return later.m_seconds - m_seconds; }

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that it sees is in the compiler's own comparison.
    friend constexpr auto operator<=>(const CivilDateTime&, const CivilDateTime&) = default;

private:
    std::int64_t m_seconds = 0;
};
