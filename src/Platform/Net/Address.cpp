#include "Platform/Net/Address.h"

#include <QHostAddress>

namespace Address {

namespace {
int portOf(const QUrl& url)
{
    return url.port(url.scheme() == "https" ? 443 : 80);
}
} // namespace

bool isWeb(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool isLoopback(const QString& host)
{
    return host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && portOf(a) == portOf(b);
}

QString forLog(const QUrl& url)
{
    // In anything else a login may have been taken for the scheme or the path.
    if (!isWeb(url))
        return "(not a web address)";
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QStringList splitList(const QString& text)
{
    // The closing bracket is taken on trust.
    return (text.startsWith('[') ? text.mid(1, std::max<qsizetype>(text.size() - 2, 0)) : text).split("][");
}

} // namespace Address
