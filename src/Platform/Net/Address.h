#pragma once

#include <QStringList>
#include <QUrl>

/// Rules about network addresses.
namespace Address {

/// A valid http or https address with a host.
bool isWeb(const QUrl& url);
bool isLoopback(const QString& host);
/// Same scheme, host and port.
bool sameOrigin(const QUrl& a, const QUrl& b);
/// Without the login, query and fragment, any of which may hold a secret.
QString forLog(const QUrl& url);
/// One address, or several as "[first][second]". Never empty.
QStringList splitList(const QString& text);

} // namespace Address
