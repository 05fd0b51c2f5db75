/*
 * Builds one overview row by following an action to its first state, that state's device and the
 * device's zone, and derives the row's texts and sort time from them.
 */
#include "Apps/Utili/QoScheduleGrid.h"

#include "Info/QoSettings.h"
#include "Info/ScheduleText.h"
#include "Info/StateText.h"

std::optional<QoScheduleGrid> QoScheduleGrid::make(const std::shared_ptr<const QoScheduleConfig>& list,
                                                   int position)
{
    const std::vector<QoDvState>& states = list->qoSchedules.find(position)->qoDvStates;
    const auto* device = states.empty() ? nullptr : qoSettings().dvConfigList.find(states.front().idDv);
    const QoGeoZone* zone =
        device ? qoSettings().geoZones.find(device->front()->dvGeoZone.idGeoZone) : nullptr;
    if (!zone)
        return std::nullopt;
    return QoScheduleGrid{list, position, device->front(), zone->geoLabel};
}

int QoScheduleGrid::minuteOfDay() const
{
    // One past the last real minute: 07:30 gives 450 and 23:59 gives 1439, so 1440 sorts behind
    // every time that could be read.
    constexpr int endOfDay = 24 * 60;
    const auto time = date();
    return time ? time->hour() * 60 + time->minute() : endOfDay;
}

QString QoScheduleGrid::valore() const
{
    return StateText::forOverview(*dvConfig, schedule().qoDvStates.front());
}

QString QoScheduleGrid::descrizione() const
{
    return ScheduleText::forOverview(schedule(), zone);
}
