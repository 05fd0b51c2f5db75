#include "Link/Documents.h"
#include "Link/Markup.h"
#include "Link/Messages.h"
#include "Link/documents/DateFields.h"
#include "Link/documents/DeviceState.h"

#include <QStringTokenizer>

#include <utility>

namespace {

/// The elements of an action that together say when it runs.
struct Timing {
    QString date;
    QString time;
    QString weekly;
    bool monthly = false;
    bool yearly = false;
};

/// One date for each weekday of the mask, in the week of `today`, which starts on Sunday. Fields past the
/// seventh name days of the weeks after; a weekday named twice is one date, as an action has one for each.
std::vector<QoScheduleDate> LoadDateArr(const QString& mask, const QoScheduleDate& today)
{
    std::vector<QoScheduleDate> dates;
    Weekdays chosen{};
    int field = 0;
    for (const QStringView text : qTokenize(mask, u';')) {
        const int offset = field - today.scheduledDate.weekday();
        if (Numbers::toNumber(text) > 0 && !std::exchange(chosen[field % daysPerWeek], true)) {
            dates.push_back({.isWeekly = true,
                             .scheduledDate = today.scheduledDate.plusDays(offset),
                             .isValid = today.isValid});
        }
        ++field;
    }
    return dates;
}

QoScheduleDate todayAt(const QString& time)
{
    const CivilDateTime now = Clock::now();
    const auto date = DateFields::withTime(now, time);
    return {.scheduledDate = date.value_or(now), .isValid = date.has_value()};
}

QoScheduleDate calendarDate(const Timing& timing)
{
    const CivilDateTime today = Clock::now().startOfDay();
    const auto day = DateFields::withDate(today, timing.date);
    const auto date = DateFields::withTime(day.value_or(today), timing.time);
    return {.isMonthly = timing.monthly,
            .isYearly = timing.yearly,
            .scheduledDate = date.value_or(day.value_or(today)),
            .isValid = day && date};
}

void applyTiming(QoSchedule& action, const Timing& timing)
{
    const QoScheduleDate today = todayAt(timing.time);
    action.scheduleDates = LoadDateArr(timing.weekly, today);
    const bool usesDate = action.scheduleDates.empty() && !action.isAllDays;
    if (action.scheduleDates.empty())
        action.scheduleDates = {usesDate ? calendarDate(timing) : today};

    // Weekly and every-day actions go back with a day of the current week, if there is one to write.
    const QoScheduleDate& first = action.scheduleDates.front();
    action.received = {.date = usesDate || !first.isValid ? timing.date : QString(),
                       .time = timing.time,
                       .statevalue = action.qoDvStates.front().stateValueStr,
                       .readAs = first.isValid ? std::optional(first.scheduledDate) : std::nullopt};
}

QoSchedule readAction(const XmlNode& element, Required& required)
{
    QoSchedule action{.idSchedule = element.numberAttribute("idpos"), .qoDvStates = {QoDvState()}};
    Timing timing;
    for (const XmlNode& field : element.children) {
        if (field.name == "label"sv)
            action.scheduleLabel = field.text();
        else if (field.name == "description"sv)
            action.scheduleDescr = field.text();
        else if (field.name == "date"sv)
            timing.date = required.text(field);
        else if (field.name == "time"sv)
            timing.time = required.text(field);
        else if (field.name == "isalldays"sv)
            action.isAllDays = required.number(field) != 0;
        else if (field.name == "weekly"sv)
            timing.weekly = required.text(field);
        else if (field.name == "monthly"sv)
            timing.monthly = required.number(field) != 0;
        else if (field.name == "yearly"sv)
            timing.yearly = required.number(field) != 0;
        else if (field.name == "qodv-state"sv)
            action.qoDvStates.front() = DeviceState::read(field, required);
    }
    applyTiming(action, timing);
    return action;
}

QString weekdayMask(const QoSchedule& action)
{
    QStringList fields(daysPerWeek, "0");
    if (action.scheduleDates.front().isWeekly) {
        for (const QoScheduleDate& date : action.scheduleDates)
            fields[date.scheduledDate.weekday()] = "1";
    }
    return fields.join(';');
}

/// The server's own texts for as long as the date is what they were read as.
QString dateAndTime(const QoSchedule& action)
{
    const QoScheduleDate& first = action.scheduleDates.front();
    const bool untouched =
        action.received && (!first.isValid || action.received->readAs == first.scheduledDate);
    const auto write = [&](const QString& name, const QString& received, const QString& formatted) {
        if (!received.isEmpty())
            return Markup::textElement(name, received);
        // What never came stays away: an empty element would make the whole list unreadable.
        return first.isValid ? Markup::element(name, formatted) : QString();
    };
    const QoSchedule::Received kept = untouched ? *action.received : QoSchedule::Received();
    return write("date", kept.date, DateFields::dateText(first.scheduledDate)) +
           write("time", kept.time, DateFields::timeText(first.scheduledDate));
}

/// Likewise for the value, or an untouched -32768 would go back as 0 and a word as "NaN".
QString stateValue(const QoSchedule& action)
{
    const QoDvState& state = action.qoDvStates.front();
    const bool untouched = action.received && action.received->statevalue == state.stateValueStr &&
                           Numbers::same(DeviceState::valueOf(state.stateValueStr), state.stateValue);
    return untouched ? state.stateValueStr : DeviceState::valueText(state);
}

QString writeAction(const QoSchedule& action, int position)
{
    using namespace Markup;
    const auto& dates = action.scheduleDates;
    const QoScheduleDate& flags = dates.front().isWeekly ? dates.back() : dates.front();
    return element("qoschedule",
                   textElement("label", action.scheduleLabel) +
                       textElement("description", action.scheduleDescr) + dateAndTime(action) +
                       flagElement("isalldays", action.isAllDays) + element("weekly", weekdayMask(action)) +
                       flagElement("monthly", flags.isMonthly) + flagElement("yearly", flags.isYearly) +
                       DeviceState::write(action.qoDvStates.front(), stateValue(action)),
                   attribute("idpos", QString::number(position)));
}

} // namespace

std::optional<QoScheduleConfig> Documents::qoDvScheduleParse(const XmlNode& root)
{
    Required required;
    QoScheduleConfig list{.isLocked = false};
    for (const XmlNode& field : root.children) {
        if (field.name == "iddv"sv)
            list.idScheduleList = field.numberOr(0);
        else if (field.name == "locked"sv)
            list.isLocked = required.number(field) == 1;
        else if (field.name == "enabled"sv)
            list.enabled = required.number(field) == 1;
        else if (field.name == "qoschedule"sv)
            list.qoSchedules.set(field.numberAttribute("idpos"), readAction(field, required));
    }
    return required.complete(std::move(list));
}

QString Messages::retAskQoDvScheduleXML(double idDv)
{
    return Markup::numberElement("qodv-schedule-ask", idDv);
}

QString Messages::retQoSchedListXML(const QoScheduleConfig& list)
{
    using namespace Markup;
    QString content = numberElement("iddv", list.idScheduleList) + flagElement("locked", list.isLocked) +
                      flagElement("enabled", list.enabled);
    int position = 0;
    for (const auto& [id, action] : list.qoSchedules) {
        if (!action.scheduleDates.empty() && !action.qoDvStates.empty())
            content += writeAction(action, position++);
    }
    return element("qodv-schedule-list", content);
}
