#pragma once

#include "Info/QoSchedule.h"

#include <bitset>

/// What the schedule calendar shows and what its taps do. It deals in days: the times of its dates
/// mean nothing. An operation that returns false was refused and has changed nothing.
class CalendarModel {
public:
    /// What is chosen, as far as it shows in the month on view.
    enum class Mode { None, Day, Week, Month, Year, AllDays };
    /// Six weeks, each from Sunday.
    static constexpr int cellCount = 6 * daysPerWeek;

    explicit CalendarModel(CivilDateTime today);

    /// Moves to the action's month if nothing of it shows in the present one.
    void load(const QoSchedule& action);
    bool isAllDays() const { return m_isAllDays; }
    const std::vector<QoScheduleDate>& scheduleDates() const { return m_dates; }

    Mode mode() const { return m_mode; }
    bool hasSelected() const { return m_mode != Mode::None; }
    /// The first day of the month on view.
    CivilDateTime month() const { return m_month; }
    /// Nothing for a blank cell.
    std::optional<int> dayAt(int cell) const;
    bool isMarked(int day) const { return m_marked[day]; }
    /// Whether the button of `option` (AllDays, Month or Year) applies to what is chosen.
    bool offers(Mode option) const;

    void selectDay(int day);
    void toggleWeekday(int weekday);
    /// Every day, monthly or yearly.
    bool toggle(Mode option);
    bool stepMonth(int months);
    void reset();

private:
    void showMonthOf(CivilDateTime date);
    void parseScheduleDates();
    /// True when the date counts as on view.
    bool mark(const QoScheduleDate& date);

    CivilDateTime m_month;
    std::vector<QoScheduleDate> m_dates;
    bool m_isAllDays = false;
    Mode m_mode = Mode::None;
    /// By day of the month.
    std::bitset<32> m_marked;
    /// From a load until the month first changes, the view follows the dates.
    bool m_firstParsing = true;
};
