#pragma once

#include "UI/cameras/CameraView.h"
#include "UI/cameras/JpegCutter.h"

class TcpSocket;

/// Reads a motion-JPEG stream and shows its newest frame. It connects at once, never reconnects, and
/// hangs up when it leaves the stage.
class MJPEG : public CameraView {
    Q_OBJECT

public:
    MJPEG(const QString& address, QSizeF size);

signals:
    /// For every frame cut from the stream, also one that a newer frame overtakes.
    void videoReady();
    void videoError();

protected:
    void onRemovedFromStage() override;

private:
    void handleData(const QByteArray& bytes);
    void displayImage();

    TcpSocket* m_socket;
    JpegCutter m_cutter;
    std::optional<QByteArray> m_newest;
    /// Runs for one screen frame after each decoding.
    Timer m_pause;
};
