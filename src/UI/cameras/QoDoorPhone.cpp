#include "UI/cameras/QoDoorPhone.h"

#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Host/Host.h"
#include "Platform/Store/Deployment.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/cameras/CallVolume.h"
#include "UI/cameras/DoorThumbnail.h"
#include "UI/cameras/QoVideoCamBS.h"

namespace {

using Command = Host::Command;

/// For cameras and for locks alike; any further ones are left out.
constexpr size_t slotCount = 3;
constexpr double openValue = 2;

constexpr QRectF headerRect(88, 12, 888, 56);
/// Right of the caller, who is cut short rather than overlap it.
constexpr QRectF callTimeRect(812, 12, 164, 56);
constexpr QRectF lockNoticeRect(224, 522, 576, 20);
constexpr Milliseconds lockFeedbackTime = 2000ms;
constexpr QRectF videoImage(224, 88, 576, 432);
constexpr QPointF firstThumbnail(824, 88);
constexpr qreal thumbnailPitch = 146;
constexpr QRectF lockCard(0, 544, 298, 80);
constexpr qreal lockGap = 16;
constexpr QSizeF openButton(136, 56);
constexpr QRectF answerRect(224, 660, 280, 72);
constexpr QRectF hangRect(520, 660, 280, 72);

QoDoorCamera builtInCamera()
{
    const QString folder = "http://" + deployment().doorCameraHost + "/enu/";
    return {.id = 192,
            .desc = "Cancello",
            .url = folder + "camera640x480.jpg",
            .urlSmall = folder + "camera320x240.jpg"};
}

void sendAccount()
{
    const std::optional<QoSIPConf>& account = qoSettings().doorPhone.sipConf;
    if (qoSettings().isOnPanel() && account) {
        const QStringList fields{account->name, account->SIPInt, account->SIPPwd, account->SIPServer};
        host().send(Command::SIPConfig, fields.join(";-;"));
    }
}

/// As "m:ss", and "h:mm:ss" from an hour on.
QString callTimeText(Milliseconds elapsed)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    const auto twoDigits = [](qint64 value) { return QString::number(value).rightJustified(2, '0'); };
    const QString tail = ':' + twoDigits(seconds % 60);
    if (seconds < 3600)
        return QString::number(seconds / 60) + tail;
    return QString::number(seconds / 3600) + ':' + twoDigits(seconds / 60 % 60) + tail;
}

} // namespace

QoDoorPhone::QoDoorPhone(const std::optional<QString>& caller)
{
    setCoversWidgets(true);
    Art::addBackdrop(this);
    addHeader();
    m_volume = add<CallVolume>(Theme::doorPhone);
    addCallButtons();
    addCameras();
    addLocks();
    if (caller) {
        newCall(*caller);
    } else {
        m_callOver = true;
        showCall({});
    }
    sendAccount();
}

void QoDoorPhone::newCall(const QString& caller)
{
    // Whatever became of the last call, this one still rings.
    m_answered = false;
    m_callOver = false;
    stopCallTime();
    showCall(caller);
}

void QoDoorPhone::showWithoutCall()
{
    showCall({});
}

void QoDoorPhone::showCall(const QString& caller)
{
    m_caller->setText(caller);
    showEnded(false);
    resetTimer();
}

void QoDoorPhone::callCancelled()
{
    m_callOver = true;
    stopCallTime();
}

void QoDoorPhone::addHeader()
{
    const auto* label =
        add<TextField>(headerRect, Theme::title.colored(Theme::doorPhone), texts().chiamata_u);
    QRectF callerRect = headerRect.adjusted(label->textWidth() + 14, 0, 0, 0);
    callerRect.setRight(callTimeRect.left() - 16);
    m_caller = add<TextField>(callerRect, Theme::title);
    m_caller->setName("txtChiamante");

    // The answer button stays as it is, so the taken call shows here.
    m_callTime = add<TextField>(callTimeRect.adjusted(36, 0, 0, 0), Theme::heading.colored(Theme::success));
    m_callTime->setName("txtDurata");
    Art::addGlyph(m_callTime, Glyph::Call, Art::squareAt({-20, callTimeRect.height() / 2}, 28),
                  Theme::success);
    m_callTime->setVisible(false);
}

