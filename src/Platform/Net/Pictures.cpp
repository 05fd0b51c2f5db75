/*
 * Fetches pictures from a URL or an app file and hands them over decoded or as their bytes. Both
 * kinds of source share the response handlers made by decoding() and keeping(), which turn a
 * failed transfer or an unsuitable body into an error text. The size in the header is checked
 * before pixels are decoded.
 */
#include "Platform/Net/Pictures.h"

#include "Platform/Net/Address.h"
#include "Platform/Net/Http.h"

#include <QBuffer>
#include <QImageReader>

namespace Pictures {

namespace {

constexpr Milliseconds cameraTimeout = 10'000ms;

bool isBounded(QSize size)
{
    // An unknown format gives an invalid size, which counts as empty. The product is taken in 64
    // bits, as two large int sides could overflow.
    return !size.isEmpty() && qint64{size.width()} * size.height() <= maxPixels;
}

ResponseHandler decoding(const QString& name, PictureHandler done, QSize shownSize = {})
{
    return [name, shownSize, done = std::move(done)](const Response& response) {
        if (!response.ok()) {
            done({}, response.errorText);
            return;
        }
        const QImage picture = decode(response.body, shownSize);
        done(picture, picture.isNull() ? "Not a picture, or too large: " + name : QString());
    };
}

ResponseHandler keeping(const QString& name, PictureFileHandler done)
{
    return [name, done = std::move(done)](const Response& response) {
        if (!response.ok())
            done({}, response.errorText);
        else if (!isPicture(response.body))
            done({}, "Not a picture, or too large: " + name);
        else
            done(response.body, {});
    };
}

/// A JPEG decoder yields a half, a quarter or an eighth for less than the whole.
QSize reduced(QSize size, QSize shownSize)
{
    // The smallest part that still exceeds the shown size on one side wins. For 1600x1200 shown in
    // 300x300, an eighth is 200x150 and too small, so a quarter, 400x300, is taken.
    for (const int divisor : {8, 4, 2}) {
        const QSize part(size.width() / divisor, size.height() / divisor);
        if (!part.isEmpty() && (part.width() > shownSize.width() || part.height() > shownSize.height()))
            return part;
    }
    // An invalid size tells QImageReader not to scale, so the picture comes whole.
    return {};
}

} // namespace

bool isPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return isBounded(QImageReader(&buffer).size());
}

QImage decode(const QByteArray& bytes, QSize shownSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // Checked before read(), so that a small file claiming huge dimensions does not get memory for
    // its pixels.
    if (!isBounded(size))
        return {};
    if (!shownSize.isEmpty())
        reader.setScaledSize(reduced(size, shownSize));
    return reader.read();
}

Transfer load(QObject* owner, const PictureSource& source, PictureHandler done)
{
    if (const auto* file = std::get_if<AppFile>(&source))
        return file->read(owner, decoding(file->name, std::move(done)));
    const QUrl& url = std::get<QUrl>(source);
    // The handler gets the log form of the address, because the name ends up in the error text.
    return Http::get(owner, url, decoding(Address::forLog(url), std::move(done)));
}

Transfer fetch(QObject* owner, const PictureSource& source, PictureFileHandler done)
{
    if (const auto* file = std::get_if<AppFile>(&source))
        return file->read(owner, keeping(file->name, std::move(done)));
    const QUrl& url = std::get<QUrl>(source);
    return Http::get(owner, url, keeping(Address::forLog(url), std::move(done)));
}

Transfer loadFresh(QObject* owner, const QUrl& url, PictureHandler done, QSize shownSize)
{
    return Http::send(owner,
                      {.url = url,
                       .headers = {{"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}},
                       .timeout = cameraTimeout},
                      decoding(Address::forLog(url), std::move(done), shownSize));
}

} // namespace Pictures
