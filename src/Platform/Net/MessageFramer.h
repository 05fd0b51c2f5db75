#pragma once

#include <QByteArray>

#include <optional>

/// Cuts a byte stream into messages at a terminator, looking at each byte once.
class MessageFramer {
public:
    static constexpr qsizetype defaultLimit = qsizetype{16} * 1024 * 1024;

    explicit MessageFramer(char terminator = '\0', qsizetype limit = defaultLimit);

    void append(QByteArrayView bytes);
    /// The next whole message, without its terminator; it may be empty.
    std::optional<QByteArray> next();
    /// True once next() has met a message above the limit. Nothing more comes until clear().
    bool hasOverflowed() const { return m_overflowed; }
    void clear();

private:
    char m_terminator;
    qsizetype m_limit;
    QByteArray m_buffer;
    qsizetype m_start = 0;
    qsizetype m_scanned = 0;
    bool m_overflowed = false;
};
