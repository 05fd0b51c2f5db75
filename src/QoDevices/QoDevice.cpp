/*
 * Keeps a device icon in step with its stored state. The first arrival on the stage builds and
 * draws it; from then on setDvState() leads to showState(), which updates tooltip, look, badge,
 * controller and detail view in that order. The state belongs to the shared configuration and is
 * read anew each time. While the detail view edits a scheduled action, the shown value comes from
 * that view instead.
 */
#include "QoDevices/QoDevice.h"

#include "Art/Theme.h"
#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/StateText.h"
#include "Platform/Stage/TextField.h"
#include "QoDevices/QoDeviceArt.h"
#include "QoDevices/QoUserInteraction.h"
#include "QoDevices/ToolTipUp.h"
#include "QoDevices/controls/Controllers.h"

namespace {

constexpr int scenesSection = 3;
constexpr Milliseconds textMessageTime = 7000ms;

void clearMessage(QoDvState& state)
{
    state.messageState = 0;
    state.messageString.clear();
}

} // namespace

QoDevice::QoDevice(const Setup& setup, Timeline timeline)
    : Clip(std::move(timeline)), m_config(setup.config), m_functionID(setup.functionID), m_kind(setup.kind)
{
}

QColor QoDevice::accent() const
{
    return Theme::sectionColor(m_functionID);
}

QRectF QoDevice::face() const
{
    return {0, 0, m_kind.width, IconKind::side};
}

qreal QoDevice::restingScale() const
{
    return m_functionID == scenesSection ? QoSettings::qodSceneScale : qoSettings().icosize;
}

QPointF QoDevice::mapPos() const
{
    return {m_config->dvGeoZone.xPos, m_config->dvGeoZone.yPos};
}

void QoDevice::rehome(DisplayObject* layer, std::shared_ptr<QoDvConfig> config)
{
    // Only the owner and the place to return to change here; the icon stays where it is shown. The
    // new record must be in place before relabel() and setDvState(), which read it. The tooltip
    // hangs in the layer, not in the icon, so it is moved separately.
    setParent(layer);
    m_contenitore = layer;
    m_config = std::move(config);
    if (m_toolTip)
        layer->addChild(m_toolTip);
    relabel();
    setDvState();
}

bool QoDevice::fits(const QoDvConfig& config) const
{
    const QoDvConfig& own = *m_config;
    return config.idDv == own.idDv && config.idIcon == own.idIcon && config.dvType == own.dvType &&
           config.isLocked == own.isLocked;
}

void QoDevice::relabel()
{
    if (m_nameLabel)
        m_nameLabel->setText(m_config->shortLabel);
    if (m_esploso)
        m_esploso->relabel();
}

void QoDevice::onAddedToStage()
{
    // The icon changes parents when its view opens and closes; the flag keeps a later arrival from
    // building it twice.
    if (std::exchange(m_started, true))
        return;
    _initSubClass();
    showState(true);
}

void QoDevice::_initSubClass()
{
    on(Pointer::DoubleTap, this, [](PointerEvent& event) { event.stopPropagation(); });
    // The parent at this moment becomes the place to return to, so the icon must first be shown in
    // its own layer.
    m_contenitore = displayParent();
    setPos(mapPos());
    setScale(qoSettings().icosize);
    fitCaptions();
    m_controller = Controllers::make(*this);
    if (m_controller)
        addChild(m_controller);
}

void QoDevice::addNameLabel()
{
    m_nameLabel = addCaption(0, m_config->shortLabel);
}

void QoDevice::fitCaptions()
{
    // At an icon scale of 2 the captions get 0.5, and 2 x 0.5 leaves the type at its own size. A
    // scale of zero or less would spoil the division and counts as 1.
    const qreal own = restingScale();
    // The scenes' wheels are laid out for their larger names.
    const qreal scale = m_functionID == scenesSection || own <= 0 ? 1 : 1 / own;
    for (std::size_t line = 0; line < m_captions.size(); ++line)
        QoDeviceArt::placeCaption(m_captions[line], face(), static_cast<int>(line), scale);
}

TextField* QoDevice::addCaption(int line, const QString& text)
{
    return m_captions.emplace_back(QoDeviceArt::addCaption(this, face(), line, text));
}

