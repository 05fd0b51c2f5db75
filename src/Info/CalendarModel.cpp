/*
 * The chosen dates, the all-days flag and the month on view are the real state; the mode and the
 * marked days are derived from them. Every change therefore ends in parseScheduleDates, which
 * works both out from scratch.
 */
#include "Info/CalendarModel.h"

// m_month is always the first of a month: dayAt reads its weekday as the number of leading blanks,
// and selectDay counts days from it.
CalendarModel::CalendarModel(CivilDateTime today) : m_month(today.year(), today.month(), 1) {}

void CalendarModel::load(const QoSchedule& action)
{
    m_isAllDays = action.isAllDays;
    m_dates = action.scheduleDates;
    m_firstParsing = true;
    parseScheduleDates();
}

std::optional<int> CalendarModel::dayAt(int cell) const
{
    // In a month that starts on a Wednesday (3), cell 3 is day 1 and cell 2 gives 0, a blank.
    const int day = cell + 1 - m_month.weekday();
    return day >= 1 && day <= m_month.daysInMonth() ? std::optional(day) : std::nullopt;
}

bool CalendarModel::offers(Mode option) const
{
    // Once a repetition is chosen, only its own button still applies, to switch it off.
    return m_mode == Mode::None || m_mode == Mode::Day || m_mode == option;
}

void CalendarModel::selectDay(int day)
{
    m_dates = {{.scheduledDate = m_month.plusDays(day - 1)}};
    parseScheduleDates();
}

void CalendarModel::toggleWeekday(int weekday)
{
    // While the flag is set parsing ignores the dates. The reset also empties them, so the tapped
    // weekday becomes the only one.
    if (m_isAllDays)
        reset();
    Weekdays chosen = weekdaysOf(m_dates);
    chosen[weekday] = !chosen[weekday];
    m_dates = weeklyDates(chosen, m_month);
    parseScheduleDates();
}

bool CalendarModel::toggle(Mode option)
{
    // Monthly and yearly are flags on the dates, so without a date there is nothing to set.
    if (!offers(option) || (option != Mode::AllDays && m_dates.empty()))
        return false;
    const bool on = m_mode != option;
    if (option == Mode::AllDays) {
        m_isAllDays = on;
    } else {
        for (QoScheduleDate& date : m_dates) {
            // Both flags are written each time, so choosing one clears the other and switching off
            // clears both.
            date.isMonthly = on && option == Mode::Month;
            date.isYearly = on && option == Mode::Year;
        }
    }
    parseScheduleDates();
    return true;
}

bool CalendarModel::stepMonth(int months)
{
    if (m_mode == Mode::Month || m_mode == Mode::Year)
        return false;
    // Month 13 or 0 rolls over into the neighbouring year.
    showMonthOf({m_month.year(), m_month.month() + months, 1});
    return true;
}

void CalendarModel::reset()
{
    m_isAllDays = false;
    m_dates.clear();
    parseScheduleDates();
}

void CalendarModel::showMonthOf(CivilDateTime date)
{
    m_month = {date.year(), date.month(), 1};
    // Must be cleared before parsing, which may call back here; this limits the move to one.
    m_firstParsing = false;
    parseScheduleDates();
}

void CalendarModel::parseScheduleDates()
{
    if (m_isAllDays) {
        m_mode = Mode::AllDays;
        m_marked.set();
        return;
    }
    m_mode = Mode::None;
    m_marked.reset();
    bool anyOnView = false;
    // mark() stands first so that it runs for every date; the other way round, the first hit would
    // skip the rest. The last date to set a mode decides it.
    for (const QoScheduleDate& date : m_dates)
        anyOnView = mark(date) || anyOnView;
    if (m_firstParsing && !anyOnView && !m_dates.empty())
        showMonthOf(m_dates.front().scheduledDate);
}

bool CalendarModel::mark(const QoScheduleDate& date)
{
    const CivilDateTime when = date.scheduledDate;
    if (date.isWeekly) {
        m_mode = Mode::Week;
        // The weekday is also its cell in the first row, so steps of seven walk down the column.
        for (int cell = when.weekday(); cell < cellCount; cell += daysPerWeek) {
            if (const auto day = dayAt(cell))
                m_marked.set(*day);
        }
        return true;
    }

    const bool isThisMonth = when.month() == m_month.month();
    if (date.isMonthly && when.month() <= m_month.month()) {
        m_mode = Mode::Month;
    } else if (date.isYearly) {
        // Set even when the date lies in another month; the false result then lets a fresh load
        // move there.
        m_mode = Mode::Year;
        if (!isThisMonth)
            return false;
    } else if (isThisMonth && when.year() == m_month.year()) {
        m_mode = Mode::Day;
    } else {
        return false;
    }
    // A monthly 31 also sets its bit in a shorter month, where no cell has that day.
    m_marked.set(when.day());
    return true;
}
