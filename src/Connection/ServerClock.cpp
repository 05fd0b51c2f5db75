/*
 * Merges date and time texts into a clock value field by field. Each text is split at semicolons,
 * and a field counts only if it is a number in range.
 */
#include "Connection/ServerClock.h"

#include "Core/Clock.h"
#include "Core/Numbers.h"

#include <QStringList>

namespace ServerClock {
namespace {

constexpr int firstYear = 1970;
constexpr int lastYear = 32767;

double field(const QStringList& fields, qsizetype index)
{
    return index < fields.size() ? Numbers::toNumber(fields[index]) : Numbers::NaN;
}

// Comparisons with NaN are false, so a missing field ends in `otherwise`.
int within(double value, int lowest, int highest, int otherwise)
{
    return value >= lowest && value <= highest ? static_cast<int>(value) : otherwise;
}

} // namespace

CivilDateTime withDate(CivilDateTime clock, const QString& text)
{
    const QStringList fields = text.split(';');
    const CivilDateTime local = Clock::now();
    const double year = field(fields, 0);
    // Too late a year keeps the clock's own, while an early or missing one becomes 1970:
    // "1969;13;5" gives 1970, the local month and day 5.
    return clock.withDate(within(year, firstYear, lastYear, year > lastYear ? clock.year() : firstYear),
                          within(field(fields, 1), 1, 12, local.month()),
                          within(field(fields, 2), 1, 31, local.day()));
}

CivilDateTime withTime(CivilDateTime clock, const QString& text)
{
    const QStringList fields = text.split(';');
    const CivilDateTime local = Clock::now();
    return clock.withTime(within(field(fields, 0), 0, 23, local.hour()),
                          within(field(fields, 1), 0, 59, local.minute()));
}

} // namespace ServerClock
