/*
 * Runs the detail view of one device on top of DetailParts: its presets, its schedule list and the
 * editing of one action. The constructor builds and wires the parts; the first arrival on the
 * stage draws the texts and presets and, unless options.presetOnly is set, asks for the schedules,
 * which come in through onScheduleList(). m_draft steers the presets: with a draft they change the
 * draft, without one they command the device. closeEsploso() ends the listening and editing and
 * lifts the guard that setClickable() puts up.
 */
#include "UI/esploso/QoEsploso.h"

#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Platform/Stage/Stage.h"
#include "QoDevices/QoUserInteraction.h"
#include "QoDevices/visual/TextLabel.h"
#include "Toolkit/QoSimpleButton.h"
#include "UI/esploso/PresetGrid.h"
#include "UI/esploso/QoCalendar.h"
#include "UI/esploso/QoSchedules.h"
#include "UI/esploso/QoTimePanel.h"
#include "UI/esploso/ScheduleRows.h"
#include "UI/esploso/WeekPane.h"

namespace {

/// The layers of the content. A pane takes taps as soon as it starts to arrive.
enum Layer { ShieldLayer = 1, PaneLayer };

} // namespace

// m_parts is built from m_content and m_layout, and members are built in declaration order, so
// both must be declared before it.
QoEsploso::QoEsploso(QoDevice* device)
    : m_device(*device), m_layout{.isTextLabel = dynamic_cast<TextLabel*>(device) != nullptr},
      m_backdrop(Art::addBackdrop(this)), m_content(add()),
      m_parts(m_content, m_layout, *device, [this] { return mayEdit(); }), m_shield(m_content->add())
{
    m_shield->setHitArea(Stage::rect.adjusted(-Stage::rect.width(), 0, 0, 0));
    m_shield->setVisible(false);
    m_shield->setLayer(ShieldLayer);
    m_parts.paneWeek->setLayer(PaneLayer);
    m_parts.calendar->setLayer(PaneLayer);
    registerElementEvents();
}

void QoEsploso::registerElementEvents()
{
    m_parts.bmcAggiungiLungo->onTap(this, &QoEsploso::onAdd);
    m_parts.bmcAggiungiCorto->onTap(this, &QoEsploso::onAdd);
    m_parts.bElimina->onTap(this, &QoEsploso::onDelete);
    m_parts.bAnnulla->onTap(this, &QoEsploso::undoChanges);
    m_parts.bAnnullaLungo->onTap(this, &QoEsploso::undoChanges);
    m_parts.bConfermaProg->onTap(this, &QoEsploso::onConfirm);
    m_parts.btnTuttiGiorni->onTap(this, &QoEsploso::onEveryDay);
    m_parts.btnSettimanale->onTap(this, [this] { openPane(Pane::Week); });
    m_parts.btnCalendario->onTap(this, [this] { openPane(Pane::Calendar); });
    m_parts.bar5->schEn->onTap(this, [this] {
        if (!m_isLocked)
            m_parts.schedules->toggleEnabled();
    });
    connect(m_parts.schedules.get(), &QoSchedules::scheduleSelected, this, &QoEsploso::onRowTapped);
    connect(m_parts.barOrario.get(), &QoTimePanel::eventNewTime, this, &QoEsploso::onNewTime);
    connect(m_parts.paneWeek.get(), &WeekPane::tapped, this, [this] {
        if (m_pane)
            markModified();
    });
}

void QoEsploso::onAddedToStage()
{
    // m_presets doubles as the sign that the view is drawn, so a second arrival adds nothing
    // twice.
    if (!m_presets)
        draw();
}

void QoEsploso::draw()
{
    // The backdrop is a child, so the negative position puts it at the origin of the view's
    // parent.
    m_backdrop->setPos(-pos());
    Tween::from(m_backdrop, Movable::tweenSpeed, {.alpha = 0});

    const QoDvConfig& config = m_device.qoDvConfig();
    const QColor color = Theme::funcColor();
    const qreal width = m_layout.right() - m_device.x();
    m_name = m_content->add<TextField>(QRectF(m_device.x(), 5, width, 30),
                                       TextFormat{.size = 24, .weight = QFont::Bold, .color = color},
                                       config.shortLabel);
    m_description = m_content->add<TextField>(QRectF(m_device.x(), 35, width, 24), Theme::body.colored(color),
                                              config.description);

    m_presets = m_content->add<PresetGrid>(config.presets, options, m_layout);
    connect(m_presets, &PresetGrid::presetSelected, this, &QoEsploso::presetSelected);
    valueRefreshed();

    qoApp().pushPersistent();
    if (options.presetOnly)
        return;
    m_parts.showStateBar();
    if (QoManager* manager = qoApp().qoManager()) {
        // An ask made while the link is down is lost, and one made just before it may go unanswered.
        connect(manager, &QoManager::connected, this, &QoEsploso::askForList);
        askForList();
    }
}