double QoDevice::shownValue() const
{
    const DetailView* view = editingView();
    return view ? view->tempStateValue() : liveState().stateValue;
}

QString QoDevice::shownValueStr() const
{
    const DetailView* view = editingView();
    return view ? view->tempStateValueStr() : liveState().stateValueStr;
}

void QoDevice::sendDvState(const QoDvState& state) const
{
    if (QoManager* manager = qoApp().qoManager())
        manager->sendDvState(state);
}

QString QoDevice::verifyAndGetPreset(double value, const QString& valueStr) const
{
    return StateText::presetLabel(*m_config, value, valueStr);
}

QString QoDevice::getValueForScheduleElement(const QoDvState& state) const
{
    return m_controller ? m_controller->getValueForScheduleElement(state) : QString();
}

void QoDevice::setDvState()
{
    // An icon not yet built skips this and shows the stored state when it is. With stateTypeTrans
    // the look stays as it is, but message, badge, controller and view are still updated.
    if (m_started)
        showState(liveState().stateType != QoDvState::stateTypeTrans);
}

void QoDevice::showState(bool redrawsLook)
{
    const QoDvState& state = liveState();
    showMessage();
    if (redrawsLook)
        refresh();
    showBadge(state.stateType == QoDvState::stateTypeError ||
              state.messageState == QoDvState::stateTypeMsgError);
    if (m_controller)
        m_controller->valueRefreshed();
    // A view that is fading out has already undone its changes and gets no more updates.
    if (m_esploso && !m_closing)
        m_esploso->valueRefreshed();
}

void QoDevice::showMessage()
{
    const int message = liveState().messageState;
    // Stopped first, or the time left from an earlier text would take away the message that
    // follows it. The test below relies on the message types from text to alarm being numbered in
    // a row.
    m_toolTipHiding.stop();
    if (message >= QoDvState::stateTypeText && message <= QoDvState::stateTypeAlarm)
        viewToolTip(liveState().messageString);
    else if (m_toolTip)
        removeToolTip();
    if (message == QoDvState::stateTypeText)
        m_toolTipHiding = Clock::after(this, textMessageTime, [this] { removeToolTip(); });
}

void QoDevice::viewToolTip(const QString& text)
{
    // A counter has no layer to hang a tooltip in, nor has an icon whose layer is gone.
    if (!m_contenitore)
        return;
    if (!m_toolTip) {
        m_toolTip = make<ToolTipUp>();
        m_toolTip->setScale(qoSettings().icosize);
        m_toolTip->onTap(this, &QoDevice::removeToolTip);
    }
    m_contenitore->addChild(m_toolTip);
    m_toolTip->setText(text);
    // Invisible while the detail view is open; fadeCaptions() brings it back on the way home.
    m_toolTip->setAlpha(isEsploso() ? 0 : 1);
    placeToolTip();
}

void QoDevice::placeToolTip()
{
    // While the icon is lifted into the root, pos() is in the root's coordinates, so its place on
    // the map is used. A face of 40 x 40 at scale 1.5 is pointed at as 60 x 60.
    if (m_toolTip)
        m_toolTip->pointAt(
            {displayParent() == m_contenitore ? pos() : mapPos(), face().size() * restingScale()});
}

void QoDevice::removeToolTip()
{
    m_toolTipHiding.stop();
    if (m_toolTip)
        std::exchange(m_toolTip, nullptr)->dispose();
    // The device may be placed more than once, and a message dismissed here must not linger at its
    // other places. The icon's own state is cleared apart, since the list is empty for a device it
    // does not know.
    clearMessage(liveState());
    for (const auto& placement : qoSettings().dvConfigList.value(m_config->idDv))
        clearMessage(*placement->qoDvState);
    refresh();
}

QPointF QoDevice::badgePos() const
{
    // On a face of 40 x 40 this is (35, 3), just inside the upper right corner.
    return face().topRight() + QPointF(-5, 3);
}

void QoDevice::showBadge(bool shown)
{
    // Repeating the same answer changes nothing: a badge already there is kept.
    if (!shown)
        drop(m_badge);
    else if (!m_badge)
        m_badge = QoDeviceArt::addBadge(this, badgePos());
}
