#pragma once

#include <QUrl>

/// Addresses on the web port of the system in use. When its host or port is invalid they hold only
/// their path, and are no web address.
namespace ServerAddress {

/// What makes the addresses invalid, such as "web port 90000"; empty when nothing does.
QString fault();

/// `path` is plain text from the root, such as "client/piano terra.png".
QUrl of(const QString& path);
/// A file in this client's own folder; client "0" has the common one.
QUrl ofClientFile(const QString& name);

} // namespace ServerAddress
