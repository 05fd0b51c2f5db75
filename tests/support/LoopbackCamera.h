#pragma once

#include "support/HttpServer.h"

#include <QImage>

/// IP cameras on one loopback port. A path ending in ".jpg" is a snapshot, "/decoder_control.cgi" pans and
/// tilts, and any other path is a motion-JPEG stream. No picture goes out until `shoot`.
class LoopbackCamera {
public:
    /// Port 0 takes a free one.
    explicit LoopbackCamera(quint16 port = 0);

    static QByteArray jpeg(const QImage& picture);
    static QByteArray jpeg(const QColor& color, QSize size = {64, 48});
    /// A frame as it lies in a stream, with its boundary and headers.
    static QByteArray part(const QByteArray& jpeg);

    /// `login` is put in as it is.
    QString address(const QString& target, const QString& login = {}) const;

    /// Answers every waiting snapshot request and sends a frame down every stream.
    void shoot(const QByteArray& jpeg);
    void shoot(const std::function<QByteArray(const QString& path)>& jpegOf);
    /// Raw bytes down every stream.
    void stream(const QByteArray& bytes);

    /// The paths of the open streams and of the snapshot requests that wait for `shoot`.
    QStringList watched() const;
    /// Runs the event loop until `watched` holds just these, in any order.
    [[nodiscard]] bool waitForWatchers(QStringList paths) const;
    /// The queries of the pan/tilt requests, in order of arrival.
    QStringList moves() const;

    HttpServer web;

private:
    QList<HttpServer::Exchange> m_watchers;
};
