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

CivilDateTime QoScheduleGrid::date() const
{
    const std::vector<QoScheduleDate>& dates = schedule().scheduleDates;
    return dates.empty() ? CivilDateTime() : dates.front().scheduledDate;
}

QString QoScheduleGrid::valore() const
{
    return StateText::forOverview(*dvConfig, schedule().qoDvStates.front());
}

QString QoScheduleGrid::descrizione() const
{
    return ScheduleText::forOverview(schedule(), zone);
}
