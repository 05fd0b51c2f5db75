#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

/// The handle of a running request or read. Assigning to it aborts what it held, so
/// `m_fetch = Http::get(...)` restarts. Dropping it aborts nothing: the owner's end does.
class Transfer {
public:
    static constexpr qint64 maxBodyBytes = qint64{16} * 1024 * 1024;

    Transfer() = default;
    explicit Transfer(QObject* job) : m_job(job) {}
    Transfer(Transfer&& other) noexcept { m_job.swap(other.m_job); }
    Transfer& operator=(Transfer&& other) noexcept
    {
        if (this != &other) {
            abort();
            m_job.swap(other.m_job);
        }
        return *this;
    }

    /// No callback follows.
    void abort() { delete m_job.data(); }
    /// False from the moment the completion callback starts.
    bool isActive() const { return !m_job.isNull(); }

private:
    QPointer<QObject> m_job;
};

/// How a request or a read ended.
struct Response {
    enum class Error {
        None,
        /// Answered with a status outside 200 to 299; `body` holds the answer.
        Status,
        /// A bad address, or unreachable, broken off, stalled, too large or unreadable.
        Io,
        /// An untrusted certificate, or a redirect that is not safe to follow.
        Security,
    };

    Error error = Error::None;
    /// The HTTP status; 0 when there was none.
    int status = 0;
    QByteArray body;
    /// Fit for a log and for the user. It ends in the address, without login and query.
    QString errorText;
    /// The Retry-After header of an error answer, as it came.
    QByteArray retryAfter;

    bool ok() const { return error == Error::None; }
};

/// Called once, never from inside the call that started the transfer, and not once the owner is
/// deleted or disposed of. It may delete the owner.
using ResponseHandler = std::function<void(const Response&)>;
/// `total` is 0 when the size is not known.
using ProgressHandler = std::function<void(qint64 loaded, qint64 total)>;
