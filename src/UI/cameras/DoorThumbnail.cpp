#include "UI/cameras/DoorThumbnail.h"

#include "Art/Shapes.h"
#include "Info/DoorPhoneConfig.h"
#include "Platform/Net/Pictures.h"
#include "UI/cameras/CameraAddress.h"
#include "UI/cameras/CameraView.h"

#include <QLoggingCategory>
#include <QPainter>

namespace {

Q_LOGGING_CATEGORY(lcThumbnail, "tesmora.camera.thumbnail", QtWarningMsg)

constexpr QRectF pictureRect(0, 0, 152, 114);
constexpr QRectF nameRect(0, 116, 152, 24);
constexpr qreal ringWidth = 3;

} // namespace

DoorThumbnail::DoorThumbnail(const QoDoorCamera& camera, const QColor& color)
    : m_video(add<CameraView>(pictureRect.size())), m_ring(add()),
      m_name(add<TextField>(nameRect, Theme::strong.sized(14).centered(), camera.desc)),
      m_url(CameraAddress::url(camera.urlSmall)), m_color(color)
{
    setChildrenPointerEnabled(false);
    setHitArea(pictureRect.united(nameRect));
    on(Pointer::Press, this, [this] { setPressed(true); });
    for (const Pointer end : {Pointer::Release, Pointer::ReleaseOutside, Pointer::Out})
        on(end, this, [this] { setPressed(false); });
    updateView();
    load();
}

void DoorThumbnail::setSelected(bool selected)
{
    m_selected = selected;
    updateView();
}

void DoorThumbnail::onRemovedFromStage()
{
    m_load.abort();
    m_retry.stop();
}

void DoorThumbnail::load()
{
    const auto done = [this](const QImage& picture, const QString& errorText) {
        if (!picture.isNull()) {
            m_video->showPicture(picture);
            return;
        }
        qCDebug(lcThumbnail).noquote() << errorText;
        // A camera that is away when the call comes may be back before it ends.
        m_retry = Clock::after(this, m_video->lostContact(), [this] { load(); });
    };
    m_load = Pictures::loadFresh(this, m_url, done, m_video->pixelSize());
}

void DoorThumbnail::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) != pressed)
        updateView();
}

void DoorThumbnail::updateView()
{
    m_name->setTextColor(m_selected ? m_color : Theme::mutedText);
    m_ring->setVisible(m_selected || m_pressed);
    m_ring->setArt(pictureRect, [this](QPainter& painter) {
        constexpr qreal inset = ringWidth / 2;
        painter.setPen(QPen(m_color, ringWidth));
        painter.setBrush(Theme::withAlpha(m_color, m_pressed ? 0.3 : 0));
        painter.drawRoundedRect(pictureRect.adjusted(inset, inset, -inset, -inset), Theme::corner - inset,
                                Theme::corner - inset);
    });
}
