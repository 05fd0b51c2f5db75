#pragma once

#include <QUrl>

/// Addresses on the web port of the system in use. They are invalid when its host or port is.
namespace ServerAddress {

/// `path` is plain text from the root, such as "client/piano terra.png".
QUrl of(const QString& path);
/// A file in this client's own folder; client "0" has the common one.
QUrl ofClientFile(const QString& name);

} // namespace ServerAddress
