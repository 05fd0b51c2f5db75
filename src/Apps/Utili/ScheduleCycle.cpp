/*
 * Tracks which devices still owe a list, keeps the newest list of each, and derives the rows and
 * the lists to switch from those. Rows share ownership of the list they came from, so `isCurrent`
 * only has to compare pointers.
 */
#include "Apps/Utili/ScheduleCycle.h"

#include <algorithm>

namespace {

bool canBeSwitched(const QoScheduleConfig& list)
{
    return !list.isLocked && !list.qoSchedules.isEmpty();
}

} // namespace

// `m_outstanding` copies `m_asked`, not the moved-from `asked`, so `m_asked` must stay declared
// first.
ScheduleCycle::ScheduleCycle(std::set<int> asked, bool takesAny)
    : m_asked(std::move(asked)), m_outstanding(m_asked), m_takesAny(takesAny)
{
}

bool ScheduleCycle::take(const QoScheduleConfig& list)
{
    const int id = Numbers::exactInt(list.deviceId()).value_or(-1);
    const bool isNameless = list.idScheduleList == 0 && list.qoSchedules.isEmpty();
    if (m_takesAny) {
        m_outstanding.clear();
    } else if (isNameless || !m_asked.contains(id)) {
        // An answer without a usable id is only counted. With three devices outstanding, two such
        // answers leave the cycle open and the third completes it; after that they are refused.
        if (list.idScheduleList != 0 || isComplete())
            return false;
        ++m_namelessAnswers;
        return true;
    }
    m_outstanding.erase(id);
    m_lists.set(id, std::make_shared<QoScheduleConfig>(list));
    return true;
}

ScheduleGrid ScheduleCycle::rows() const
{
    ScheduleGrid rows;
    for (const auto& [id, list] : m_lists) {
        for (const auto& action : list->qoSchedules) {
            if (auto row = QoScheduleGrid::make(list, action.first))
                rows.push_back(std::move(*row));
        }
    }
    return rows;
}

bool ScheduleCycle::isCurrent(const QoScheduleGrid& row) const
{
    return m_lists.value(row.schedConfig->deviceId()) == row.schedConfig;
}

bool ScheduleCycle::allScheduleDisabled() const
{
    return std::none_of(m_lists.begin(), m_lists.end(), [](const auto& entry) {
        return canBeSwitched(*entry.second) && entry.second->enabled;
    });
}

std::vector<QoScheduleConfig> ScheduleCycle::switchedLists(bool enabled) const
{
    std::vector<QoScheduleConfig> switched;
    for (const auto& [id, list] : m_lists) {
        if (isComplete() && canBeSwitched(*list))
            switched.emplace_back(*list).setEnabled(id, enabled);
    }
    return switched;
}
