/*
 * Runs the overview from request to display. `redrawApp` builds the tabs, the filter panel and the
 * scroller, and `redrawGrid` starts a cycle that asks the manager for the lists. Answers come in
 * through `scheduleArrived`, which feeds the cycle and draws once it is complete. Drawing passes
 * the cycle's rows through the chosen tab and the panel's filter to the scroller. An edit changes
 * a copy of a list, sends it and starts a new cycle, so the screen shows what comes back and not
 * the local copy.
 */
#include "Apps/Utili/Utili.h"

#include "Apps/Utili/QoScheduleFilters.h"
#include "Apps/Utili/ScheduleScroller.h"
#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Info/language.h"
#include "Platform/Stage/Stage.h"
#include "Toolkit/QoDoubleStateButton.h"

namespace {
constexpr qreal topRow = -44;
constexpr qreal tabHeight = Theme::touchTarget;
constexpr qreal tabGap = 2;
constexpr QRect scheduleContainer(12, 4, 796, 563);
constexpr QPointF filterPanelPos(820, topRow);
} // namespace

void Utili::startApp()
{
    redrawApp();
}

void Utili::onRemovedFromStage()
{
    clear();
}

void Utili::clear()
{
    if (QoManager* manager = qoApp().qoManager())
        manager->askQoSchedRemoveEvent(this);
    // An empty cycle has nothing outstanding and so counts as complete: a late list is refused,
    // and a reconnection asks for nothing.
    m_cycle = ScheduleCycle();
    drop(m_scroller);
    drop(m_leftGroup);
    drop(m_scheduleFilters);
}

void Utili::redrawApp()
{
    // A new showing starts with no filter; a redraw while shown, as after a panel's reload, keeps them.
    const ScheduleFilter choice = m_scheduleFilters ? m_scheduleFilters->choice() : ScheduleFilter();
    // The choice has to be copied out before this, as `clear` drops the panel that holds it.
    clear();
    setHeader(texts().titolo_utility, Theme::sectionColor(functionID()));
    m_leftGroup = add();
    addFilterTabs();
    addOrderTabs();
    slideIn(m_leftGroup, -Stage::rect.width(), 0);
    addFilterPanel(choice);
    // Comes last, because drawing reads the panel's choice and `redrawGrid` uses the device tab
    // and the left group.
    redrawGrid();
}

QoDoubleStateButton* Utili::addTab(const QString& label, qreal x)
{
    auto* tab =
        m_leftGroup->add<QoDoubleStateButton>(QRectF(x, topRow, 0, tabHeight), label, ToggleLook::Pill);
    tab->configure(true, label, Theme::sectionColor(functionID()));
    return tab;
}

void Utili::addFilterTabs()
{
    auto* title = m_leftGroup->add<TextField>(QRectF(16, topRow, 164, tabHeight), Theme::overline,
                                              texts().programmazioni);
    qreal x = title->x() + title->textWidth() + 14;
    const std::array labels{texts().tutte, texts().attive, texts().non_attive};
    // The enum values index both `labels` and `m_tabs`, so the labels must stand in the order of
    // the enum.
    for (const Filter filter : {FILTER_ALL, FILTER_ATTIVI, FILTER_INATTIVI}) {
        QoDoubleStateButton* tab = m_tabs[filter] = addTab(labels[filter], x);
        tab->setSelected(filter == m_actualFilter);
        tab->onTap(this, [this, filter] { chooseTab(filter); });
        x += tab->size().width() + tabGap;
    }
}

/// They only flip their own look: the order is chosen in the filter panel.
void Utili::addOrderTabs()
{
    // The tabs are placed from right to left, starting at 12 + 796 - 12 = 796. A tab 100 wide
    // would go to 696, and the next one would then end at 694.
    qreal left = scheduleContainer.x() + scheduleContainer.width() - 12;
    m_tabDispositivi = addTab(texts().disp, 0);
    for (QoDoubleStateButton* tab : {addTab(texts().data, 0), m_tabDispositivi}) {
        tab->setX(left - tab->size().width());
        left = tab->x() - tabGap;
    }
    // The caption fills what is left between the two groups of tabs, so `addFilterTabs` must have
    // run before.
    const qreal taken = m_tabs.back()->x() + m_tabs.back()->size().width() + 8;
    m_leftGroup->add<TextField>(QRectF(taken, topRow, left - taken - 8, tabHeight),
                                Theme::caption.aligned(Qt::AlignRight), texts().ordina_per);
}

void Utili::chooseTab(Filter filter)
{
    // This runs for a tap on the current tab as well, so that tab stays selected even if the tap
    // flipped its look. Only a real change redraws, and it does so from the lists already held.
    for (QoDoubleStateButton* tab : m_tabs)
        tab->setSelected(tab == m_tabs[filter]);
    if (std::exchange(m_actualFilter, filter) != filter)
        drawSchedule();
}

