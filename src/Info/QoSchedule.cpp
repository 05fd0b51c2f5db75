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

Weekdays weekdaysOf(const std::vector<QoScheduleDate>& dates)
{
    Weekdays chosen{};
    for (const QoScheduleDate& date : dates) {
        if (date.isWeekly)
            chosen[date.scheduledDate.weekday()] = true;
    }
    return chosen;
}

std::vector<QoScheduleDate> weeklyDates(const Weekdays& chosen, CivilDateTime month)
{
    const CivilDateTime first(month.year(), month.month(), 1);
    std::vector<QoScheduleDate> dates;
    for (int weekday = 0; weekday < daysPerWeek; ++weekday) {
        const int offset = (weekday - first.weekday() + daysPerWeek) % daysPerWeek;
        if (chosen[weekday])
            dates.push_back({.isWeekly = true, .scheduledDate = first.plusDays(offset)});
    }
    return dates;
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

std::optional<CivilDateTime> QoSchedule::firstDate() const
{
    if (scheduleDates.empty() || !scheduleDates.front().isValid)
        return std::nullopt;
    return scheduleDates.front().scheduledDate;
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

double QoScheduleConfig::deviceId() const
{
    if (idScheduleList != 0)
        return idScheduleList;
    for (const auto& [position, action] : qoSchedules) {
        if (!action.qoDvStates.empty() && action.qoDvStates.front().idDv != 0)
            return action.qoDvStates.front().idDv;
    }
    return 0;
}

void QoScheduleConfig::storeAction(double idDv, double position, QoSchedule action)
{
    idScheduleList = idDv;
    qoSchedules.set(position, std::move(action));
}

void QoScheduleConfig::removeAction(double idDv, double position)
{
    idScheduleList = idDv;
    qoSchedules.removeAt(position);
}

void QoScheduleConfig::setEnabled(double idDv, bool on)
{
    idScheduleList = idDv;
    enabled = on;
}
