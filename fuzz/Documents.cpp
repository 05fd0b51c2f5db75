#include "Fuzz.h"
#include "Info/QoSettings.h"
#include "Link/Messages.h"
#include "Link/QoParser.h"

#include <array>

namespace {

eventOnPacket readBack(const QString& message)
{
    const auto event = QoParser().onPacketArrived(message.toUtf8());
    Fuzz::require(event.has_value(), "what the client writes can be read");
    return *event;
}

/// For each weekday, the second of the day at which a weekly action runs: -1 for none, -2 when unreadable.
std::array<int, daysPerWeek> weekTimes(const QoSchedule& action)
{
    std::array<int, daysPerWeek> times{};
    times.fill(-1);
    for (const QoScheduleDate& date : action.scheduleDates) {
        const CivilDateTime at = date.scheduledDate;
        times[at.weekday()] = date.isValid ? static_cast<int>(at.startOfDay().secondsTo(at)) : -2;
    }
    return times;
}

/// Weekly dates are read into the week of reading, and a mask's later fields into the weeks after, so
/// a save keeps only their weekdays and times. Every other date is kept whole, repeat flags too.
bool keepsItsDates(const QoSchedule& action, const QoSchedule& saved)
{
    const QoScheduleDate& date = action.scheduleDates.front();
    const QoScheduleDate& savedDate = saved.scheduleDates.front();
    if (action.getTipo() != saved.getTipo() || date.isWeekly != savedDate.isWeekly)
        return false;
    if (date.isWeekly)
        return weekTimes(action) == weekTimes(saved);
    return date.isValid == savedDate.isValid && date.scheduledDate == savedDate.scheduledDate &&
           date.isMonthly == savedDate.isMonthly && date.isYearly == savedDate.isYearly;
}

void checkSchedules(const QoScheduleConfig& list)
{
    const QoScheduleConfig again = *readBack(Messages::retQoSchedListXML(list)).qoDvSchedConfig;
    Fuzz::require(again.qoSchedules.count() == list.qoSchedules.count(), "saving loses no action");

    auto saved = again.qoSchedules.begin();
    for (const auto& [id, action] : list.qoSchedules) {
        const QoSchedule& other = (saved++)->second;
        Fuzz::require(keepsItsDates(action, other), "saving does not move an action");
        Fuzz::require(
            Numbers::same(action.qoDvStates.front().stateValue, other.qoDvStates.front().stateValue),
            "saving does not change a value");
    }
}

} // namespace

// Every decoder, chosen by the input's root.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Clock::hold({2024, 3, 6, 9, 7});
    qoSettings() = {};
    const QByteArray text = Fuzz::bytes(data, size);

    QoParser parser;
    parser.onDownloadArrived(text, eventOnPacket::SETTINGS);
    const auto event = parser.onPacketArrived(text);
    if (event && event->qoDvSchedConfig)
        checkSchedules(*event->qoDvSchedConfig);
    if (event && event->qoDvState)
        readBack(Messages::retQoDvStateXML(*event->qoDvState));

    readBack(Messages::retSetQoPwd('1' + QString::fromUtf8(text)));
    return 0;
}
