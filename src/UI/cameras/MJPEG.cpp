#include "UI/cameras/MJPEG.h"

#include "Platform/Net/Pictures.h"
#include "Platform/Net/TcpSocket.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcStream, "tesmora.camera.stream", QtWarningMsg)
constexpr Milliseconds screenFrame{1000 / Clock::framesPerSecond};
constexpr Milliseconds stallCheck = 1000ms;
} // namespace

MJPEG::MJPEG(const QString& address, QSizeF size)
    : CameraView(size, Fit::NeverEnlarged), m_address(CameraAddress::stream(address)),
      m_socket(new TcpSocket(this))
{
    if (!m_address) {
        qCDebug(lcStream) << "Not a usable stream address";
        return;
    }
    connect(m_socket, &TcpSocket::connected, this, [this] { m_socket->send(m_address->request()); });
    connect(m_socket, &TcpSocket::received, this, &MJPEG::handleData);
    connect(m_socket, &TcpSocket::closed, this, [this] { lose("Closed by the camera"); });
    connect(m_socket, &TcpSocket::failed, this, [this](const QString& reason) {
        lose(reason);
        emit videoError();
    });
    dial();
}

void MJPEG::onRemovedFromStage()
{
    m_ended = true;
    m_socket->close();
    m_stallCheck.stop();
    m_redial.stop();
    m_pause.stop();
}

void MJPEG::dial()
{
    if (m_ended)
        return;
    // Nothing of the last connection may show after the first frame of this one.
    m_cutter = JpegCutter();
    m_newest.reset();
    m_pause.stop();
    m_lastHeard = Clock::elapsed();
    m_socket->open(m_address->host, m_address->port);
    m_stallCheck = Clock::every(this, stallCheck, [this] {
        if (Clock::elapsed() - m_lastHeard >= stallTime)
            lose("Silent for a while");
    });
}

void MJPEG::lose(const QString& reason)
{
    qCDebug(lcStream).noquote() << reason + ':' << m_address->forLog();
    m_socket->close();
    m_stallCheck.stop();
    m_pause.stop();
    if (!m_ended)
        m_redial = Clock::after(this, lostContact(), [this] { dial(); });
}

void MJPEG::handleData(const QByteArray& bytes)
{
    m_lastHeard = Clock::elapsed();
    m_cutter.append(bytes);
    while (auto frame = m_cutter.next()) {
        m_newest = std::move(frame);
        emit videoReady();
    }
    if (!m_pause.isActive())
        displayImage();
}

void MJPEG::displayImage()
{
    const auto frame = std::exchange(m_newest, std::nullopt);
    if (!frame)
        return;
    if (const QImage picture = Pictures::decode(*frame, pixelSize()); !picture.isNull())
        showPicture(picture);
    m_pause = Clock::after(this, screenFrame, [this] { displayImage(); });
}
