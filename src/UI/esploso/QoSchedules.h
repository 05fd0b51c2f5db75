#pragma once

#include "Info/DeviceSchedules.h"
#include "Platform/Stage/DisplayObject.h"

class QoDevice;
class QoScheduleItem;
class ScheduleBar;

/// The scheduled actions of a device as rows in a window that scrolls. A new action is only a row until
/// it is saved, so nothing unconfirmed can reach the server.
class QoSchedules : public DisplayObject {
    Q_OBJECT

public:
    /// The list places `bar5`, which must last as long.
    QoSchedules(const QoDevice& device, ScheduleBar* bar5);

    DeviceSchedules& schedules() { return m_schedules; }
    /// Makes the rows anew from `schedules`. The row of an action being added stays.
    void draw();
    void sendQoScheduleListToQoManager() const;
    void toggleEnabled();

    // The row being edited.
    const QoScheduleItem* schedEditing() const { return m_editing; }
    bool isAdding() const;
    /// Returns the action of the row.
    const QoSchedule& select(QoScheduleItem* row);
    void addNewSchedule(const QoSchedule& action);
    void relabel(const QoSchedule& action);
    void saveSchedule(const QoSchedule& action);
    void removeSchedule();
    /// The row shows what the list holds again; one that was never saved goes.
    void endEditing();

signals:
    void scheduleSelected(QoScheduleItem* row);

private:
    QoScheduleItem* makeRow(const QoSchedule& action);
    QString formatScheduleLabel(const QoSchedule& action) const;
    void setEditing(QoScheduleItem* row);
    void dropEditedRow();
    void placeRows();
    void showListState();
    void slideRowsIn();
    void posizionaBarraAttivaProgrammazione();

    qreal overflow() const;
    void scrollTo(qreal y);
    void onPress(PointerEvent& event);
    void onMove(PointerEvent& event);
    void onRelease();

    const QoDevice& m_device;
    DeviceSchedules m_schedules;
    ScheduleBar* m_bar5;
    DisplayObject* m_scrollP;
    DisplayObject* m_thumb;
    /// From the top.
    std::vector<QoScheduleItem*> m_rows;
    QoScheduleItem* m_editing = nullptr;

    /// The pointer's stage y at the press, then at the last move of the drag.
    qreal m_pointerY = 0;
    bool m_isDragging = false;
};
