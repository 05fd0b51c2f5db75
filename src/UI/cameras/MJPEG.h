#pragma once

#include "UI/cameras/CameraAddress.h"
#include "UI/cameras/CameraView.h"
#include "UI/cameras/JpegCutter.h"

class TcpSocket;

/// Reads a motion-JPEG stream and shows its newest frame. It connects at once, and while it is shown it
/// connects again whenever the stream ends, stalls or fails. It hangs up for good when it leaves the stage.
class MJPEG : public CameraView {
    Q_OBJECT

public:
    /// A stream that sends not a byte for this long counts as lost. A busy camera may send a frame only
    /// every few seconds, and dialling it again would only make it slower.
    static constexpr Milliseconds stallTime = 15'000ms;

    MJPEG(const QString& address, QSizeF size);

signals:
    /// For every frame cut from the stream, also one that a newer frame overtakes.
    void videoReady();
    void videoError();

protected:
    void onRemovedFromStage() override;

private:
    void dial();
    void lose(const QString& reason);
    void handleData(const QByteArray& bytes);
    void displayImage();

    std::optional<StreamAddress> m_address;
    TcpSocket* m_socket;
    JpegCutter m_cutter;
    std::optional<QByteArray> m_newest;
    /// Runs for one screen frame after each decoding.
    Timer m_pause;
    Timer m_stallCheck;
    Timer m_redial;
    Milliseconds m_lastHeard{};
    bool m_ended = false;
};