void QoDoorPhone::addCallButtons()
{
    // Without locks the buttons move up into their row.
    const qreal rise = qoSettings().doorPhone.devices.empty() ? lockCard.height() : 0;
    const auto addButton = [this, rise](const QString& name, const QRectF& rect, const QString& label,
                                        ButtonLook look, Glyph glyph, void (QoDoorPhone::*tapped)()) {
        auto* button = add<QoSimpleButton>(rect.translated(0, -rise), label, look);
        button->setName(name);
        button->setLabelFormat(Theme::button.sized(20));
        button->setGlyph(glyph, 30);
        button->onTap(this, tapped);
        return button;
    };
    addButton("btnAnswer", answerRect, texts().rispondi_u, ButtonLook::Primary, Glyph::Call,
              &QoDoorPhone::onAnswer)
        ->setColor(Theme::success);
    m_hang = addButton("btnHang", hangRect, texts().chiudi_upper, ButtonLook::Primary, Glyph::CallEnd,
                       &QoDoorPhone::onHangUp);
    m_hang->setColor(Theme::danger);
    m_cancel = addButton("btnCancel", hangRect, texts().esci_u, ButtonLook::Plain, Glyph::Logout,
                         &QoDoorPhone::onExit);
}

void QoDoorPhone::addCameras()
{
    std::vector<QoDoorCamera>& cameras = qoSettings().doorPhone.video;
    if (cameras.empty())
        cameras.push_back(builtInCamera());

    m_mainView = add<QoVideoCamBS>(cameras.front().url, videoImage.size());
    m_mainView->setPos(videoImage.topLeft());
    for (size_t i = 0; i < std::min(cameras.size(), slotCount); ++i) {
        auto* thumbnail = add<DoorThumbnail>(cameras[i], Theme::doorPhone);
        thumbnail->setName("thumbObj" + QString::number(i));
        thumbnail->setPos(firstThumbnail + QPointF(0, static_cast<qreal>(i) * thumbnailPitch));
        thumbnail->onTap(this, [this, i] { onCameraChosen(i); });
        m_thumbnails.push_back(thumbnail);
    }
}

void QoDoorPhone::addLocks()
{
    constexpr qreal padding = 12;
    const std::vector<QoDoorDevice>& locks = qoSettings().doorPhone.devices;
    const size_t count = std::min(locks.size(), slotCount);
    QRectF card = lockCard;
    // Three span the panel; fewer line up with the buttons below.
    if (count < slotCount)
        card.setWidth(answerRect.width());
    const qreal pitch = card.width() + lockGap;
    if (count > 0) {
        m_lockNotice = add<TextField>(lockNoticeRect, Theme::caption.colored(Theme::danger).centered());
        m_lockNotice->setVisible(false);
    }
    card.moveLeft(videoImage.center().x() - (static_cast<qreal>(count) * pitch - lockGap) / 2);

    for (size_t i = 0; i < count; ++i, card.translate(pitch, 0)) {
        Art::addCard(this, card);
        const QRectF key({card.right() - padding - openButton.width(), card.top() + padding}, openButton);
        const QRectF name(card.topLeft() + QPointF(padding + 6, padding), key.bottomLeft() - QPointF(8, 0));
        add<TextField>(name, Theme::strong, locks[i].desc)->setWordWrap(true);
        // A lock that names no device has nothing to open.
        if (std::isnan(locks[i].idDv))
            continue;

        auto* button = add<QoSimpleButton>(key, texts().apri_u, ButtonLook::Primary, Glyph::LockOpen);
        button->setName("btnOpen" + QString::number(i));
        button->setColor(Theme::doorPhone);
        button->onTap(this, &QoDoorPhone::onOpenDoor);
        m_lockCommands[button->name()] = {
            .stateType = QoDvState::stateTypeDigital, .idDv = locks[i].idDv, .stateValue = openValue};
    }
}

