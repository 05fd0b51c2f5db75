/*
 * Keeps a device's scheduled actions and the rows that show them in step, and sends the list
 * through the manager after a change. A row's scheduleId is its action's position in m_schedules,
 * and a row without one is an action still being added. An edit begins with select() or
 * addNewSchedule(), which set m_editing; relabel(), saveSchedule() and removeSchedule() rely on
 * it, and endEditing() clears it. The rows sit in m_scrollP, which drags move behind a clipping
 * window. The switch bar rests below the rows and moves to the footer during an edit.
 */
#include "UI/esploso/QoSchedules.h"

#include "Connection/QoManager.h"
#include "Context/QoApp.h"
#include "Info/ScheduleText.h"
#include "Platform/Stage/Stage.h"
#include "QoDevices/QoDevice.h"
#include "UI/esploso/DetailLayout.h"
#include "UI/esploso/Element.h"
#include "UI/esploso/ScheduleRows.h"

#include <cmath>

namespace {

constexpr QSizeF rowSize(DetailLayout::listWidth, 60);
constexpr qreal rowPitch = 63;
constexpr int rowsInWindow = 6;
// Six rows without the gap after the last: 5 * 63 + 60 = 375.
constexpr qreal windowHeight = (rowsInWindow - 1) * rowPitch + rowSize.height();
/// How far each row pushes the bar down.
constexpr qreal barPitch = 62.075;
constexpr qreal dragSlop = 8;
constexpr QRectF thumb(DetailLayout::listWidth + 4, 0, 4, 72);

} // namespace

QoSchedules::QoSchedules(const QoDevice& device, ScheduleBar* bar5)
    : m_device(device), m_schedules(device.qoDvConfig().idDv), m_bar5(bar5)
{
    setPos(DetailLayout::listLeft, DetailLayout::listTop);
    auto* window = add();
    window->setScrollRect(QRectF(0, 0, rowSize.width(), windowHeight));
    m_scrollP = window->add();
    m_scrollP->onTap(this, [] {});
    m_scrollP->on(Pointer::Press, this, &QoSchedules::onPress);
    m_scrollP->on(Pointer::Release, this, &QoSchedules::onRelease);
    m_scrollP->on(Pointer::ReleaseOutside, this, &QoSchedules::onRelease);
    m_thumb = Art::addCard(this, thumb, {Theme::offOutline, {}});
    placeRows();
}

void QoSchedules::draw()
{
    QoScheduleItem* const added = isAdding() ? m_editing : nullptr;
    // The exchange empties m_rows while the loop walks the old vector, so the surviving row can be
    // pushed back at once. It comes first, above the rows made from the list, just as
    // addNewSchedule() places it.
    for (QoScheduleItem* row : std::exchange(m_rows, {})) {
        if (row == added)
            m_rows.push_back(row);
        else
            row->dispose();
    }
    // Null unless an action is being added: the row of a saved action was disposed of above, and
    // the pointer must not outlive it.
    m_editing = added;
    for (int position = 0; position < m_schedules.count(); ++position) {
        m_rows.push_back(makeRow(m_schedules.at(position)));
        m_rows.back()->scheduleId = position;
    }
    placeRows();
    // During an add the rows are already in view and the bar is in the footer, so neither is
    // moved.
    if (added) {
        m_schedules.prepareToAdd();
        return;
    }
    slideRowsIn();
    posizionaBarraAttivaProgrammazione();
}

void QoSchedules::sendQoScheduleListToQoManager() const
{
    QoManager* manager = qoApp().qoManager();
    if (manager && m_schedules.maySend())
        manager->sendSchedule(m_schedules.list());
}

void QoSchedules::toggleEnabled()
{
    m_schedules.setEnabled(!m_schedules.list().enabled);
    m_bar5->showEnabled(m_schedules.list().enabled);
    showListState();
    sendQoScheduleListToQoManager();
}

void QoSchedules::showListState()
{
    for (QoScheduleItem* row : m_rows)
        row->showSuspended(!m_schedules.list().enabled);
}

bool QoSchedules::isAdding() const
{
    return m_editing && !m_editing->scheduleId;
}

const QoSchedule& QoSchedules::select(QoScheduleItem* row)
{
    setEditing(row);
    return m_schedules.at(row->scheduleId.value_or(0));
}

void QoSchedules::addNewSchedule(const QoSchedule& action)
{
    m_schedules.prepareToAdd();
    // The container slides in just for the first row; with rows present it is already in place.
    if (m_rows.empty())
        slideRowsIn();
    m_rows.insert(m_rows.begin(), makeRow(action));
    placeRows();
    setEditing(m_rows.front());
}

void QoSchedules::relabel(const QoSchedule& action)
{
    m_editing->setCaption(formatScheduleLabel(action));
}

void QoSchedules::saveSchedule(const QoSchedule& action)
{
    // A new action goes after the last one in the list although its row stands on top. With three
    // saved actions it gets position 3, and the rows then read 3, 0, 1, 2 until draw() makes them
    // anew. Rows must therefore be matched by scheduleId and not by their place in m_rows.
    const int position = m_editing->scheduleId.value_or(m_schedules.count());
    m_schedules.store(position, action);
    m_editing->scheduleId = position;
    sendQoScheduleListToQoManager();
}

