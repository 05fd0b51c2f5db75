#include "Frames.h"
#include "UI/screens/QoMenu.h"
#include "support/TestApp.h"

#include <benchmark/benchmark.h>

namespace {

/// From nothing to the start screen's first frame.
void ShellStart(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TestEnvironment::reset();
        TestApp client;
        state.ResumeTiming();
        client.start();
        runFrame();
    }
}
BENCHMARK(ShellStart)->Unit(benchmark::kMillisecond);

/// One frame of the tiles' flight, down and up by turns; the request at its end is not heard.
void MenuFlightFrame(benchmark::State& state)
{
    TestEnvironment::reset();
    TestApp client;
    client.connect();
    auto* menu = ui::find<QoMenu>();
    const QSignalBlocker unheard(menu);
    for (auto _ : state) {
        if (!Clock::isTickingFrames())
            menu->zoneSelected(menu->menuUpState() ? 1 : QoMenu::home);
        runFrame();
    }
}
BENCHMARK(MenuFlightFrame)->Unit(benchmark::kMillisecond);

} // namespace
