#pragma once

#include "Platform/Net/AppFile.h"

#include <QImage>
#include <QUrl>

#include <variant>

using PictureSource = std::variant<QUrl, AppFile>;
/// On failure `picture` is null and `errorText`, which is fit for a log, says why.
using PictureHandler = std::function<void(const QImage& picture, const QString& errorText)>;

/// Loading and decoding pictures of bounded size.
namespace Pictures {

constexpr qint64 maxPixels = qint64{4096} * 4096;

/// Null when the bytes are no picture or it has more than `maxPixels`.
/// One that is to be shown within `shownSize` may come reduced, though still larger than that.
QImage decode(const QByteArray& bytes, QSize shownSize = {});

Transfer load(QObject* owner, const PictureSource& source, PictureHandler done);
/// For a camera: no proxy may answer from its cache, and silence is given up on after 10 s.
Transfer loadFresh(QObject* owner, const QUrl& url, PictureHandler done, QSize shownSize = {});

} // namespace Pictures
