#pragma once

#include <QString>

/// Where the program keeps the user's files.
namespace UserFolders {

/// `$XDG_CONFIG_HOME/Tesmora`
QString config();
/// `$XDG_DATA_HOME/Tesmora`
QString data();

/// Creates the folder if need be, and closes it to everyone but its owner.
[[nodiscard]] bool makePrivate(const QString& folder);
/// Replaces a file atomically, owner-only, and returns once it is on the disk. After a failure, a
/// kill or a power cut the old content is whole.
[[nodiscard]] bool writePrivate(const QString& path, const QByteArray& content);

} // namespace UserFolders
