/*
 * Keeps one object's pointer listeners and hands each event to those of its type. Entries are
 * shared pointers, so deliver() can walk a copy of the list while handlers add or remove
 * listeners.
 */
#include "Platform/Stage/PointerListeners.h"

#include "Platform/Stage/DisplayObject.h"

#include <algorithm>

void PointerListeners::add(Pointer type, const QObject* owner, const QByteArray& identity, Handler handler)
{
    // Entries whose owner has been destroyed are dropped here, before the search for a duplicate.
    removeIf([](const Listener& listener) { return listener.owner.isNull(); });
    const auto isSame = [&](const auto& listener) {
        return listener->type == type && listener->owner == owner && listener->identity == identity;
    };
    if (identity.isEmpty() || std::ranges::none_of(m_listeners, isSame))
        m_listeners.push_back(
            std::make_shared<Listener>(Listener{type, owner, identity, std::move(handler)}));
}

void PointerListeners::remove(Pointer type, const QObject* owner, const QByteArray& identity)
{
    removeIf([&](const Listener& listener) {
        return listener.type == type && listener.owner == owner &&
               (identity.isEmpty() || listener.identity == identity);
    });
}

void PointerListeners::clear()
{
    removeIf([](const Listener&) { return true; });
}

void PointerListeners::removeIf(const std::function<bool(const Listener&)>& condition)
{
    // The flag is set as the entry is erased, so a delivery still walking its copy skips it.
    std::erase_if(m_listeners,
                  [&](const auto& listener) { return listener->removed = condition(*listener); });
}

void PointerListeners::deliver(PointerEvent& event) const
{
    // A listener added by a handler is not in this copy and first hears the next event.
    for (const auto& listener : std::vector(m_listeners)) {
        if (event.stoppedAtOnce)
            return;
        if (listener->type == event.type && !listener->removed && DisplayObject::isAlive(listener->owner))
            listener->handler(event);
    }
}

bool PointerListeners::has(Pointer type) const
{
    return std::ranges::any_of(m_listeners, [type](const auto& listener) {
        return listener->type == type && !listener->removed && listener->owner;
    });
}
