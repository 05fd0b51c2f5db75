#include "UI/cameras/CameraRequests.h"

#include "Context/QoApp.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPanTilt, "tesmora.camera.pantilt", QtWarningMsg)
} // namespace

CameraRequests& CameraRequests::instance()
{
    static QPointer<CameraRequests> instance;
    if (!instance)
        instance = new CameraRequests(&qoApp());
    return *instance;
}

void CameraRequests::send(const QUrl& url)
{
    const QString key = url.host() + ":" + QString::number(url.port(80));
    Camera& camera = m_cameras[key];
    if (camera.waiting.size() >= mostWaiting) {
        qCDebug(lcPanTilt) << "Too many requests wait for the camera";
        camera.waiting.pop_front();
    }
    camera.waiting.push_back(url);
    if (!camera.busy)
        sendNext(key);
}

void CameraRequests::sendNext(const QString& key)
{
    Camera& camera = m_cameras[key];
    if (camera.waiting.empty()) {
        m_cameras.erase(key);
        return;
    }
    camera.busy = true;
    const QUrl url = camera.waiting.front();
    camera.waiting.pop_front();
    Http::send(this, {.url = url, .timeout = answerTimeout}, [this, key](const Response& response) {
        if (!response.ok())
            qCDebug(lcPanTilt) << "Errore nel tentativo di comunicare movimenti alla telecamera";
        sendNext(key);
    });
}
