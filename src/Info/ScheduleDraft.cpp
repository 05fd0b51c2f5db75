/*
 * Edits a private copy of a scheduled action in place. A preset or an icon's command ends in
 * `setValue`, which overwrites the first state, while the every-day and weekday choices end in
 * `setDates`, which swaps the list of dates but carries the time of day over. The first date and
 * the first state are read without a check, so neither list may ever become empty.
 */
#include "Info/ScheduleDraft.h"

#include "Info/QoSettings.h"

#include <cmath>

namespace {

constexpr int newActionId = 26;
constexpr int minutesToNewAction = 2;

/// A state whose value travels as a number must have one.
void ensureNumber(QoDvState& state, const QoDvConfig& device)
{
    // A number that is present stays, even outside the device's range. A missing one becomes the
    // minimum, and the text is rewritten with it so that the two agree.
    if (state.travelsAsText() || !std::isnan(state.stateValue))
        return;
    state.stateValue = device.minValue;
    state.stateValueStr = Numbers::toText(device.minValue);
}

/// An action keeps its type unless that could not carry the command's value.
double typeAfter(const QoDvState& command, double type)
{
    const bool isNumeric = type == QoDvState::stateTypeDigital || type == QoDvState::stateTypeAnalog;
    const bool colourForNumber = isNumeric && command.stateType == QoDvState::stateTypeColor;
    const bool numberForText = type == QoDvState::stateTypeTextPreset && !command.travelsAsText();
    // Both cases change the kind of value: a colour sent to a digital or analog action, or a
    // number sent to a text preset. In all others, a digital action given an analog command stays
    // digital.
    if (!colourForNumber && !numberForText)
        return type;
    return command.stateType == QoDvState::stateTypeTrans ? QoDvState::stateTypeAnalog : command.stateType;
}

} // namespace

QoDvState presetCommand(const QoDvConfig& device, const QoPreset& preset)
{
    // NaN and infinity both count as no number, and the preset then goes by its text.
    const bool isNumber = std::isfinite(preset.number);
    // Starting from the device's state keeps the fields that are not set below.
    QoDvState command = device.qoDvState->copyTo();
    command.idDv = device.idDv;
    command.stateType = isNumber ? QoDvState::stateTypeAnalog : QoDvState::stateTypeTextPreset;
    command.stateValue = isNumber ? preset.number : noCareVal;
    command.stateValueStr = preset.value;
    return command;
}

ScheduleDraft::ScheduleDraft(const QoSchedule& action) : m_action(action.clone()) {}

QoSchedule ScheduleDraft::newAction(const QoDvConfig& device, int controllerStateType)
{
    QoDvState state = device.qoDvState->copyTo();
    state.idDv = device.idDv;
    if (device.dvType != "qodMediaCat")
        state.stateType = controllerStateType;
    ensureNumber(state, device);
    // `ensureNumber` writes the text only when it replaces the number, so a state with a number
    // but no text still needs one here.
    if (state.stateValueStr.isEmpty() && !std::isnan(state.stateValue))
        state.stateValueStr = Numbers::toText(state.stateValue);

    // Date and time both come from `due`, so an action made at 23:59 falls on the next day at
    // 00:01.
    const CivilDateTime due = qoSettings().curDate.plusMinutes(minutesToNewAction);
    return {.idSchedule = newActionId,
            .scheduleLabel = "new action",
            .scheduleDates = {{.scheduledDate = due.withTime(due.hour(), due.minute())}},
            .qoDvStates = {state}};
}

ScheduleDraft::DateMode ScheduleDraft::dateMode() const
{
    // Tested first, because an every-day action also has a date, which could happen to be today's.
    if (m_action.isAllDays)
        return DateMode::EveryDay;
    if (m_action.scheduleDates.front().isWeekly)
        return DateMode::Weekly;
    const CivilDateTime today = qoSettings().curDate;
    const bool isToday = time().day() == today.day() && time().month() == today.month();
    return isToday ? DateMode::Today : DateMode::Calendar;
}

bool ScheduleDraft::neverRuns() const
{
    // With several dates the first may have passed while a later one is still to come, so only a
    // single date counts.
    return m_action.isOneShot() && m_action.scheduleDates.size() == 1 && time() < qoSettings().curDate;
}

void ScheduleDraft::takePreset(const QoDvConfig& device, const QoPreset& preset)
{
    const QoDvState command = presetCommand(device, preset);
    // A preset imposes its own type, whereas `takeCommand` lets the action keep its type where it
    // can.
    setValue(device, command.stateType, command);
}

void ScheduleDraft::takeCommand(const QoDvConfig& device, const QoDvState& command)
{
    setValue(device, typeAfter(command, state().stateType), command);
}

void ScheduleDraft::setValue(const QoDvConfig& device, double stateType, const QoDvState& source)
{
    QoDvState& future = m_action.qoDvStates.front();
    // An id of 0 is filled in; a state that already names a device keeps it.
    if (future.idDv == 0)
        future.idDv = device.idDv;
    future.stateType = stateType;
    future.stateValue = source.stateValue;
    future.stateValueStr = source.stateValueStr;
    future.timeFleeting = future.endValue = future.speed = noCareVal;
    // Must follow the type and value, since it looks at both to decide whether a number is
    // missing.
    ensureNumber(future, device);
    if (m_action.received)
        m_action.received->statevalue.reset();
    // From its first edit on, an unreadable date is the one that the editor shows.
    for (QoScheduleDate& date : m_action.scheduleDates)
        date.setDate(date.scheduledDate);
}

void ScheduleDraft::setTime(CivilDateTime time)
{
    for (QoScheduleDate& date : m_action.scheduleDates) {
        const bool isOneShot = !m_action.isAllDays && !date.repeats();
        // Given Thursday 19:30, a weekly date on Monday 08:00 becomes Monday 19:30, while a
        // one-shot becomes Thursday 19:30.
        date.setDate((isOneShot ? time : date.scheduledDate).withTime(time.hour(), time.minute()));
    }
}

void ScheduleDraft::setEveryDay()
{
    setDates(true, {});
}

void ScheduleDraft::setWeekdays(const Weekdays& chosen)
{
    std::vector<QoScheduleDate> dates = weeklyDates(chosen, Clock::now());
    const bool isAllDays = dates.size() == chosen.size();
    // Seven weekly dates shrink to one that has no weekly flag, because `isAllDays` now says it.
    if (isAllDays)
        dates = {{.scheduledDate = dates.front().scheduledDate}};
    setDates(isAllDays, std::move(dates));
}

void ScheduleDraft::setDates(bool isAllDays, std::vector<QoScheduleDate> dates)
{
    if (dates.empty())
        dates = {{.scheduledDate = Clock::now()}};
    // `time()` still reads the old first date here, so this loop has to run before the list is
    // replaced below.
    for (QoScheduleDate& date : dates)
        date.setDate(date.scheduledDate.withTime(time().hour(), time().minute()));
    m_action.isAllDays = isAllDays;
    m_action.scheduleDates = std::move(dates);
}
