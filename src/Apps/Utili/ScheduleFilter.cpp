/*
 * Picks and orders the overview's rows. `filter` drops what the kind or the ticked weekdays
 * exclude, then sorts by zone, or by date as a flat list or an agenda. By date, each row's `zone`
 * is overwritten with its heading, so every call needs rows that still carry their real zone.
 */
#include "Apps/Utili/ScheduleFilter.h"

#include "Info/language.h"

#include <algorithm>

namespace {

ScheduleGrid headed(ScheduleGrid rows, const QString& heading)
{
    for (QoScheduleGrid& row : rows)
        row.zone = heading;
    return rows;
}

} // namespace

void ScheduleFilter::toggleKind(Kind tapped)
{
    // A second tap on the same kind clears it. The weekdays go in either case, as the two must not
    // be combined.
    kind = kind == tapped ? Kind::Any : tapped;
    weekdays = {};
}

void ScheduleFilter::toggleWeekday(int weekday)
{
    kind = Kind::Any;
    weekdays[weekday] = !weekdays[weekday];
}

bool ScheduleFilter::selects(const QoSchedule& action) const
{
    switch (kind) {
    case Kind::OneShot: return action.isOneShot();
    case Kind::Weekly: return action.isWeekly();
    case Kind::EveryDay: return action.isAllDays;
    case Kind::Any: break;
    }
    for (int weekday = 0; weekday < daysPerWeek; ++weekday) {
        if (weekdays[weekday] && action.isValidToday(weekday))
            return true;
    }
    // By date it is the agenda that leaves days out.
    return byDate || !hasWeekdays();
}

ScheduleGrid ScheduleFilter::filter(ScheduleGrid rows, CivilDateTime now) const
{
    std::erase_if(rows, [this](const QoScheduleGrid& row) { return !selects(row.schedule()); });
    if (!byDate) {
        std::ranges::stable_sort(rows, std::less(), &QoScheduleGrid::zone);
        return rows;
    }
    if (kind == Kind::OneShot) {
        // The first half of the pair puts rows without a date last; an empty optional alone would
        // sort before every date.
        std::ranges::stable_sort(
            rows, std::less(), [](const QoScheduleGrid& row) { return std::pair(!row.date(), row.date()); });
        return headed(std::move(rows), texts().singola_azione);
    }
    if (kind == Kind::EveryDay) {
        std::ranges::stable_sort(rows, std::less(), &QoScheduleGrid::minuteOfDay);
        return headed(std::move(rows), texts().tutti_i_giorni_lower);
    }
    return agenda(std::move(rows), now);
}

ScheduleGrid ScheduleFilter::agenda(ScheduleGrid rows, CivilDateTime now) const
{
    // Sorted once here, since the loop below keeps this order within each day.
    std::ranges::stable_sort(rows, std::less(), [](const QoScheduleGrid& row) {
        return std::pair(row.schedule().getTipo(), row.minuteOfDay());
    });
    ScheduleGrid listed;
    for (int ahead = 0; ahead < daysPerWeek; ++ahead) {
        const CivilDateTime day = now.plusDays(ahead);
        if (hasWeekdays() && !weekdays[day.weekday()])
            continue;
        const QString label = ahead == 0 ? texts().oggi : texts().convertDateToString(day);
        // At 14:30 `past` is 870, so an action at 14:30 is left out and one at 14:31 stays. On
        // later days -1 lets midnight, minute 0, through.
        const int past = ahead == 0 ? now.hour() * 60 + now.minute() : -1;
        for (const QoScheduleGrid& row : rows) {
            if (row.schedule().occursOn(day) && row.minuteOfDay() > past)
                listed.emplace_back(row).zone = label;
        }
    }
    return listed;
}
