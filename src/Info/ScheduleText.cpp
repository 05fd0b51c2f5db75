/*
 * Puts the time and the recurrence of an action into words for the lists. Both forms join the time
 * of the first date with `recurrence`, which words a single date by its own flags and several
 * dates by the kind of the first.
 */
#include "Info/ScheduleText.h"

#include "Info/QoSchedule.h"
#include "Info/language.h"

namespace {

QString timeOfDay(const QoSchedule& action)
{
    const auto time = action.firstDate();
    // The placeholder keeps the row's shape when there is no readable date.
    if (!time)
        return texts().alle + "--:--";
    return texts().alle + Numbers::twoDigits(time->hour()) + ':' + Numbers::twoDigits(time->minute());
}

QString ofOneDate(const QoScheduleDate& date)
{
    const language& words = texts();
    const CivilDateTime day = date.scheduledDate;
    if (date.isWeekly)
        return words.di + words.array_giorni[day.weekday()];
    if (date.isMonthly)
        return words.tutti_i + QString::number(day.day()) + words.del_mese;
    // Months count from 1 and the list from 0, so January reads index 0. Weekdays already count
    // from 0.
    if (date.isYearly)
        return words.tutti_i + QString::number(day.day()) + ' ' + words.array_mesi[day.month() - 1];
    return day.isSameDay(Clock::now()) ? words.solo_oggi : words.solo + words.convertDateToString(day);
}

QString ofSeveralDates(const std::vector<QoScheduleDate>& dates)
{
    const language& words = texts();
    const QoScheduleDate& first = dates.front();
    if (first.isWeekly) {
        const Weekdays chosen = weekdaysOf(dates);
        QStringList names;
        // Names come out in week order from Sunday, whatever the order of the dates: Thursday and
        // Monday read "Lun Gio".
        for (int weekday = 0; weekday < daysPerWeek; ++weekday) {
            if (chosen[weekday])
                names.append(ScheduleText::shortDayName(weekday));
        }
        return words.di + names.join(' ');
    }
    if (first.isMonthly)
        return words.calendario_rip_mensile;
    return first.isYearly ? words.calendario_rip_annuale : words.calendario;
}

} // namespace

QString ScheduleText::recurrence(const QoSchedule& action)
{
    // Comes before the every-day test, so an unreadable date gives no recurrence even there.
    if (!action.firstDate())
        return {};
    if (action.isAllDays)
        return texts().tutti_i_giorni_lower;
    const auto& dates = action.scheduleDates;
    return dates.size() == 1 ? ofOneDate(dates.front()) : ofSeveralDates(dates);
}

QString ScheduleText::forDeviceList(const QString& value, const QoSchedule& action)
{
    return value + timeOfDay(action) + '\n' + recurrence(action);
}

QString ScheduleText::forOverview(const QoSchedule& action, const QString& group)
{
    const QString tail = recurrence(action);
    // The space belongs to the recurrence and goes with it, leaving " alle --:--, Casa".
    return timeOfDay(action) + (tail.isEmpty() ? tail : ' ' + tail) + ", " + group;
}

QString ScheduleText::shortDayName(int weekday)
{
    return texts().array_giorni[weekday].left(3);
}
