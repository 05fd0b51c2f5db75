/*
 * Keeps a date and time as one count of seconds from the start of 1970, with no time zone. The
 * constructor folds all fields into that count, and the getters work them out again through
 * `std::chrono`. Fields beyond their usual range therefore carry over instead of failing, and
 * results are held within the years -32767 to 32767.
 */
#include "Core/CivilDateTime.h"

#include <algorithm>
#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t secondsPerDay = 24 * 60 * 60;

// Rounds down, where plain division rounds towards zero: -1 by 86400 gives -1, so the second
// before 1970 falls on the day before.
constexpr std::int64_t floorDivide(std::int64_t value, std::int64_t by)
{
    return value / by - (value % by < 0 ? 1 : 0);
}

// Months outside 1 to 12 move the year: month 14 of 2023 has carry 1 and becomes February 2024,
// and month 0 becomes the previous December.
constexpr std::int64_t startOfMonth(std::int64_t year, std::int64_t month)
{
    const std::int64_t carry = floorDivide(month - 1, 12);
    // `chrono::year` holds no more than this range.
    const auto heldYear = static_cast<int>(std::clamp<std::int64_t>(year + carry, -32767, 32767));
    const chrono::sys_days first = chrono::year(heldYear) / static_cast<int>(month - carry * 12) / 1;
    return first.time_since_epoch().count() * secondsPerDay;
}

constexpr std::int64_t held(std::int64_t seconds)
{
    return std::clamp(seconds, startOfMonth(-32767, 1), startOfMonth(32767, 12) + 31 * secondsPerDay - 1);
}

chrono::sys_days dayOf(std::int64_t seconds)
{
    return chrono::sys_days(chrono::days(floorDivide(seconds, secondsPerDay)));
}

// Stays within 0 to 86399 before 1970 too: -1 gives 86399.
int secondOfDay(std::int64_t seconds)
{
    return static_cast<int>(seconds - floorDivide(seconds, secondsPerDay) * secondsPerDay);
}

} // namespace

// Days are added to the start of the month, so 31 April becomes 1 May.
CivilDateTime::CivilDateTime(int year, int month, int day, int hour, int minute, int second)
    : m_seconds(held(startOfMonth(year, month) + (day - 1LL) * secondsPerDay + hour * 3600LL + minute * 60LL +
                     second))
{
}

int CivilDateTime::year() const
{
    return static_cast<int>(chrono::year_month_day(dayOf(m_seconds)).year());
}

int CivilDateTime::month() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(dayOf(m_seconds)).month()));
}

int CivilDateTime::day() const
{
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(dayOf(m_seconds)).day()));
}

int CivilDateTime::weekday() const
{
    // Counts from 0 for Sunday to 6 for Saturday.
    return static_cast<int>(chrono::weekday(dayOf(m_seconds)).c_encoding());
}

int CivilDateTime::hour() const
{
    return secondOfDay(m_seconds) / 3600;
}

int CivilDateTime::minute() const
{
    return secondOfDay(m_seconds) / 60 % 60;
}

int CivilDateTime::second() const
{
    return secondOfDay(m_seconds) % 60;
}

int CivilDateTime::daysInMonth() const
{
    return static_cast<int>(static_cast<unsigned>((chrono::year(year()) / month() / chrono::last).day()));
}

CivilDateTime CivilDateTime::withDate(int year, int month, int day) const
{
    return {year, month, day, hour(), minute(), second()};
}

CivilDateTime CivilDateTime::withTime(int hour, int minute, int second) const
{
    return {year(), month(), day(), hour, minute, second};
}

CivilDateTime CivilDateTime::plusSeconds(std::int64_t seconds) const
{
    CivilDateTime result;
    result.m_seconds = held(m_seconds + seconds);
    return result;
}
