#pragma once

#include "Platform/Net/AppFile.h"

#include <QImage>
#include <QUrl>

#include <variant>

using PictureSource = std::variant<QUrl, AppFile>;
/// On failure `picture` is null and `errorText`, which is fit for a log, says why.
using PictureHandler = std::function<void(const QImage& picture, const QString& errorText)>;
/// The same for a picture kept as its file: `bytes` is empty on failure.
using PictureFileHandler = std::function<void(const QByteArray& bytes, const QString& errorText)>;

/// Loading and decoding pictures of bounded size.
namespace Pictures {

constexpr qint64 maxPixels = qint64{4096} * 4096;

/// Null when the bytes are no picture or it has more than `maxPixels`.
/// One that is to be shown within `shownSize` may come reduced, though still larger than that.
QImage decode(const QByteArray& bytes, QSize shownSize = {});

/// Whether the bytes say they are a picture of at most `maxPixels`, from their header alone.
bool isPicture(const QByteArray& bytes);

Transfer load(QObject* owner, const PictureSource& source, PictureHandler done);
/// Keeps the picture as its file, to be decoded when it is needed; a file that is plainly no picture fails.
Transfer fetch(QObject* owner, const PictureSource& source, PictureFileHandler done);
/// For a camera: no proxy may answer from its cache, and silence is given up on after 10 s.
Transfer loadFresh(QObject* owner, const QUrl& url, PictureHandler done, QSize shownSize = {});

} // namespace Pictures
