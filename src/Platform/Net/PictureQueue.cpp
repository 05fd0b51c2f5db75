/*
 * Runs picture fetches from a waiting list, at most maxRunning at once, and each conclusion makes
 * room for the next.
 */
#include "Platform/Net/PictureQueue.h"

namespace {
/// The home server is a small device, and has documents to serve meanwhile.
constexpr int maxRunning = 2;
} // namespace

PictureQueue::PictureQueue(QObject* owner) : QObject(owner) {}

void PictureQueue::add(const PictureSource& source, PictureFileHandler done)
{
    m_waiting.push_back({source, std::move(done)});
    startWaiting();
}

void PictureQueue::startWaiting()
{
    for (; m_running < maxRunning && !m_waiting.empty(); m_waiting.pop_front()) {
        // The callback captures a copy, because pop_front() destroys this entry while the fetch is
        // still running.
        const Item& item = m_waiting.front();
        ++m_running;
        Pictures::fetch(this, item.source, [this, item](const QByteArray& bytes, const QString& errorText) {
            conclude(item, bytes, errorText);
        });
    }
}

void PictureQueue::conclude(const Item& item, const QByteArray& bytes, const QString& errorText)
{
    --m_running;
    const bool tryAgain = bytes.isEmpty() && !item.isRetry;
    if (tryAgain)
        m_waiting.push_front({item.source, item.done, true});
    // Refilled before done() runs, so that isIdle() is false afterwards if work remains, and
    // completed() waits for it.
    startWaiting();
    if (tryAgain)
        return;
    const QPointer alive(this);
    item.done(bytes, errorText);
    if (alive && isIdle())
        emit completed();
}
