// The detail view's edit mode.

#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/language.h"
#include "QoDevices/QoDevice.h"
#include "QoDevices/QoUserInteraction.h"
#include "Toolkit/QoPopup.h"
#include "UI/esploso/PresetGrid.h"
#include "UI/esploso/QoCalendar.h"
#include "UI/esploso/QoEsploso.h"
#include "UI/esploso/QoSchedules.h"
#include "UI/esploso/QoTimePanel.h"
#include "UI/esploso/WeekPane.h"

namespace {

// How long taps are shut out.
constexpr Milliseconds editorGuard = 400ms;
constexpr Milliseconds weekPaneGuard = 1000ms;
constexpr Milliseconds calendarGuard = 1200ms;
constexpr Milliseconds paneClosingGuard = 700ms;

} // namespace

// Tells whether a draft is open, but first asks the manager for the schedule lock while nothing
// has been changed. A refusal ends the edit and shows the view as locked, so callers then get
// false. Once the draft is modified, the lock is not asked for again.
bool QoEsploso::mayEdit()
{
    const QoManager* manager = qoApp().qoManager();
    if (m_draft && !m_isModified && manager && !manager->lockSchedule()) {
        abandonEditing();
        viewAsLocked();
    }
    return m_draft.has_value();
}

// With no change pending, a tap moves the editor straight to that row. With one pending, a tap on
// another row makes the buttons blink, and a tap on the edited row itself does nothing.
void QoEsploso::onRowTapped(QoScheduleItem* row)
{
    if (m_isLocked)
        return;
    if (!m_isModified)
        edit(m_parts.schedules->select(row));
    else if (row != m_parts.schedules->schedEditing())
        viewLampeggiaPannelloConferma();
}

void QoEsploso::onAdd()
{
    if (m_isLocked)
        return;
    if (m_isModified) {
        viewLampeggiaPannelloConferma();
        return;
    }
    const QoUserInteraction* controller = m_device.controller();
    const QoSchedule action = ScheduleDraft::newAction(
        m_device.qoDvConfig(), controller ? controller->getDefaultStateType() : QoDvState::stateTypeDigital);
    // A new action counts as modified from the start. This must be set before edit(), which passes
    // the flag on to the buttons, and it makes taps on other rows blink instead of dropping the
    // new action.
    m_isModified = true;
    m_parts.schedules->addNewSchedule(action);
    edit(action);
}

void QoEsploso::edit(const QoSchedule& action)
{
    // Tested before the draft is filled: going from one row to another finds a draft already
    // there, so the panes are not brought in a second time.
    if (!m_draft)
        showEditPanes();
    m_draft.emplace(action);
    m_parts.barOrario->setDate(m_draft->time());
    m_parts.barOrario->deselect();
    m_parts.showDateMode(m_draft->dateMode());
    m_parts.viewAsModifiedSchedule(m_isModified);
    showFutureState();
}

void QoEsploso::showEditPanes()
{
    disableClick();
    enableClickAfterMs(editorGuard);
    m_parts.showEditor();
}

void QoEsploso::showFutureState()
{
    m_device.refresh();
    if (QoUserInteraction* controller = m_device.controller())
        controller->showValue();
    m_presets->highlight(tempStateValue(), tempStateValueStr());
}

void QoEsploso::manageIconClick(const QoDvState& state)
{
    if (!m_draft)
        return;
    m_draft->takeCommand(m_device.qoDvConfig(), state);
    showFutureState();
    updateSelectedSchedule();
}

void QoEsploso::updateSelectedSchedule()
{
    if (!m_draft)
        return;
    m_parts.schedules->relabel(m_draft->action());
    markModified();
}

void QoEsploso::markModified()
{
    m_isModified = true;
    m_parts.viewAsModifiedSchedule(true);
    // The edited row stands for an action of this very list.
    if (!m_parts.schedules->isAdding())
        m_parts.schedules->schedules().keep();
}

void QoEsploso::onNewTime()
{
    if (!m_draft)
        return;
    m_draft->setTime(m_parts.barOrario->getDate());
    updateSelectedSchedule();
}

void QoEsploso::onEveryDay()
{
    // True also means that m_draft holds a value, so the lines after it may dereference it.
    if (!mayEdit())
        return;
    m_draft->setEveryDay();
    m_parts.showDateMode(m_draft->dateMode());
    updateSelectedSchedule();
}

