#pragma once

#include "Platform/Net/Http.h"

#include <deque>
#include <map>

/// The pan/tilt requests of all viewers. Those to one camera go out one at a time, in the order given,
/// so that a stop never overtakes the move it ends. It lives as long as the application's root.
class CameraRequests : public QObject {
    Q_OBJECT

public:
    /// Short, so that a camera that does not answer holds the next request up only briefly.
    static constexpr Milliseconds answerTimeout = 5000ms;
    /// Beyond this many waiting for one camera, the oldest waiting is dropped: the newest may be the stop
    /// that leaves the camera at rest.
    static constexpr size_t mostWaiting = 16;

    static CameraRequests& instance();

    void send(const QUrl& url);

private:
    using QObject::QObject;

    struct Camera {
        std::deque<QUrl> waiting;
        bool busy = false;
    };

    void sendNext(const QString& camera);

    std::map<QString, Camera> m_cameras;
};
