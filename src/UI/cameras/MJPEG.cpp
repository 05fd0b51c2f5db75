#include "UI/cameras/MJPEG.h"

#include "Platform/Net/Pictures.h"
#include "Platform/Net/TcpSocket.h"
#include "UI/cameras/CameraAddress.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcStream, "tesmora.camera.stream", QtWarningMsg)
constexpr Milliseconds screenFrame{1000 / Clock::framesPerSecond};
} // namespace

MJPEG::MJPEG(const QString& address, QSizeF size)
    : CameraView(size, Fit::NeverEnlarged), m_socket(new TcpSocket(this))
{
    const auto stream = CameraAddress::stream(address);
    if (!stream) {
        qCDebug(lcStream) << "Not a usable stream address";
        return;
    }
    connect(m_socket, &TcpSocket::connected, this,
            [this, request = stream->request()] { m_socket->send(request); });
    connect(m_socket, &TcpSocket::received, this, &MJPEG::handleData);
    connect(m_socket, &TcpSocket::failed, this, [this, name = stream->forLog()](const QString& reason) {
        qCDebug(lcStream).noquote() << reason + ':' << name;
        emit videoError();
    });
    m_socket->open(stream->host, stream->port);
}

void MJPEG::onRemovedFromStage()
{
    m_socket->close();
}

void MJPEG::handleData(const QByteArray& bytes)
{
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