void QoDoorPhone::showEnded(bool ended)
{
    m_hang->setVisible(!ended);
    m_cancel->setVisible(ended);
}

void QoDoorPhone::startCallTime()
{
    m_callTime->setVisible(true);
    m_answeredAt = Clock::elapsed();
    m_callTime->setText(callTimeText({}));
    m_callClock = Clock::every(
        this, 1000ms, [this] { m_callTime->setText(callTimeText(Clock::elapsed() - m_answeredAt)); });
}

void QoDoorPhone::stopCallTime()
{
    m_callClock.stop();
    m_callTime->setVisible(false);
}

void QoDoorPhone::onAnswer()
{
    host().send(Command::SIPAnswer, "true");
    m_autoClose.stop();
    if (!std::exchange(m_answered, true) && !m_callOver)
        startCallTime();
}

void QoDoorPhone::onHangUp()
{
    // Taken first, so that a call that is still ringing ends too.
    host().send(Command::SIPAnswer, "true");
    host().send(Command::SIPAnswer, "false");
    m_answered = false;
    m_callOver = true;
    stopCallTime();
    showEnded(true);
    resetTimer();
}

void QoDoorPhone::endCall()
{
    if (m_answered)
        onExit();
    else
        closeMe();
}

void QoDoorPhone::onExit()
{
    host().send(Command::SIPAnswer, "false");
    host().send(Command::closeVideo, "0");
    closeMe();
}

void QoDoorPhone::onCameraChosen(size_t index)
{
    resetTimer();
    for (DoorThumbnail* thumbnail : m_thumbnails)
        thumbnail->setSelected(thumbnail == m_thumbnails[index]);
    if (std::exchange(m_currVideo, index) == index)
        return;
    // The server may have sent a shorter list since the panel opened.
    const std::vector<QoDoorCamera>& cameras = qoSettings().doorPhone.video;
    m_mainView->setUrl(index < cameras.size() ? cameras[index].url : QString());
    host().send(Command::currVideo, QString::number(index));
}

void QoDoorPhone::onOpenDoor(PointerEvent& event)
{
    resetTimer();
    const auto lock = m_lockCommands.find(event.currentTarget->name());
    if (lock == m_lockCommands.end()) {
        host().send(Command::SIP_DTMFSend, deployment().doorToneCode);
        return;
    }
    // The manager of the moment: the link may have been rebuilt since the panel opened.
    QoManager* manager = qoApp().qoManager();
    const bool canSend = manager && manager->isLinkUp();
    if (canSend)
        manager->sendDvState(lock->second);
    showLockSent(qobject_cast<QoSimpleButton*>(event.currentTarget), canSend);
}

void QoDoorPhone::showLockSent(QoSimpleButton* button, bool sent)
{
    clearLockFeedback();
    if (sent && button)
        button->setGlyph(Glyph::Check);
    m_lockNotice->setText(sent ? QString() : texts().war_connessione_persa);
    m_lockNotice->setVisible(!sent);
    m_lockFeedback = Clock::after(this, lockFeedbackTime, [this] { clearLockFeedback(); });
}

void QoDoorPhone::clearLockFeedback()
{
    m_lockFeedback.stop();
    m_lockNotice->setVisible(false);
    for (auto* button : findChildren<QoSimpleButton*>()) {
        if (m_lockCommands.contains(button->name()))
            button->setGlyph(Glyph::LockOpen);
    }
}

void QoDoorPhone::resetTimer()
{
    m_autoClose = Clock::after(this, timeOutTime, [this] { closeMe(); });
}

void QoDoorPhone::closeMe()
{
    if (isDisposed())
        return;
    m_autoClose.stop();
    m_volume->restore();
    host().send(Command::closeVideo, "0");
    dispose();
}
