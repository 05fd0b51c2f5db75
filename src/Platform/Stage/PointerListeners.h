#pragma once

#include "Platform/Stage/PointerEvent.h"

#include <QByteArray>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

/// The pointer listeners of one display object, safe to change while they run.
class PointerListeners {
public:
    using Handler = std::function<void(PointerEvent&)>;

    /// A listener with the type, owner and non-empty `identity` of a present one is not added again.
    void add(Pointer type, const QObject* owner, const QByteArray& identity, Handler handler);
    /// An empty `identity` removes all of the owner's listeners of that type.
    void remove(Pointer type, const QObject* owner, const QByteArray& identity);
    void clear();
    bool isEmpty() const { return m_listeners.empty(); }
    bool has(Pointer type) const;

    void deliver(PointerEvent& event) const;

private:
    struct Listener {
        Pointer type;
        QPointer<const QObject> owner;
        QByteArray identity;
        Handler handler;
        bool removed = false;
    };

    void removeIf(const std::function<bool(const Listener&)>& condition);

    std::vector<std::shared_ptr<Listener>> m_listeners;
};
