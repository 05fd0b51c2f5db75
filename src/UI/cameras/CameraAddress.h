#pragma once

#include <QUrl>

#include <optional>

/// Where a motion-JPEG stream is, in a form that is safe to write into a request.
struct StreamAddress {
    QString host;
    int port = 80;
    /// With its query; printable ASCII only.
    QByteArray path = "/";
    std::optional<QString> user;
    std::optional<QString> password;

    QByteArray request() const;
    /// Without the login and the query.
    QString forLog() const;

    friend bool operator==(const StreamAddress&, const StreamAddress&) = default;
};

/// Camera addresses as installers write them: the login is not encoded, and may hold ":", "@" and "/".
namespace CameraAddress {

/// Of a snapshot or a pan/tilt request. The HTTP client refuses it unless it is http or https.
QUrl url(const QString& address);
/// Nothing when the host, the port, the path or the scheme is unusable.
std::optional<StreamAddress> stream(const QString& address);
/// The address without its path; empty when the camera cannot be reached over http or https.
QString controlBase(const QString& address);

} // namespace CameraAddress
