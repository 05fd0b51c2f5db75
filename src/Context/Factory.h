#pragma once

#include "Platform/Stage/DisplayObject.h"

#include <QHash>

/// Makes display objects of one base class from names that arrive as data. Each kind of object has a
/// factory of its own, so a name can never make something of another kind.
template <typename Base, typename... Args>
class Factory {
public:
    using Maker = std::function<Base*(Args...)>;

    template <typename T>
    void add(const QString& name)
    {
        m_makers.insert(name, [](Args... args) { return new T(args...); });
    }
    void add(const QString& name, Maker maker) { m_makers.insert(name, std::move(maker)); }

    /// A new object that `owner` owns and does not show yet; null for an unknown name.
    Base* make(DisplayObject* owner, const QString& name, Args... args) const
    {
        const Maker maker = m_makers.value(name);
        Base* object = maker ? maker(args...) : nullptr;
        if (object)
            object->setParent(owner);
        return object;
    }

private:
    QHash<QString, Maker> m_makers;
};
