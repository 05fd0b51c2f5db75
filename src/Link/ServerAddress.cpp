#include "Link/ServerAddress.h"

#include "Info/QoSettings.h"

namespace ServerAddress {
namespace {

QUrl withEncodedPath(const QByteArray& path)
{
    const int port = Numbers::exactInt(qoSettings().kxHttpPort).value_or(0);
    if (port < 1 || port > std::numeric_limits<quint16>::max())
        return {};
    QUrl url;
    url.setHost(qoSettings().kxIp);
    if (url.host().isEmpty())
        return {};
    url.setScheme("http");
    url.setPort(port);
    url.setPath('/' + QString::fromLatin1(path), QUrl::StrictMode);
    return url;
}

} // namespace

QUrl of(const QString& path)
{
    return withEncodedPath(QUrl::toPercentEncoding(path, "/"));
}

QUrl ofClientFile(const QString& name)
{
    const QString& client = qoSettings().cliNum;
    if (client == u"0")
        return of("client/" + name);
    return withEncodedPath("client/" + QUrl::toPercentEncoding(client) + '/' + QUrl::toPercentEncoding(name));
}

} // namespace ServerAddress
