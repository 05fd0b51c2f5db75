#include "UI/cameras/CameraAddress.h"

#include "Core/Numbers.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int highestPort = 65535;

/// Put end to end, with an "@" after the login, these are the address again.
struct Pieces {
    /// In lower case, with its "://".
    QString scheme;
    std::optional<QString> login;
    QString hostAndPort;
    QString path;
};

qsizetype pathStart(const QString& text, qsizetype from)
{
    const qsizetype slash = text.indexOf('/', from);
    return slash < 0 ? text.size() : slash;
}

/// The position of the "@" that ends the login, or -1.
qsizetype loginEnd(const QString& text)
{
    static const QRegularExpression hostAndPort(R"(\A(\[[^\]]*\]|[^:]*)(:\d+)?\z)");
    const qsizetype first = text.indexOf('@');
    const qsizetype slash = pathStart(text, 0);
    // An "@" after a slash belongs to the path, unless what precedes that slash can only be a login.
    if (first < 0 || (first > slash && hostAndPort.match(text.first(slash)).hasMatch()))
        return -1;
    return text.first(pathStart(text, first)).lastIndexOf('@');
}

Pieces split(QString text)
{
    static const QRegularExpression scheme(R"(\A[^:/@]+://)");
    Pieces pieces;
    pieces.scheme = scheme.match(text).captured();
    text.remove(0, pieces.scheme.size());
    pieces.scheme = pieces.scheme.toLower();
    if (const qsizetype end = loginEnd(text); end >= 0) {
        pieces.login = text.first(end);
        text.remove(0, end + 1);
    }
    pieces.hostAndPort = text.first(pathStart(text, 0));
    pieces.path = text.sliced(pieces.hostAndPort.size());
    return pieces;
}

bool isHostName(const QString& host)
{
    return !host.isEmpty() && std::ranges::all_of(host, [](QChar letter) {
        return letter.isLetterOrNumber() || letter == '.' || letter == '-' || letter == '_';
    });
}

std::optional<QByteArray> requestPath(const QString& path)
{
    QByteArray encoded;
    for (const char byte : path.toUtf8()) {
        const auto code = static_cast<uchar>(byte);
        if (code < ' ' || code == 0x7F)
            return std::nullopt;
        if (code == ' ' || code > 0x7F)
            encoded += QByteArray(1, byte).toPercentEncoding();
        else
            encoded += byte;
    }
    return encoded.isEmpty() ? "/" : encoded;
}

} // namespace

QByteArray StreamAddress::request() const
{
    QByteArray lines = "GET " + path + " HTTP/1.1\r\nHost: localhost:80\r\n";
    if (user && password)
        lines += "Authorization: Basic " + (*user + ':' + *password).toUtf8().toBase64() + "\r\n";
    return lines + "Connection: keep-alive\r\n\r\n";
}

QString StreamAddress::forLog() const
{
    return host + ':' + QString::number(port) + QString::fromLatin1(path).section('?', 0, 0);
}

namespace CameraAddress {

QUrl url(const QString& address)
{
    const Pieces pieces = split(address);
    QString login = pieces.login ? QUrl::toPercentEncoding(*pieces.login, ":") + '@' : QString();
    // Escapes that were there already keep their meaning.
    static const QRegularExpression doubledEscape("%25(?=[0-9A-Fa-f]{2})");
    login.replace(doubledEscape, "%");
    return {pieces.scheme + login + pieces.hostAndPort + pieces.path};
}

std::optional<StreamAddress> stream(const QString& address)
{
    const Pieces pieces = split(address);
    // The reader speaks plain HTTP whatever the four letters say, but never in place of https.
    if (!pieces.scheme.isEmpty() && pieces.scheme.size() != QStringView(u"http://").size())
        return std::nullopt;

    const QStringList location = pieces.hostAndPort.split(':');
    const auto port = Numbers::exactInt(Numbers::toNumber(location.value(1, "80")));
    const auto path = requestPath(pieces.path);
    if (!isHostName(location.first()) || !port || *port < 1 || *port > highestPort || !path)
        return std::nullopt;

    StreamAddress result{.host = location.first(), .port = *port, .path = *path};
    if (pieces.login) {
        const qsizetype colon = pieces.login->indexOf(':');
        result.user = colon < 0 ? *pieces.login : pieces.login->first(colon);
        if (colon >= 0)
            result.password = pieces.login->sliced(colon + 1);
    }
    return result;
}

QString controlBase(const QString& address)
{
    const Pieces pieces = split(address);
    const bool isWeb = pieces.scheme.isEmpty() || pieces.scheme == u"http://" || pieces.scheme == u"https://";
    if (!isWeb || pieces.hostAndPort.isEmpty() || pieces.hostAndPort.endsWith(':'))
        return {};
    return pieces.scheme + (pieces.login ? *pieces.login + '@' : QString()) + pieces.hostAndPort;
}

} // namespace CameraAddress
