#include "Fuzz.h"
#include "Info/QoSettings.h"
#include "Link/Messages.h"
#include "Link/QoParser.h"

namespace {

eventOnPacket readBack(const QString& message)
{
    const auto event = QoParser().onPacketArrived(message.toUtf8());
    Fuzz::require(event.has_value(), "what the client writes can be read");
    return *event;
}

void checkSchedules(const QoScheduleConfig& list)
{
    const QoScheduleConfig again = *readBack(Messages::retQoSchedListXML(list)).qoDvSchedConfig;
    Fuzz::require(again.qoSchedules.count() == list.qoSchedules.count(), "saving loses no action");

    auto saved = again.qoSchedules.begin();
    for (const auto& [id, action] : list.qoSchedules) {
        const QoSchedule& other = (saved++)->second;
        const QoScheduleDate& date = action.scheduleDates.front();
        const QoScheduleDate& otherDate = other.scheduleDates.front();
        Fuzz::require(action.getTipo() == other.getTipo() && date.isValid == otherDate.isValid &&
                          date.scheduledDate == otherDate.scheduledDate,
                      "saving does not move an action");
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
