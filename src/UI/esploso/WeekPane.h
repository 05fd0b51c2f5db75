#pragma once

#include "Info/QoSchedule.h"
#include "Platform/Stage/DisplayObject.h"

class QoDoubleStateButton;

/// The seven weekdays, Sunday first, each to be switched on or off.
class WeekPane : public DisplayObject {
    Q_OBJECT

public:
    WeekPane(QPointF pos, qreal width);

    Weekdays weekdays() const;
    void setWeekdays(const Weekdays& chosen);

signals:
    void tapped();

private:
    std::array<QoDoubleStateButton*, daysPerWeek> m_days{};
};
