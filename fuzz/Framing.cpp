/*
 * Checks that MessageFramer finds the same messages however the stream is cut into reads, by
 * comparing it with a plain split of the whole stream at its zero bytes.
 */
#include "Fuzz.h"
#include "Platform/Net/MessageFramer.h"

#include <QList>

// The first byte is the size of each network read, the rest is the stream.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr qsizetype limit = 64;
    if (size == 0)
        return 0;
    // From 1 to 256, so the loop below moves forward even when the byte is 0.
    const qsizetype readSize = data[0] + 1;
    const QByteArray stream = Fuzz::bytes(data + 1, size - 1);

    MessageFramer framer('\0', limit);
    QList<QByteArray> messages;
    for (qsizetype at = 0; at < stream.size(); at += readSize) {
        framer.append(stream.mid(at, readSize));
        while (const auto message = framer.next())
            messages.append(*message);
    }

    QList<QByteArray> expected = stream.split('\0');
    const auto tooLong = std::find_if(expected.cbegin(), expected.cend(),
                                      [](const QByteArray& piece) { return piece.size() > limit; });
    const bool overflows = tooLong != expected.cend();
    // Messages stop at the first piece above 64 bytes. Without one, only the last piece goes, as
    // no zero byte has ended it: "a\0b" yields just "a".
    expected.resize(overflows ? tooLong - expected.cbegin() : expected.size() - 1);
    Fuzz::require(messages == expected, "the messages do not depend on how the stream is split");
    Fuzz::require(framer.hasOverflowed() == overflows, "exactly the pieces above the limit overflow");
    return 0;
}
