#include "UI/cameras/JpegCutter.h"

namespace {
constexpr QByteArrayView startMarker("\xFF\xD8");
constexpr QByteArrayView endMarker("\xFF\xD9");
} // namespace

void JpegCutter::append(const QByteArray& bytes)
{
    m_buffer += bytes;
}

std::optional<QByteArray> JpegCutter::next()
{
    while (m_inFrame || findStart()) {
        const qsizetype longest = m_limit + endMarker.size();
        const QByteArrayView window(m_buffer.constData(), std::min(m_buffer.size(), longest));
        if (const qsizetype end = window.indexOf(endMarker, m_scanned); end >= 0) {
            QByteArray frame = window.first(end).toByteArray();
            dropUpTo(end + endMarker.size());
            return frame;
        }
        if (window.size() < longest) {
            m_scanned = window.size() - 1;
            break;
        }
        dropUpTo(m_limit);
    }
    return std::nullopt;
}

bool JpegCutter::findStart()
{
    const qsizetype start = m_buffer.indexOf(startMarker);
    // The last byte may be the first half of a marker.
    dropUpTo(start >= 0 ? start : std::max<qsizetype>(m_buffer.size() - 1, 0));
    m_inFrame = start >= 0;
    return m_inFrame;
}

void JpegCutter::dropUpTo(qsizetype position)
{
    // Erasing at the front only moves a pointer, where remove() would move the bytes.
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + position);
    m_inFrame = false;
    m_scanned = 0;
}
