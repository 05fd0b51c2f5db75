#include "Info/QoSchedule.h"

#include <algorithm>

void QoScheduleDate::setDate(CivilDateTime date)
{
    scheduledDate = date;
    isValid = true;
}

bool QoScheduleDate::isValidToday(int weekday) const
{
    return isWeekly && scheduledDate.weekday() == weekday;
}

bool QoScheduleDate::occursOn(CivilDateTime day) const
{
    if (isWeekly)
        return isValidToday(day.weekday());
    if (!isValid || scheduledDate.day() != day.day())
        return false;
    return isMonthly ||
           (scheduledDate.month() == day.month() && (isYearly || scheduledDate.year() == day.year()));
}

QoSchedule QoSchedule::clone() const
{
    QoSchedule copy = *this;
    for (QoDvState& state : copy.qoDvStates)
        state = state.copyTo();
    return copy;
}

bool QoSchedule::isValidToday(int weekday) const
{
    return isAllDays || std::any_of(scheduleDates.begin(), scheduleDates.end(),
                                    [&](const QoScheduleDate& date) { return date.isValidToday(weekday); });
}

bool QoSchedule::isValidOnDate(CivilDateTime day) const
{
    if (isAllDays || scheduleDates.size() != 1)
        return false;
    const QoScheduleDate& date = scheduleDates.front();
    return date.isValid && date.scheduledDate.month() == day.month() && date.scheduledDate.day() == day.day();
}

bool QoSchedule::occursOn(CivilDateTime day) const
{
    return isAllDays || std::any_of(scheduleDates.begin(), scheduleDates.end(),
                                    [&](const QoScheduleDate& date) { return date.occursOn(day); });
}

bool QoSchedule::isOneShot() const
{
    return !isAllDays && !scheduleDates.empty() && !scheduleDates.front().repeats();
}

bool QoSchedule::isWeekly() const
{
    return !isAllDays && std::any_of(scheduleDates.begin(), scheduleDates.end(),
                                     [](const QoScheduleDate& date) { return date.isWeekly; });
}

QoSchedule::Tipo QoSchedule::getTipo() const
{
    if (isAllDays)
        return EveryDay;
    return isWeekly() ? Weekly : Calendar;
}
