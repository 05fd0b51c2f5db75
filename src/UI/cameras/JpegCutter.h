#pragma once

#include <QByteArray>

#include <optional>

/// Cuts JPEG frames out of a byte stream by their markers alone; headers and boundaries are not read.
class JpegCutter {
public:
    static constexpr qsizetype defaultLimit = qsizetype{16} * 1024 * 1024;

    /// A frame that has not ended after `limit` bytes is given up there.
    explicit JpegCutter(qsizetype limit = defaultLimit) : m_limit(limit) {}

    void append(const QByteArray& bytes);
    /// From the start marker up to the end marker, which is left out: the decoder does without it.
    std::optional<QByteArray> next();
    /// Once `next` has run dry, no more than the limit and half a marker.
    qsizetype heldBytes() const { return m_buffer.size(); }

private:
    bool findStart();
    void dropUpTo(qsizetype position);

    qsizetype m_limit;
    /// Begins with the start marker while `m_inFrame` is set.
    QByteArray m_buffer;
    bool m_inFrame = false;
    /// No end marker begins before this position.
    qsizetype m_scanned = 0;
};
