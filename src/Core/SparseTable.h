#pragma once

#include "Core/Numbers.h"

#include <map>
#include <utility>

/// A list indexed by ids that come from outside: only present entries cost memory or time.
/// Ids that are not whole numbers in 0..2^31-1 are neither stored nor found.
/// Iteration gives (id, value) pairs in ascending order of id.
template <typename T>
class SparseTable {
public:
    SparseTable() = default;
    SparseTable(std::initializer_list<std::pair<double, T>> entries)
    {
        for (const auto& entry : entries)
            set(entry.first, entry.second);
    }

    /// One more than the highest id, gaps included. Never loop up to it: iterate instead.
    qint64 length() const { return m_entries.empty() ? 0 : m_entries.rbegin()->first + 1LL; }
    /// The number of entries present.
    int count() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    bool contains(double id) const { return find(id) != nullptr; }
    T* find(double id) { return const_cast<T*>(std::as_const(*this).find(id)); }
    const T* find(double id) const
    {
        const auto key = keyOf(id);
        const auto entry = key ? m_entries.find(*key) : m_entries.end();
        return entry == m_entries.end() ? nullptr : &entry->second;
    }
    /// A copy of the entry, or a default one when there is none.
    T value(double id) const
    {
        const T* entry = find(id);
        return entry ? *entry : T{};
    }
    std::optional<int> firstId() const
    {
        return m_entries.empty() ? std::nullopt : std::optional(m_entries.begin()->first);
    }

    /// The entry of `id`, made if need be; null for an id that cannot be stored.
    T* slot(double id)
    {
        const auto key = keyOf(id);
        return key ? &m_entries[*key] : nullptr;
    }
    void set(double id, T value)
    {
        if (const auto key = keyOf(id))
            m_entries.insert_or_assign(*key, std::move(value));
    }
    /// Adds after the last entry and returns the new id. If the highest id is taken, the gaps are
    /// closed first.
    int append(T value)
    {
        if (!keyOf(static_cast<double>(length())))
            closeGaps();
        const auto id = static_cast<int>(length());
        m_entries.emplace(id, std::move(value));
        return id;
    }
    /// Takes the place `id` out of the list: every later entry moves down by one.
    void removeAt(double id)
    {
        const auto key = keyOf(id);
        if (!key)
            return;
        m_entries.erase(*key);
        for (auto entry = m_entries.upper_bound(*key); entry != m_entries.end();)
            entry = renumber(entry, entry->first - 1);
    }
    void clear() { m_entries.clear(); }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    using Iterator = typename std::map<int, T>::iterator;

    static std::optional<int> keyOf(double id) { return id >= 0 ? Numbers::exactInt(id) : std::nullopt; }

    /// Returns the entry that follows.
    Iterator renumber(Iterator entry, int id)
    {
        auto node = m_entries.extract(entry++);
        node.key() = id;
        m_entries.insert(entry, std::move(node));
        return entry;
    }
    void closeGaps()
    {
        int id = 0;
        for (auto entry = m_entries.begin(); entry != m_entries.end();)
            entry = renumber(entry, id++);
    }

    std::map<int, T> m_entries;
};
