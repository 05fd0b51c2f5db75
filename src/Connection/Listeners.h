#pragma once

#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// Those who wait for one kind of answer: one listener for each owner, ending with that owner.
template <typename... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    /// An owner that is already listening keeps its place and takes the new listener.
    void add(const QObject* owner, Listener listener)
    {
        std::erase_if(m_entries, [](const auto& entry) { return !entry->owner; });
        const auto known = find(owner);
        if (known != m_entries.end())
            (*known)->listener = std::move(listener);
        else
            m_entries.push_back(std::make_shared<Entry>(Entry{owner, std::move(listener)}));
    }

    void remove(const QObject* owner)
    {
        if (const auto known = find(owner); known != m_entries.end())
            (*known)->owner.clear();
    }

    void clear()
    {
        for (const auto& entry : std::exchange(m_entries, {}))
            entry->owner.clear();
    }

    /// A listener may add, replace and remove any listener, itself included; hence the copies.
    void notify(Args... args) const
    {
        for (const auto& entry : std::vector(m_entries)) {
            if (!entry->owner)
                continue;
            const Listener listener = entry->listener;
            listener(args...);
        }
    }

private:
    struct Entry {
        QPointer<const QObject> owner;
        Listener listener;
    };

    auto find(const QObject* owner)
    {
        return std::find_if(m_entries.begin(), m_entries.end(),
                            [owner](const auto& entry) { return entry->owner == owner; });
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
};