void QoSchedules::removeSchedule()
{
    // Read before dropEditedRow() disposes of the row. Later positions move up by one: removing 1
    // from 0, 1, 2, 3 turns 2 into 1 and 3 into 2. A row that was never saved leaves the list as
    // it is.
    if (const std::optional<int> removed = m_editing->scheduleId) {
        m_schedules.remove(*removed);
        for (QoScheduleItem* row : m_rows) {
            if (row->scheduleId && *row->scheduleId > *removed)
                --*row->scheduleId;
        }
    }
    dropEditedRow();
    sendQoScheduleListToQoManager();
}

void QoSchedules::endEditing()
{
    // Takes the caption back from the list, which undoes relabelling that was not saved. After
    // removeSchedule() there is no edited row, and just the selection and the bar are reset.
    if (m_editing && m_editing->scheduleId)
        relabel(m_schedules.at(*m_editing->scheduleId));
    else if (m_editing)
        dropEditedRow();
    setEditing(nullptr);
}

QoScheduleItem* QoSchedules::makeRow(const QoSchedule& action)
{
    auto* row = m_scrollP->add<QoScheduleItem>(rowSize);
    row->setCaption(formatScheduleLabel(action));
    row->onTap(this, [this, row] { emit scheduleSelected(row); });
    return row;
}

QString QoSchedules::formatScheduleLabel(const QoSchedule& action) const
{
    // Needs an action with at least one state; the first one gives the label.
    return ScheduleText::forDeviceList(m_device.getValueForScheduleElement(action.qoDvStates.front()),
                                       action);
}

void QoSchedules::setEditing(QoScheduleItem* row)
{
    m_editing = row;
    for (QoScheduleItem* other : m_rows)
        other->setSelected(other == row);
    if (row)
        m_bar5->moveToFooter();
    else
        posizionaBarraAttivaProgrammazione();
}

void QoSchedules::dropEditedRow()
{
    std::erase(m_rows, m_editing);
    // Clears m_editing before the row goes, so that no pointer to it is left behind.
    std::exchange(m_editing, nullptr)->dispose();
    placeRows();
}

void QoSchedules::placeRows()
{
    qreal y = 0;
    for (QoScheduleItem* row : m_rows) {
        row->setY(y);
        y += rowPitch;
    }
    // Reaches over the gaps between the rows too, so a drag can start there.
    m_scrollP->setHitArea(QRectF(0, 0, rowSize.width(), y));
    // Clamps the present position again, since fewer rows allow less scrolling.
    scrollTo(m_scrollP->y());
    showListState();
}

void QoSchedules::slideRowsIn()
{
    Tween::kill(m_scrollP);
    m_scrollP->setX(rowSize.width());
    m_scrollP->setAlpha(0);
    Tween::to(m_scrollP, Movable::tweenSpeed, {.x = 0, .alpha = 1}, {.delay = 400ms});
}

void QoSchedules::posizionaBarraAttivaProgrammazione()
{
    const int rows = std::min(m_schedules.count(), rowsInWindow);
    m_bar5->showEnabled(m_schedules.list().enabled);
    // Three rows put the bar at 62.075 * 3 + 3 = 189.225 below the list's top. Six or more put it
    // at 375.45, just under the window. With no saved action it gets no place and hides.
    m_bar5->moveToRest(rows > 0 ? std::optional(DetailLayout::listTop + barPitch * rows + 3) : std::nullopt);
}

qreal QoSchedules::overflow() const
{
    // The cast keeps the difference signed: four rows give -2 and so 0, where an unsigned size
    // would wrap round. Eight rows give 2 * 63 = 126.
    return std::max(static_cast<int>(m_rows.size()) - rowsInWindow, 0) * rowPitch;
}

void QoSchedules::scrollTo(qreal y)
{
    m_scrollP->setY(std::clamp(y, -overflow(), 0.0));
    m_thumb->setVisible(overflow() > 0);
    // Maps the scrolled share to the thumb's free way, 375 - 72 = 303. With eight rows, half of
    // the 126 scrolled puts it at 151.5. The test also avoids dividing by zero.
    if (overflow() > 0)
        m_thumb->setY(-m_scrollP->y() / overflow() * (windowHeight - thumb.height()));
}

void QoSchedules::onPress(PointerEvent& event)
{
    m_pointerY = event.stagePos.y();
    // Listens on the stage, so that a drag goes on when the pointer leaves the list.
    if (overflow() > 0)
        Stage::instance()->on(Pointer::Move, this, &QoSchedules::onMove);
}

void QoSchedules::onMove(PointerEvent& event)
{
    // Up to the slop m_pointerY stays at the press, so small moves add up. The move that passes it
    // starts the drag without scrolling, which keeps the list from jumping by those first units.
    const qreal travel = event.stagePos.y() - m_pointerY;
    if (m_isDragging)
        scrollTo(m_scrollP->y() + travel);
    else if (std::abs(travel) <= dragSlop)
        return;
    m_isDragging = true;
    m_pointerY = event.stagePos.y();
    // So that the press does not end as a tap on its row.
    m_scrollP->setChildrenPointerEnabled(false);
}

void QoSchedules::onRelease()
{
    Stage::instance()->off(Pointer::Move, this);
    m_isDragging = false;
    m_scrollP->setChildrenPointerEnabled(true);
}
