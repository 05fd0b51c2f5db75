#include "UI/cameras/PanTiltBar.h"

#include "Info/language.h"
#include "Platform/Host/Host.h"
#include "Platform/Net/Http.h"
#include "Platform/Store/Deployment.h"
#include "Toolkit/QoDoubleStateButton.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/cameras/CameraAddress.h"
#include "UI/cameras/CameraRequests.h"

namespace {

constexpr QStringView ptzCmdPath = u"/decoder_control.cgi";

constexpr QPointF barPos(118, 688);
constexpr QSizeF keySize(84, 60);
constexpr qreal keyGap = 8;
constexpr qreal keyPitch = keySize.width() + keyGap;
constexpr qreal zoomX = 396;
constexpr QRectF revertRect(608, 0, 180, keySize.height());

void request(const QString& address)
{
    // A stream's address may come without a scheme.
    CameraRequests::instance().send(
        CameraAddress::url(address.contains("://") ? address : "http://" + address));
}

} // namespace

PanTiltBar::PanTiltBar()
    : m_revert(add<QoDoubleStateButton>(revertRect, texts().inverti_u, ToggleLook::Switch, Theme::accent))
{
    setName("barraPTZ");
    setPos(barPos);
    setVisible(false);

    constexpr Move up{TILT_UP, TILT_UP_STOP};
    constexpr Move down{TILT_DOWN, TILT_DOWN_STOP};
    constexpr Move left{PAN_LEFT, PAN_LEFT_STOP};
    constexpr Move right{PAN_RIGHT, PAN_RIGHT_STOP};
    addDirection("ptzLeft", Glyph::ArrowBack, 0, left, right);
    addDirection("ptzUp", Glyph::ArrowUpward, keyPitch, up, down);
    addDirection("ptzDown", Glyph::ArrowDownward, 2 * keyPitch, down, up);
    addDirection("ptzRight", Glyph::ArrowForward, 3 * keyPitch, right, left);
    addZoom("ptzZoomOut", Glyph::ZoomOut, zoomX);
    addZoom("ptzZoomIn", Glyph::ZoomIn, zoomX + keyPitch);

    // It switches at the press, like its neighbours.
    m_revert->setReactive(false);
    listen(m_revert, "ptzRevert", [this] { m_revert->switchState(); });
}

void PanTiltBar::steer(const std::optional<QString>& address)
{
    onCamStopController();
    m_urlForControl = address ? CameraAddress::controlBase(*address) : QString();
    setVisible(address.has_value());
}

void PanTiltBar::onRemovedFromStage()
{
    onCamStopController();
}

void PanTiltBar::addDirection(const QString& name, Glyph glyph, qreal x, Move move, Move reverse)
{
    auto* key = add<QoSimpleButton>(QRectF({x, 0}, keySize), glyph, ButtonLook::Plain);
    listen(key, name, [this, move, reverse] { onCamController(m_revert->selected() ? reverse : move); });
    // The key hears of its release even when what lies under the finger keeps the event to itself.
    for (const Pointer end : {Pointer::Release, Pointer::ReleaseOutside})
        key->on(end, this, &PanTiltBar::onCamStopController);
}

void PanTiltBar::addZoom(const QString& name, Glyph glyph, qreal x)
{
    // The protocol has no code for zooming, and so nothing to stop.
    listen(add<QoSimpleButton>(QRectF({x, 0}, keySize), glyph, ButtonLook::Plain), name,
           [this] { sendPress(std::nullopt); });
}

void PanTiltBar::listen(Button* button, const QString& name, std::function<void()> pressed)
{
    button->setName(name);
    // A near miss would close the viewer.
    button->setHitArea(QRectF({}, button->size()).adjusted(-keyGap / 2, -keyGap, keyGap / 2, keyGap));
    button->on(Pointer::Press, this, [pressed = std::move(pressed)](PointerEvent& event) {
        event.stopPropagation();
        pressed();
    });
}

void PanTiltBar::onCamController(Move move)
{
    m_stopToSend = move.stop;
    sendPress(move.start);
}

void PanTiltBar::onCamStopController()
{
    const auto stop = std::exchange(m_stopToSend, std::nullopt);
    if (stop && !m_urlForControl.isEmpty())
        request(addressOf(stop));
}

void PanTiltBar::sendPress(std::optional<Command> command)
{
    if (m_urlForControl.isEmpty())
        return;
    const QString address = addressOf(command);
    request(address);
    host().send(Host::Command::urlReq, address);
}

QString PanTiltBar::addressOf(std::optional<Command> command) const
{
    const QString code = command ? "command=" + QString::number(*command) : QString();
    const QByteArray account =
        Http::formEncoded({{"user", deployment().ptzUser}, {"pwd", deployment().ptzPwd}});
    return m_urlForControl + ptzCmdPath.toString() + '?' + code + '&' + account;
}
