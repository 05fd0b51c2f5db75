#pragma once

#include "Apps/Utili/QoScheduleGrid.h"

#include <set>

/// One round of asking every device for its list, and the answers so far.
class ScheduleCycle {
public:
    /// With `takesAny`, as in the demo, a list answers whichever device it names.
    explicit ScheduleCycle(std::set<int> asked = {}, bool takesAny = false);

    /// Keeps the latest list of each device that was asked. False when the list is none of those.
    bool take(const QoScheduleConfig& list);
    bool isComplete() const { return m_outstanding.size() <= m_namelessAnswers; }
    /// The devices whose list has not come, as far as can be told.
    const std::set<int>& outstanding() const { return m_outstanding; }

    ScheduleGrid rows() const;
    /// False once a newer list of that device has come: writing this one back would undo it.
    bool isCurrent(const QoScheduleGrid& row) const;
    /// True when no list that can be switched is enabled.
    bool allScheduleDisabled() const;
    /// What to send to switch them all. Nothing while an answer is outstanding.
    std::vector<QoScheduleConfig> switchedLists(bool enabled) const;

private:
    std::set<int> m_asked;
    std::set<int> m_outstanding;
    /// The server leaves the id out of some lists, and an empty one has no action to tell it by.
    size_t m_namelessAnswers = 0;
    bool m_takesAny;
    SparseTable<std::shared_ptr<const QoScheduleConfig>> m_lists;
};
