#pragma once

#include "Info/QoDvConfig.h"
#include "Info/QoSchedule.h"

/// One row of the overview: an action, with the list and the device that it belongs to.
struct QoScheduleGrid {
    /// Nothing when the action has no state, or its device or that device's zone is unknown.
    static std::optional<QoScheduleGrid> make(const std::shared_ptr<const QoScheduleConfig>& list,
                                              int position);

    std::shared_ptr<const QoScheduleConfig> schedConfig;
    /// The action's position in the list.
    int idSchedule = 0;
    std::shared_ptr<const QoDvConfig> dvConfig;
    /// The heading that the row stands under: its zone, its day or its kind.
    QString zone;

    const QoSchedule& schedule() const { return *schedConfig->qoSchedules.find(idSchedule); }
    bool enabled() const { return schedConfig->enabled; }
    std::optional<CivilDateTime> date() const { return schedule().firstDate(); }
    /// A time that could not be read comes after all others, and is never past.
    int minuteOfDay() const;

    QString nome() const { return dvConfig->shortLabel + " : " + dvConfig->description; }
    QString valore() const;
    QString descrizione() const;
};

using ScheduleGrid = std::vector<QoScheduleGrid>;
