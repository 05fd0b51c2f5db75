#include "Info/ScheduleText.h"

#include "Info/QoSchedule.h"
#include "support/Testing.h"

TEST(ScheduleText, NamesEveryRecurrence)
{
    const CivilDateTime today(2024, 3, 5, 7, 5);
    const auto weekly = [](int day) {
        return QoScheduleDate{.isWeekly = true, .scheduledDate = {2024, 3, day}};
    };
    const QoScheduleDate once{.scheduledDate = today};
    const QoScheduleDate monthly{.isMonthly = true, .isYearly = true, .scheduledDate = today};
    const QoScheduleDate yearly{.isYearly = true, .scheduledDate = today};
    const std::pair<QoSchedule, QString> cases[] = {
        {{.isAllDays = true, .scheduleDates = {weekly(4)}}, "tutti i giorni"},
        {{.scheduleDates = {once}}, "solo oggi"},
        {{.scheduleDates = {{.scheduledDate = {2023, 3, 5}}}}, "solo Domenica 5 Marzo"},
        {{.scheduleDates = {weekly(4)}}, "di: Lunedì"},
        {{.scheduleDates = {weekly(2), weekly(3), weekly(9)}}, "di: Dom Sab"},
        {{.scheduleDates = {monthly}}, "tutti i 5 del mese"},
        {{.scheduleDates = {monthly, once}}, "Calendario - Rip. Mensile"},
        {{.scheduleDates = {yearly}}, "tutti i 5 Marzo"},
        {{.scheduleDates = {yearly, once}}, "Calendario - Rip. Annuale"},
        {{.scheduleDates = {once, yearly}}, "Calendario"},
        {{.scheduleDates = {{.scheduledDate = today, .isValid = false}}}, ""},
        {{.isAllDays = true}, ""}};
    for (const auto& [action, text] : cases)
        EXPECT_EQ(ScheduleText::recurrence(action), text);

    EXPECT_EQ(ScheduleText::forDeviceList("ON", {.scheduleDates = {once}}), "ON alle 07:05\nsolo oggi");
    EXPECT_EQ(ScheduleText::forOverview({.scheduleDates = {once}}, "Casa"), " alle 07:05 solo oggi, Casa");
    EXPECT_EQ(ScheduleText::forOverview({.scheduleDates = {{.isValid = false}}}, "Casa"),
              " alle --:--, Casa");
}
