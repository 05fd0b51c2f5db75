#pragma once

#include <QString>

struct QoSchedule;

/// When a scheduled action runs, in the user's language.
namespace ScheduleText {

/// "tutti i giorni", "di: Lun Gio", "solo oggi"; nothing when the date or the time could not be read.
/// "Today" is by this machine's clock.
QString recurrence(const QoSchedule& action);

/// "Comfort alle 07:30", and the recurrence on a second line.
QString forDeviceList(const QString& value, const QoSchedule& action);
/// " alle 07:30 tutti i giorni, Casa".
QString forOverview(const QoSchedule& action, const QString& group);

/// "Lun" for weekday 1.
QString shortDayName(int weekday);

} // namespace ScheduleText
