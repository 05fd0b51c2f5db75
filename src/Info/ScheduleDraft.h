#pragma once

#include "Info/QoDvConfig.h"
#include "Info/QoSchedule.h"

/// The command of a preset button: type 1 for a number, whatever the device, else a text preset.
QoDvState presetCommand(const QoDvConfig& device, const QoPreset& preset);

/// The copy of a scheduled action that the user is editing. Each step changes only what it is about.
class ScheduleDraft {
public:
    enum class DateMode { Today, EveryDay, Weekly, Calendar };

    /// `action` has a date and a state, as every decoded one has.
    explicit ScheduleDraft(const QoSchedule& action);

    /// Sets the device's present value once, two minutes from now by the server's clock.
    static QoSchedule newAction(const QoDvConfig& device, int controllerStateType);

    const QoSchedule& action() const { return m_action; }
    const QoDvState& state() const { return m_action.qoDvStates.front(); }
    /// The first date, which gives the time of day.
    CivilDateTime time() const { return m_action.scheduleDates.front().scheduledDate; }
    DateMode dateMode() const;
    /// True for a one-shot before the server's clock.
    bool neverRuns() const;

    void takePreset(const QoDvConfig& device, const QoPreset& preset);
    /// What the icon's controller would have sent.
    void takeCommand(const QoDvConfig& device, const QoDvState& command);

    /// A one-shot takes the day too; every other date keeps its own.
    void setTime(CivilDateTime time);
    // These keep the time of day.
    void setEveryDay();
    /// At least one. All seven make it an every-day action.
    void setWeekdays(const Weekdays& chosen);
    /// `dates` may be empty only with `isAllDays`.
    void setDates(bool isAllDays, std::vector<QoScheduleDate> dates);

private:
    void setValue(const QoDvConfig& device, double stateType, const QoDvState& source);

    QoSchedule m_action;
};