void QoEsploso::openPane(Pane pane)
{
    if (!mayEdit())
        return;
    const bool isWeek = pane == Pane::Week;
    if (isWeek)
        m_parts.paneWeek->setWeekdays(weekdaysOf(m_draft->action().scheduleDates));
    else
        m_parts.calendar->load(m_draft->action());
    m_pane = pane;
    disableClick();
    enableClickAfterMs(isWeek ? weekPaneGuard : calendarGuard);
    // This changes the look alone: m_isModified stays as it was until dates are taken from the
    // pane.
    m_parts.viewAsModifiedSchedule(true);
    // Shows the mode of the opening pane while the draft still has its old one.
    // closeWeekOrCalendar() goes back to the draft's mode, which undoes this if the pane is left
    // without confirming.
    m_parts.showDateMode(isWeek ? ScheduleDraft::DateMode::Weekly : ScheduleDraft::DateMode::Calendar);
    m_parts.openPane(pane);
    hideAllForWeekOrCalendar();
}

/// False, with a hint, when nothing is chosen in it.
bool QoEsploso::takeDatesOf(Pane pane)
{
    if (!m_draft)
        return false;
    if (pane == Pane::Week) {
        const Weekdays chosen = m_parts.paneWeek->weekdays();
        // An empty choice leaves the draft untouched, and the false result makes onConfirm() keep
        // the pane open.
        if (chosen == Weekdays{}) {
            blink(m_parts.paneWeek.get());
            return false;
        }
        m_draft->setWeekdays(chosen);
    } else {
        const CalendarModel& calendar = m_parts.calendar->model();
        if (!calendar.hasSelected()) {
            m_parts.calendar->viewBlinkingOptions();
            return false;
        }
        m_draft->setDates(calendar.isAllDays(), calendar.scheduleDates());
    }
    // The time panel steps from its own copy of the date, so it is given the draft's again after
    // the dates have changed.
    m_parts.barOrario->setDate(m_draft->time());
    updateSelectedSchedule();
    return true;
}

void QoEsploso::closeWeekOrCalendar()
{
    if (!m_pane || !m_draft)
        return;
    disableClick();
    enableClickAfterMs(paneClosingGuard);
    m_parts.closePane(*m_pane);
    m_parts.showDateMode(m_draft->dateMode());
    m_pane.reset();
}

// Confirming works on two levels: with a pane open it takes the pane's dates and returns to the
// editor, and a further confirm saves the action.
void QoEsploso::onConfirm()
{
    if (!m_draft)
        return;
    if (m_pane) {
        if (takeDatesOf(*m_pane))
            closeWeekOrCalendar();
    } else if (m_draft->neverRuns()) {
        QoPopup::instance().show(texts().war_schedule_88mph);
    } else {
        // Saving comes before closing. closeEditMode() clears the draft, and endEditing() drops a
        // row that has no scheduleId yet, which a new action gets in saveSchedule().
        m_parts.schedules->saveSchedule(m_draft->action());
        closeEditMode();
    }
}

void QoEsploso::onDelete()
{
    if (!mayEdit())
        return;
    m_parts.schedules->removeSchedule();
    closeEditMode();
}

// Goes back one level per call: an open pane is closed with the draft kept, and without a pane the
// whole edit is given up.
void QoEsploso::undoChanges()
{
    if (m_pane) {
        closeWeekOrCalendar();
        return;
    }
    abandonEditing();
    // Also when nothing has changed: the server may rely on it.
    m_parts.schedules->sendQoScheduleListToQoManager();
}

void QoEsploso::abandonEditing()
{
    // The pane goes first, because closeWeekOrCalendar() returns early without a draft and m_pane
    // would then stay set.
    closeWeekOrCalendar();
    if (m_draft)
        closeEditMode();
}

void QoEsploso::closeEditMode()
{
    disableClick();
    enableClickAfterMs(editorGuard);
    // Cleared before the refreshes below, so that editMode() is already false and editedState()
    // null when they run.
    m_draft.reset();
    m_isModified = false;
    m_parts.hideEditor();
    m_parts.schedules->endEditing();
    valueRefreshed();
    m_device.refresh();
    if (QoUserInteraction* controller = m_device.controller())
        controller->valueRefreshed();
}
