#pragma once

#include "Info/QoSchedule.h"

/// The schedule list of one device as its detail view holds it. Answers carry no mark of their
/// request, so this decides which list is the device's, and whether it may go back to the server.
/// Its actions are numbered from 0 without gaps.
class DeviceSchedules {
public:
    explicit DeviceSchedules(double idDv) : m_idDv(idDv) {}

    /// True when the list is taken. The demo has one list for all devices.
    bool offer(const QoScheduleConfig& list, bool isDemo);
    /// From now on no other list takes the place of this one.
    void keep();
    bool takesNoOther() const { return m_takesNoOther; }

    const QoScheduleConfig& list() const { return m_list; }
    int count() const { return m_list.qoSchedules.count(); }
    const QoSchedule& at(int position) const { return *m_list.qoSchedules.find(position); }
    /// False before a list has come, and for an unchanged one that may be another device's.
    bool maySend() const { return m_maySend; }

    /// A first action starts out in force, whatever was suspended before.
    void prepareToAdd();
    /// Position `count()` adds one.
    void store(int position, const QoSchedule& action);
    void remove(int position);
    void setEnabled(bool enabled);

private:
    bool namesNoOtherDevice(const QoScheduleConfig& list) const;
    void adopt();

    double m_idDv;
    QoScheduleConfig m_list;
    bool m_takesNoOther = false;
    bool m_maySend = false;
    bool m_hasList = false;
};
