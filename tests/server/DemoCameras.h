#pragma once

#include "support/LoopbackCamera.h"

#include <QTimer>

/// Cameras that film a drawn street by themselves, 15 times a second, and follow pan/tilt commands.
class DemoCameras {
public:
    /// `report` gets each pan/tilt request.
    DemoCameras(quint16 port, std::function<void(const QString&)> report);

    bool isListening() const { return m_camera.web.isListening(); }

private:
    void obey(const QString& query);
    QImage film(const QString& path) const;

    LoopbackCamera m_camera;
    QTimer m_shutter;
    int m_frame = 0;
    QPoint m_aim;
    QPoint m_motion;
};
