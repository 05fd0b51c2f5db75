/*
 * Keeps a camera picture current by asking for the next snapshot as soon as the last one has
 * arrived. fetch() and onFetched() keep this loop going, and the stage callbacks start and end it
 * through m_state, which moves only forward, so a view put back on the stage stays idle.
 */
#include "UI/cameras/QoVideoCamBS.h"

#include "Platform/Net/Pictures.h"
#include "UI/cameras/CameraAddress.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcSnapshot, "tesmora.camera.snapshot", QtWarningMsg)
} // namespace

QoVideoCamBS::QoVideoCamBS(const QString& address, QSizeF size)
    : CameraView(size), m_url(CameraAddress::url(address))
{
}

void QoVideoCamBS::setUrl(const QString& address)
{
    m_url = CameraAddress::url(address);
    clearPicture();
    if (m_state == State::Refreshing)
        fetch();
}

void QoVideoCamBS::onAddedToStage()
{
    if (m_state != State::Created)
        return;
    m_state = State::Refreshing;
    fetch();
}

void QoVideoCamBS::onRemovedFromStage()
{
    m_state = State::Ended;
    m_fetch.abort();
    m_retry.stop();
    if (!isDisposed())
        clearPicture();
}

void QoVideoCamBS::fetch()
{
    // setUrl() may come during the wait after a failure, and the pending retry would then start
    // another request.
    m_retry.stop();
    m_fetch = Pictures::loadFresh(this, m_url, std::bind_front(&QoVideoCamBS::onFetched, this), pixelSize());
}

void QoVideoCamBS::onFetched(const QImage& picture, const QString& errorText)
{
    if (picture.isNull()) {
        qCDebug(lcSnapshot).noquote() << "error occured with snapshot:" << errorText;
        m_retry = Clock::after(this, lostContact(), [this] { fetch(); });
        return;
    }
    showPicture(picture);
    fetch();
}
