#pragma once

#include "Core/Clock.h"
#include "Core/SparseTable.h"
#include "Info/QoDvState.h"

#include <array>
#include <vector>

inline constexpr int daysPerWeek = 7;
/// Which days of the week are chosen, Sunday first.
using Weekdays = std::array<bool, daysPerWeek>;

/// One date of a scheduled action. Without a repeat flag it is a one-shot.
struct QoScheduleDate {
    bool isWeekly = false;
    bool isMonthly = false;
    bool isYearly = false;
    CivilDateTime scheduledDate = Clock::now();
    /// False when the server's date or time could not be read. `scheduledDate` is then only a
    /// starting point for an editor, and must not be shown as the action's date.
    bool isValid = true;

    /// How an editor changes the date: it also makes an unreadable one valid.
    void setDate(CivilDateTime date);

    bool repeats() const { return isWeekly || isMonthly || isYearly; }
    /// True for a weekly date on that weekday (0 is Sunday).
    bool isValidToday(int weekday) const;
    bool occursOn(CivilDateTime day) const;
};

/// The weekdays of the weekly ones among `dates`.
Weekdays weekdaysOf(const std::vector<QoScheduleDate>& dates);
/// A weekly date for each chosen weekday, Sunday first, on days 1 to 7 of the month of `month`.
std::vector<QoScheduleDate> weeklyDates(const Weekdays& chosen, CivilDateTime month);

/// One scheduled action: when it runs and the state it sets.
struct QoSchedule {
    enum Tipo { EveryDay = 1, Weekly, Calendar };

    /// What the server sent, so that saving a list does not rewrite what nobody edited.
    struct Received {
        QString date;
        QString time;
        /// Nothing once a value has been chosen, even one that reads the same.
        std::optional<QString> statevalue;
        /// What `date` and `time` were read as; nothing when they could not be.
        std::optional<CivilDateTime> readAs;
    };

    double idSchedule = 0;
    QString scheduleLabel;
    QString scheduleDescr;
    bool isAllDays = false;
    /// One for each weekday of a weekly action, else one. The first gives the time of day.
    std::vector<QoScheduleDate> scheduleDates;
    /// Only the first is used.
    std::vector<QoDvState> qoDvStates;
    std::optional<Received> received;

    /// A copy whose states carry no message.
    [[nodiscard]] QoSchedule clone() const;

    /// True for an every-day action and for a weekly one on that weekday (0 is Sunday).
    bool isValidToday(int weekday) const;
    /// True when the only date has the month and day of `day`, whatever the year and the flags.
    bool isValidOnDate(CivilDateTime day) const;
    /// True when the action really runs on `day`, for every kind of action.
    bool occursOn(CivilDateTime day) const;
    /// The first of its dates; nothing when the server's date or time could not be read.
    std::optional<CivilDateTime> firstDate() const;
    bool isOneShot() const;
    bool isWeekly() const;
    Tipo getTipo() const;
};

/// The schedule list of one device.
struct QoScheduleConfig {
    bool enabled = true;
    /// The device id.
    double idScheduleList = 0;
    bool isLocked = true;
    SparseTable<QoSchedule> qoSchedules;

    /// `idScheduleList`; for a list that came without one, the first device that its actions name.
    double deviceId() const;

    // Every change names the device, or a list that came without an id would be saved to device 0.
    void storeAction(double idDv, double position, QoSchedule action);
    void removeAction(double idDv, double position);
    void setEnabled(double idDv, bool on);
};