void QoEsploso::askForList()
{
    QoManager* manager = qoApp().qoManager();
    // After closing, a late connected signal must not ask again; a list that takes no other needs
    // no further ask.
    if (manager && !m_isClosed && !m_parts.schedules->schedules().takesNoOther())
        manager->askQoSchedule(m_device.qoDvConfig().idDv, this,
                               [this](const auto& list) { onScheduleList(list); });
}

double QoEsploso::tempStateValue() const
{
    return (m_draft ? m_draft->state() : m_device.liveState()).stateValue;
}

QString QoEsploso::tempStateValueStr() const
{
    return (m_draft ? m_draft->state() : m_device.liveState()).stateValueStr;
}

void QoEsploso::valueRefreshed()
{
    // Live values leave the highlight alone during an edit, when it stands for the draft's state.
    if (m_presets && !m_draft)
        m_presets->highlight(tempStateValue(), tempStateValueStr());
}

void QoEsploso::relabel()
{
    if (!m_name)
        return;
    m_name->setText(m_device.qoDvConfig().shortLabel);
    m_description->setText(m_device.qoDvConfig().description);
}

void QoEsploso::presetSelected(const QoPreset& preset)
{
    // readOnly blocks only the direct command, so a draft still takes the preset.
    if (m_draft) {
        m_draft->takePreset(m_device.qoDvConfig(), preset);
        showFutureState();
        updateSelectedSchedule();
    } else if (!options.readOnly) {
        m_device.sendDvState(presetCommand(m_device.qoDvConfig(), preset));
    }
}

void QoEsploso::onScheduleList(const QoScheduleConfig& list)
{
    DeviceSchedules& schedules = m_parts.schedules->schedules();
    if (isDisposed() || !schedules.offer(list, qoSettings().isDemo))
        return;
    if (schedules.takesNoOther())
        stopListening();

    // A list that follows one without an id may find an edit under way. A new action carries on in it.
    const bool locked = list.isLocked || m_device.qoDvConfig().isLocked;
    m_parts.schedules->draw();
    // A lock ends even the adding of a new action.
    if (locked || !m_parts.schedules->isAdding())
        abandonEditing();
    // An open pane also hides the list, so visibility alone would bring it back in the middle of
    // an edit.
    if (!m_parts.schedules->isVisible() && !m_draft)
        m_parts.showList();
    viewAsLocked(locked);
}

void QoEsploso::stopListening() const
{
    // Must pass the same listener as askQoSchedule() did.
    if (QoManager* manager = qoApp().qoManager())
        manager->askQoSchedRemoveEvent(this);
}

void QoEsploso::viewAsLocked(bool locked)
{
    // exchange() stores the new value and returns the old one, so the fade runs only on a change.
    if (std::exchange(m_isLocked, locked) != locked)
        Tween::to(m_content, Movable::tweenSpeed, {.alpha = locked ? 0.5 : 1}, {.ease = Movable::easingMode});
}

void QoEsploso::closeEsploso()
{
    m_isClosed = true;
    stopListening();
    abandonEditing();
    // The icon must not stay guarded by a view that is about to go.
    m_guard.stop();
    // The stopped timer would have lifted the guard, so it is lifted here.
    setClickable(true);
    // The view's own children take no taps from here on, even though the shield is gone.
    setChildrenPointerEnabled(false);
}

void QoEsploso::enableClickAfterMs(Milliseconds span)
{
    // Only lifts the guard; the caller must have put it up with setClickable(false).
    m_guard = Clock::after(this, span, [this] { setClickable(true); });
}

void QoEsploso::setClickable(bool clickable)
{
    // The shield covers the view's content, while the controller and the close listener belong to
    // the device. All three must switch together, or a part would stay blocked after the guard is
    // lifted. A device may have no controller.
    m_shield->setVisible(!clickable);
    if (QoUserInteraction* controller = m_device.controller())
        controller->setPointerEnabled(clickable);
    if (clickable)
        m_device.enableCloseListener();
    else
        m_device.disableCloseListener();
}
