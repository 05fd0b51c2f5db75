// The real program as a process on an X server of its own, watched through that server's pixels.

#include "Platform/Store/UserFolders.h"
#include "Program.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace Program;

void programFirstFrame(benchmark::State& state)
{
    TestEnvironment::reset();
    const Screen screen;
    const auto firstFrame = [&](const QString& program) {
        QProcess process;
        screen.launch(process, program);
        const double seconds = secondsUntil([&] { return screen.at(backdropPoint) != 0; });
        screen.close(process);
        return seconds;
    };
    double own = 0;
    double empty = 0;
    for ([[maybe_unused]] auto iteration : state) {
        empty += firstFrame(QCoreApplication::applicationDirPath() + "/empty_window");
        const double seconds = firstFrame(tesmora());
        state.SetIterationTime(seconds);
        own += seconds;
    }
    state.counters["timesAnEmptyWindow"] = own / empty;
}
BENCHMARK(programFirstFrame)->UseManualTime()->Iterations(20);

/// From the client's first request to the first sight of the main menu, which then fades in.
void programMainMenuWith5000Devices(benchmark::State& state)
{
    House house(5000);
    const Screen screen;
    for ([[maybe_unused]] auto iteration : state) {
        house.server.forget();
        QProcess process;
        screen.launch(process, tesmora());
        secondsUntil([&] { return !house.server.requests().isEmpty(); });
        state.SetIterationTime(
            secondsUntil([&] { return qRed(screen.at(bulbPoint)) > qBlue(screen.at(bulbPoint)); }));
        screen.close(process);
    }
}
BENCHMARK(programMainMenuWith5000Devices)->UseManualTime()->Iterations(10);

/// This process maps the same libraries, which lowers the proportional size: the resident one is its ceiling.
void programIdleOn150Icons(benchmark::State& state)
{
    constexpr int idleSeconds = 15;
    House house(static_cast<int>(state.range(0)));
    const Screen screen;
    QProcess process;
    screen.launch(process, tesmora());
    secondsUntil([&] { return screen.at(bulbPoint) == bulbColor; });
    pass(1000);
    QProcess finger;
    screen.launch(finger, "xdotool", {"mousemove", "158", "310", "click", "1"});
    secondsUntil([&] { return screen.at(bulbPoint) != bulbColor; });
    pass(3000);

    const double before = cpuSeconds(process);
    for ([[maybe_unused]] auto iteration : state)
        pass(idleSeconds * 1000);
    state.counters["percentOfACore"] = (cpuSeconds(process) - before) * 100 / idleSeconds;
    state.counters["proportionalMb"] = megabytes(process, "Pss:");
    state.counters["residentMb"] = megabytes(process, "Rss:");
    screen.close(process);
}
BENCHMARK(programIdleOn150Icons)->Arg(150)->Arg(5000)->Iterations(1);

/// A panel on its start screen, then typing: with the on-screen keyboard off (0) or chosen as on a panel (1).
/// The keyboard's own part is built at the first entry, so the figures before it should match.
void programPanelBeforeAndAfterTheFirstEntry(benchmark::State& state)
{
    constexpr int idleSeconds = 5;
    TestEnvironment::reset();
    const bool keyboard = state.range(0) != 0;
    if (!UserFolders::writePrivate(UserFolders::config() + "/settings.ini",
                                   keyboard ? "onScreenKeyboard = auto\n" : "onScreenKeyboard = off\n"))
        throw std::runtime_error("Cannot write the settings");
    const Screen screen;
    for ([[maybe_unused]] auto iteration : state) {
        QProcess process;
        screen.launch(process, tesmora(), {"--fullscreen"});
        state.SetIterationTime(secondsUntil([&] { return screen.at(backdropPoint) != 0; }));
        screen.close(process);
    }

    QProcess process;
    screen.launch(process, tesmora(), {"--fullscreen"});
    secondsUntil([&] { return screen.at(backdropPoint) != 0; });
    pass(2000);
    const double before = cpuSeconds(process);
    pass(idleSeconds * 1000);
    state.counters["idlePercentOfACore"] = (cpuSeconds(process) - before) * 100 / idleSeconds;
    state.counters["residentMbBefore"] = megabytes(process, "Rss:");
    state.counters["proportionalMbBefore"] = megabytes(process, "Pss:");

    // "Nuovo impianto", then the name field.
    for (const QStringList& tap : {QStringList{"690", "330"}, QStringList{"450", "158"}}) {
        QProcess finger;
        screen.launch(finger, "xdotool", QStringList{"mousemove"} + tap + QStringList{"click", "1"});
        finger.waitForFinished();
        pass(1000);
    }
    pass(2000);
    state.counters["residentMbAfter"] = megabytes(process, "Rss:");
    state.counters["proportionalMbAfter"] = megabytes(process, "Pss:");
    screen.close(process);
}
BENCHMARK(programPanelBeforeAndAfterTheFirstEntry)->Arg(0)->Arg(1)->UseManualTime()->Iterations(20);

} // namespace

namespace {

using namespace Program;

/// Where the zone list shows a floor, counting from 1, while the list is at its top.
QPoint floorEntry(int floor)
{
    return {910, 150 + 67 * (floor - 1)};
}

/// 5,000 devices on one floor or on twenty, each floor with a plan of its own: on the first floor, and again
/// once the floors in view have been visited, which also fills the artwork cache with their labels.
void programFloors(benchmark::State& state)
{
    const auto floors = static_cast<int>(state.range(0));
    House house(5000, floors);
    const Screen screen;
    QProcess process;
    screen.launch(process, tesmora());
    secondsUntil([&] { return screen.at(bulbPoint) == bulbColor; });
    pass(1000);
    screen.tap({158, 310});
    const auto shows = [&](int floor) {
        secondsUntil([&] { return screen.at(planPoint) == floorColor(floor); });
    };
    shows(1);
    pass(3000);
    state.counters["proportionalMb"] = megabytes(process, "Pss:");
    state.counters["residentMb"] = megabytes(process, "Rss:");
    for (int floor = 2; floor <= std::min(floors, 8); ++floor) {
        screen.tap(floorEntry(floor));
        shows(floor);
        pass(400);
    }
    screen.tap(floorEntry(1));
    shows(1);
    pass(3000);
    for ([[maybe_unused]] auto iteration : state)
        pass(1000);
    state.counters["visitedProportionalMb"] = megabytes(process, "Pss:");
    state.counters["visitedResidentMb"] = megabytes(process, "Rss:");
    screen.close(process);
}
BENCHMARK(programFloors)->ArgName("floors")->Arg(1)->Arg(20)->Iterations(1);

} // namespace
