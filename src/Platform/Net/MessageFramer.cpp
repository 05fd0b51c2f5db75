/*
 * Collects stream bytes and cuts them at the terminator. m_start marks where the current message
 * begins and m_scanned where the search resumes, so a message arriving in many parts is not
 * searched again from its beginning.
 */
#include "Platform/Net/MessageFramer.h"

MessageFramer::MessageFramer(char terminator, qsizetype limit) : m_terminator(terminator), m_limit(limit) {}

void MessageFramer::append(QByteArrayView bytes)
{
    if (!m_overflowed)
        m_buffer.append(bytes);
}

std::optional<QByteArray> MessageFramer::next()
{
    const qsizetype end = m_buffer.indexOf(m_terminator, m_scanned);
    // An unfinished message is measured by what has arrived, so the limit holds even when no
    // terminator comes.
    if ((end < 0 ? m_buffer.size() : end) - m_start > m_limit) {
        clear();
        // Set after clear(), which resets this flag too.
        m_overflowed = true;
        return std::nullopt;
    }
    if (end < 0) {
        // A copy, so that the room one large message took is given back.
        if (m_start > 0)
            m_buffer = m_buffer.sliced(m_start);
        m_start = 0;
        m_scanned = m_buffer.size();
        return std::nullopt;
    }
    QByteArray message = m_buffer.sliced(m_start, end - m_start);
    m_start = m_scanned = end + 1;
    return message;
}

void MessageFramer::clear()
{
    *this = MessageFramer(m_terminator, m_limit);
}
