/*
 * Compares JpegCutter, fed in reads of one fixed size, with a simple search over the whole stream,
 * and checks that the cutter's buffer stays bounded.
 */
#include "Fuzz.h"
#include "UI/cameras/JpegCutter.h"

#include <QList>

namespace {

constexpr qsizetype limit = 48;

// A frame runs from FF D8 up to, but without, FF D9: FF D8 01 FF D9 gives three bytes. If no end
// comes within 48 bytes, the search resumes 48 bytes after the start, so a later frame can still
// be found.
QList<QByteArray> framesOf(const QByteArray& stream)
{
    QList<QByteArray> frames;
    for (qsizetype start = stream.indexOf("\xFF\xD8"); start >= 0;) {
        const qsizetype end = stream.indexOf("\xFF\xD9", start);
        const bool fits = end >= 0 && end - start <= limit;
        if (fits)
            frames.append(stream.sliced(start, end - start));
        start = stream.indexOf("\xFF\xD8", fits ? end : start + limit);
    }
    return frames;
}

} // namespace

// The first byte is the size of each network read, the rest is the stream.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype readSize = data[0] + 1;
    const QByteArray stream = Fuzz::bytes(data + 1, size - 1);

    JpegCutter cutter(limit);
    QList<QByteArray> frames;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        cutter.append(stream.mid(at, readSize));
        while (const auto frame = cutter.next())
            frames.append(*frame);
        Fuzz::require(cutter.heldBytes() <= limit + 1, "no more than one frame is held");
    }
    Fuzz::require(frames == framesOf(stream), "the frames do not depend on how the stream is split");
    return 0;
}
