/*
 * Times the section that lists the scheduled actions of a large house, in two ways: taking in one
 * more answer from the server, and scrolling. LargeOverview fills the server, opens the section
 * and runs a first frame, so the loops start with the list already built.
 */
#include "Frames.h"
#include "Toolkit/ScrollView.h"
#include "support/TestApp.h"

#include <benchmark/benchmark.h>

namespace {

/// The overview of 500 devices with 2,000 actions.
struct LargeOverview : TestApp {
    static constexpr int devices = 500;

    LargeOverview()
    {
        // Four actions for each of the 500 devices make the 2,000.
        QList<Doc::Device> all;
        for (int id = 1; id <= devices; ++id) {
            all.append({.id = id, .label = QString("Luce %1").arg(id), .description = "Soggiorno"});
            server.setSchedules(
                {.device = id,
                 .actions = {{}, {.everyDay = true}, {.monthly = true}, {.weekly = "0;1;0;1;0;1;0"}}});
        }
        server.setDevices(all);
        openSection(7);
        sent();
        runFrame();
    }
};

void overviewAfterLastAnswer(benchmark::State& state, bool byDate)
{
    LargeOverview app;
    if (byDate)
        ui::tapText("Data e ora");
    app.sent();
    // The answer for device 500 is fetched once and pushed again in each iteration, so the list
    // already holds that device's actions when it arrives.
    const QString last = app.server.schedules(LargeOverview::devices);
    for ([[maybe_unused]] auto iteration : state) {
        app.push(last);
        runFrame();
    }
}
BENCHMARK_CAPTURE(overviewAfterLastAnswer, byZone, false);
BENCHMARK_CAPTURE(overviewAfterLastAnswer, agenda, true);

void overviewScroll(benchmark::State& state)
{
    const LargeOverview app;
    auto* list = ui::find<ScrollView>();
    int offset = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Moves down 60 px a frame and wraps within the scrollable height: with 1,000 px of it,
        // 960 is followed by 20. The content must be taller than the viewport, or the divisor is
        // not positive.
        offset = (offset + 60) % (list->contentSize().height() - list->viewportSize().height());
        list->setContentOffset({0, -offset});
        runFrame();
    }
}
BENCHMARK(overviewScroll);

} // namespace
