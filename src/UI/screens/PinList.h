#pragma once

#include <QString>

#include <optional>

/// The server's PINs: one text of fields between semicolons, the master PIN first.
namespace PinList {

inline constexpr int securityKey = 1;
inline constexpr int writtenFields = 21;

/// The master PIN stands in for a missing field, but not for an empty one.
QString entry(const QString& list, std::optional<int> key);
/// The list to write back: `writtenFields` fields, the empty ones as the master PIN.
QString withEntry(const QString& list, int key, const QString& pin);

} // namespace PinList
