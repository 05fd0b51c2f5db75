#pragma once

#include "Apps/Utili/QoScheduleGrid.h"

/// Which actions the overview lists, and in what order. A kind and weekdays exclude each other.
struct ScheduleFilter {
    enum class Kind { Any, OneShot, Weekly, EveryDay };

    /// Otherwise by zone.
    bool byDate = false;
    Kind kind = Kind::Any;
    Weekdays weekdays{};

    void toggleKind(Kind tapped);
    void toggleWeekday(int weekday);

    /// The rows to list, in order, each with its heading in `zone`. The agenda begins at `now`.
    ScheduleGrid filter(ScheduleGrid rows, CivilDateTime now) const;

private:
    bool hasWeekdays() const { return weekdays != Weekdays{}; }
    bool selects(const QoSchedule& action) const;
    ScheduleGrid agenda(ScheduleGrid rows, CivilDateTime now) const;
};
