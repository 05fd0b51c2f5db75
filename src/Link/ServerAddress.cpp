/*
 * Builds http addresses on the server from the host, web port and client number in the settings.
 * The public functions encode the path, and withEncodedPath adds host and port only when fault
 * finds nothing wrong.
 */
#include "Link/ServerAddress.h"

#include "Info/QoSettings.h"
#include "Platform/Net/Http.h"

namespace ServerAddress {
namespace {

std::optional<int> webPort()
{
    const int port = Numbers::exactInt(qoSettings().kxHttpPort).value_or(0);
    if (port < 1 || port > std::numeric_limits<quint16>::max())
        return std::nullopt;
    return port;
}

QString hostOf(const QString& address)
{
    QUrl url;
    url.setHost(address);
    return url.host();
}

QUrl withEncodedPath(const QByteArray& path)
{
    QUrl url;
    url.setPath('/' + QString::fromLatin1(path), QUrl::StrictMode);
    if (!fault().isEmpty())
        return url;
    url.setScheme("http");
    url.setHost(qoSettings().kxIp);
    // Holds a value here, because fault has already ruled out a port outside 1 to 65535.
    url.setPort(*webPort());
    Http::reachDirectly(url.host());
    return url;
}

} // namespace

QString fault()
{
    if (!webPort())
        return "web port " + Numbers::toText(qoSettings().kxHttpPort);
    // Not the address itself: a login may have been typed into it.
    if (hostOf(qoSettings().kxIp).isEmpty())
        return "host";
    return {};
}

QUrl of(const QString& path)
{
    return withEncodedPath(QUrl::toPercentEncoding(path, "/"));
}

QUrl ofClientFile(const QString& name)
{
    const QString& client = qoSettings().cliNum;
    if (client == u"0")
        return of("client/" + name);
    // Unlike in of, a slash within the client number or name is encoded too: a/b becomes a%2Fb.
    return withEncodedPath("client/" + QUrl::toPercentEncoding(client) + '/' + QUrl::toPercentEncoding(name));
}

} // namespace ServerAddress
