#pragma once

#include "Info/QoSettings.h"
#include "Link/Messages.h"
#include "Link/QoParser.h"
#include "support/Testing.h"

/// The event of a socket message that has to give one.
inline eventOnPacket decoded(const QString& message)
{
    return QoParser().onPacketArrived(message.toUtf8()).value();
}

inline bool isDropped(const QString& message)
{
    return !QoParser().onPacketArrived(message.toUtf8());
}

template <typename T>
std::vector<int> idsOf(const SparseTable<T>& table)
{
    std::vector<int> ids;
    for (const auto& entry : table)
        ids.push_back(entry.first);
    return ids;
}