void Utili::addFilterPanel(const ScheduleFilter& choice)
{
    m_scheduleFilters = add<QoScheduleFilters>(Theme::sectionColor(functionID()), choice);
    m_scheduleFilters->setY(filterPanelPos.y());
    // Until the new cycle is complete, the icon shows the state that the last one left.
    m_scheduleFilters->refreshScheduleIcon(m_allScheduleDisabled);
    slideIn(m_scheduleFilters, Stage::rect.width() + 1, filterPanelPos.x());
    connect(m_scheduleFilters, &QoScheduleFilters::changed, this, &Utili::redrawGrid);
    // While an answer is outstanding the cycle gives no lists, so nothing is sent and the overview
    // is merely asked for again.
    connect(m_scheduleFilters, &QoScheduleFilters::switchConfirmed, this,
            [this](bool enabled) { sendAndRefresh(m_cycle.switchedLists(enabled)); });
}

void Utili::redrawGrid()
{
    drop(m_scroller);
    m_scroller = m_leftGroup->add<ScheduleScroller>(*this, scheduleContainer);
    m_tabDispositivi->setSelected(true);

    std::set<int> devices;
    if (qoSettings().isDemo) {
        // The demo makes a single request, under id 0, and the cycle then accepts whichever device
        // the list names.
        devices.insert(0);
    } else {
        for (const auto& device : qoSettings().dvConfigList)
            devices.insert(device.first);
    }
    // The new cycle must be in place before `ask`, or an answer could be counted towards the old
    // one.
    m_cycle = ScheduleCycle(devices, qoSettings().isDemo);
    // With no devices no answer will come to trigger a draw, so the empty overview is drawn here.
    if (devices.empty())
        drawSchedule();
    ask(devices);
}

void Utili::ask(const std::set<int>& devices)
{
    QoManager* manager = qoApp().qoManager();
    if (!manager)
        return;
    // `ask` runs for every cycle; without the unique connection, one reconnection would ask for
    // the same lists several times.
    connect(manager, &QoManager::connected, this, &Utili::askOutstanding, Qt::UniqueConnection);
    for (const int idDv : devices)
        manager->askQoSchedule(idDv, this, [this](const QoScheduleConfig& list) { scheduleArrived(list); });
}

/// What was asked while the link was down is lost. A panel draws the overview anew, which asks for all.
void Utili::askOutstanding()
{
    // `ask` gets a copy, because an answer erases its device from the outstanding set, which must
    // not change while it is being looped over.
    if (m_scroller && !m_cycle.isComplete() && !qoSettings().isOnPanel())
        ask(std::set(m_cycle.outstanding()));
}

/// Also after the cycle is complete: an earlier cycle's answers may have completed it, and what is
/// written back must be the newest.
void Utili::scheduleArrived(const QoScheduleConfig& list)
{
    // `take` stands first so that a list is kept even when a draw is already pending. That draw
    // reads the cycle when it fires, and so includes it.
    if (!m_cycle.take(list) || !m_cycle.isComplete() || m_drawing.isActive())
        return;
    m_drawing = Clock::after(m_scroller, 0ms, [this] {
        m_allScheduleDisabled = m_cycle.allScheduleDisabled();
        m_scheduleFilters->refreshScheduleIcon(m_allScheduleDisabled);
        drawSchedule();
    });
}

void Utili::drawSchedule()
{
    ScheduleGrid rows = m_cycle.rows();
    if (m_actualFilter != FILTER_ALL)
        std::erase_if(rows, [this](const QoScheduleGrid& row) {
            // Under `FILTER_INATTIVI` the right side is false, so enabled rows are erased; under
            // `FILTER_ATTIVI` it is the suspended ones.
            return row.enabled() != (m_actualFilter == FILTER_ATTIVI);
        });
    // A tap on a tab can lead here in the middle of a cycle. The rows are then partial, and an
    // empty result is not yet announced as final.
    m_scroller->setRows(m_scheduleFilters->choice().filter(std::move(rows), qoSettings().curDate),
                        m_cycle.isComplete());
}

void Utili::elimina(const QoScheduleGrid& row)
{
    if (!m_cycle.isCurrent(row))
        return;
    // The edit needs a copy: the list is shared with its other rows and with the cycle.
    QoScheduleConfig list = *row.schedConfig;
    list.removeAction(list.deviceId(), row.idSchedule);
    sendAndRefresh({list});
}

void Utili::toggle(const QoScheduleGrid& row)
{
    if (!m_cycle.isCurrent(row))
        return;
    QoScheduleConfig list = *row.schedConfig;
    list.setEnabled(list.deviceId(), !list.enabled);
    sendAndRefresh({list});
}

void Utili::sendAndRefresh(const std::vector<QoScheduleConfig>& lists)
{
    if (QoManager* manager = qoApp().qoManager()) {
        for (const QoScheduleConfig& list : lists)
            manager->sendSchedule(list);
    }
    // This replaces the scroller and the rows it holds, so a `row` passed to `elimina` or `toggle`
    // must not be used afterwards.
    redrawGrid();
}
