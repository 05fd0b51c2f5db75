#include "Info/DeviceSchedules.h"

#include <algorithm>

bool DeviceSchedules::offer(const QoScheduleConfig& list, bool isDemo)
{
    const bool hasId = list.idScheduleList != 0;
    const bool isCertain = isDemo || (hasId && list.idScheduleList == m_idDv);
    const bool isPossible = !m_hasList && !hasId && namesNoOtherDevice(list);
    if (m_takesNoOther || !(isCertain || isPossible))
        return false;

    m_list = list;
    m_list.qoSchedules.clear();
    for (const auto& [position, action] : list.qoSchedules)
        m_list.qoSchedules.append(action);
    m_hasList = true;
    if (isCertain)
        adopt();
    return true;
}

void DeviceSchedules::keep()
{
    m_takesNoOther = true;
}

void DeviceSchedules::prepareToAdd()
{
    if (count() == 0)
        m_list.enabled = true;
}

void DeviceSchedules::store(int position, const QoSchedule& action)
{
    m_list.storeAction(m_idDv, position, action);
    adopt();
}

void DeviceSchedules::remove(int position)
{
    m_list.removeAction(m_idDv, position);
    adopt();
}

void DeviceSchedules::setEnabled(bool enabled)
{
    m_list.setEnabled(m_idDv, enabled);
    adopt();
}

bool DeviceSchedules::namesNoOtherDevice(const QoScheduleConfig& list) const
{
    return std::all_of(list.qoSchedules.begin(), list.qoSchedules.end(), [this](const auto& entry) {
        const auto& states = entry.second.qoDvStates;
        return states.empty() || states.front().idDv == 0 || states.front().idDv == m_idDv;
    });
}

void DeviceSchedules::adopt()
{
    m_takesNoOther = m_maySend = true;
}
