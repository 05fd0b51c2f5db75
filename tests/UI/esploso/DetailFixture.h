#pragma once

#include "QoDevices/QoDevice.h"
#include "Toolkit/QoDoubleStateButton.h"
#include "UI/esploso/QoEsploso.h"
#include "UI/esploso/ScheduleRows.h"
#include "support/AppTest.h"

/// One device on the map of section 1, by default a thermostat, and a user who opens its detail view.
class DetailFixture : public AppTest {
protected:
    static constexpr QPointF emptySpot{60, 640};
    static constexpr QPointF minus{800, 278};
    static constexpr QPointF plus{935, 278};
    static constexpr auto ask = "<qodv-schedule-ask>24</qodv-schedule-ask>";

    Doc::Device device{.id = 24,
                       .label = "Term",
                       .description = "Sala",
                       .icon = "ico20000",
                       .type = "qodAnalogNumber",
                       .min = 10,
                       .max = 30,
                       .step = 0.5,
                       .stateType = 1,
                       .value = "18.5",
                       .uom = "°C",
                       .presets = {{"21", "Comfort"}, {"Eco", "Eco"}}};

    static Doc::Action daily(const QString& time, const QString& state = Doc::S(24, 1, 21))
    {
        return {.date = "2024;03;05", .time = time, .everyDay = true, .state = state};
    }
    static QString list(const QList<Doc::Action>& actions, bool enabled = true)
    {
        return Doc::schedules({.device = 24, .enabled = enabled, .actions = actions});
    }

    static QoEsploso* view() { return qoApp().findOpen<QoEsploso>(); }
    static QoDevice* icon() { return ui::find<QoDevice>(); }

    void showMap()
    {
        server.setZones({{.label = "Casa"}});
        server.setDevices({device});
        openSection(1);
        sent();
    }
    void longPress()
    {
        ui::hold(icon()->localToGlobal(icon()->face().center()), 1200ms);
        advance(300ms);
        settle();
    }
    void open(const QString& schedules)
    {
        server.setSchedules(24, schedules);
        if (!icon())
            showMap();
        longPress();
        ASSERT_THAT(sent(), testing::ElementsAre(ask));
    }
    void openUnanswered()
    {
        server.ignore("qodv-schedule-ask");
        open({});
    }
    /// The slowest entrance and the longest click guard are over by then.
    void settle()
    {
        server.settle();
        advance(1300ms);
    }

    void tap(const QString& text)
    {
        ui::tapText(text);
        settle();
    }
    void tap(QPointF pos)
    {
        ui::tap(pos);
        settle();
    }
    void tapRow(int row) { tap(QPointF(650, 268 + 63 * row)); }

    /// From the top, each as "head/tail".
    static QStringList rows()
    {
        QList<QoScheduleItem*> items = ui::findAll<QoScheduleItem>();
        std::sort(items.begin(), items.end(), [](auto* one, auto* other) { return one->y() < other->y(); });
        QStringList captions;
        for (const QoScheduleItem* item : items)
            captions.append(ui::shownTexts(item).join('/'));
        return captions;
    }
    /// The captions of the selected buttons.
    static QStringList selected()
    {
        QStringList labels;
        for (const auto* button : ui::findAll<QoDoubleStateButton>(view())) {
            if (button->selected() && !button->label().isEmpty())
                labels.append(button->label());
        }
        return labels;
    }
};
