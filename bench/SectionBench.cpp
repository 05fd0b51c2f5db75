/*
 * Times the client's device section with 5,000 devices in the house: entering it, changing zone,
 * zooming, panning and taking in states. Each benchmark builds a BusyHouse, which fills the test
 * server, opens the section and waits for its plan before any timing starts. Animations go through
 * timeFrames, which restarts the movement untimed and then measures it frame by frame. The zone
 * changes and the states have loops of their own, because there the single event is what counts.
 */
#include "Apps/QoSection.h"
#include "Frames.h"
#include "Info/QoSettings.h"
#include "Program.h"
#include "support/TestApp.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr int deviceCount = 5000;
constexpr int iconsPerZone = 150;
/// A spot of the plan between the icons.
constexpr QPointF bareMap(420, 118 + 275);

// Index 152, for example, is device 153: kind 152 % 7 = 5, the number with a maximum of 30, in
// zone 2 at place 2, so x = 8 + 2 * 52 = 112 and y = 2.
Doc::Device device(int index)
{
    struct Kind {
        const char* icon;
        const char* type;
        double max;
    };
    constexpr Kind kinds[] = {{"ico1000", "qodDigital", 1}, {"ico1010", "qodAnalogSlider", 100},
                              {"ico2000", "qodDigital", 1}, {"ico3000", "qodAnalogButtons", 2},
                              {"ico1001", "qodDigital", 1}, {"ico20000", "qodAnalogNumber", 30},
                              {"ico1002", "qodDigital", 1}};
    const Kind& kind = kinds[index % std::size(kinds)];
    const int place = index % iconsPerZone;
    // Even indexes are lit, except for the kind with a maximum of 2, which stays at 0.
    const bool isLit = index % 2 == 0 && kind.max != 2;
    return {.id = index + 1,
            .label = QString("Luce %1").arg(index),
            .icon = kind.icon,
            .type = kind.type,
            .max = kind.max,
            .zone = 1 + index / iconsPerZone,
            .x = 8.0 + place % 15 * 52,
            .y = 2.0 + 56 * std::floor(place / 15.0),
            .value = isLit ? "1" : "0"};
}

// A base class so that it can stand before TestApp in BusyHouse: bases are built in order, so the
// reset is done before the client and its server exist.
struct FreshStart {
    FreshStart() { TestEnvironment::reset(); }
};

/// The whole client, showing 150 of 5,000 devices in the management section. Two zones share a plan;
/// more have one each.
struct BusyHouse : FreshStart, TestApp {
    explicit BusyHouse(int zones = 2)
    {
        if (zones == 2) {
            QImage plan(799, 563, QImage::Format_RGB32);
            plan.fill(Qt::darkGray);
            QBuffer file;
            plan.save(&file, "PNG");
            server.setDocument("plan.png", file.data());
            server.setZones({{.id = 1, .mapFile = "plan.png"}, {.id = 2, .mapFile = "plan.png"}});
        } else {
            QList<Doc::Zone> all;
            for (int zone = 1; zone <= zones; ++zone) {
                const QString file = QString("plan%1.png").arg(zone);
                server.setDocument(file, Program::floorPlan(zone));
                all.append({.id = zone, .mapFile = file});
            }
            server.setZones(all);
        }
        QList<Doc::Device> devices;
        for (int i = 0; i < deviceCount; ++i)
            devices.append(device(i));
        server.setDevices(devices);
        section = openSection(1);
        // The plan arrives after the section opens. Without this wait the first timed frames would
        // include loading it.
        if (!waitUntil([] { return !ui::findNamed("ico_loading"); }))
            throw std::runtime_error("the plan did not arrive");
        runFrame();
    }

    void changeZone() const
    {
        // Swaps zones 1 and 2, as 3 - 1 = 2 and 3 - 2 = 1. It suits only the house of two zones,
        // and the setting must change before the section is told.
        qoSettings().currentGeoZone = 3 - qoSettings().currentGeoZone;
        section->geoZoneChanged();
    }
    static void doubleTap()
    {
        ui::tap(bareMap);
        ui::tap(bareMap);
    }

    QoSection* section;
};

/// Times single frames; `start` runs untimed before every run of `frames` of them.
void timeFrames(benchmark::State& state, BusyHouse& house, int frames, const std::function<void()>& start,
                const std::function<void(int)>& step = {})
{
    int frame = 0;
    std::clock_t worst = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Holds at frame 0 and then after each full run, so 5 * 54 iterations with runs of 54
        // start the movement five times.
        if (frame % frames == 0) {
            state.PauseTiming();
            // Gives the previous run's movement another second to end, so that it does not overlap
            // the next one.
            house.advance(1000ms);
            start();
            state.ResumeTiming();
        }
        // std::clock counts the processor time of this process, not the time on the wall. It is
        // read after the untimed start, so the worst frame covers only the step and the frame
        // itself.
        const std::clock_t before = std::clock();
        if (step)
            step(frame);
        runFrame();
        worst = std::max(worst, std::clock() - before);
        ++frame;
    }
    state.counters["worst_ms"] = 1000.0 * static_cast<double>(worst) / CLOCKS_PER_SEC;
}

// Budget: 5 ms a frame.
void sectionEntrance(benchmark::State& state)
{
    BusyHouse house;
    // Going to section 2 and back makes section 1 enter anew. Both calls are untimed; the 54
    // frames after them are what is measured.
    timeFrames(state, house, 54, [&] {
        house.openSection(2);
        house.app().selectSection(1);
    });
}
BENCHMARK(sectionEntrance)->Iterations(5 * 54);

// Budget: 5 ms a frame.
void sectionFade(benchmark::State& state)
{
    BusyHouse house;
    // The zone change itself is untimed here; sectionZoneChange measures that call.
    timeFrames(state, house, 60, [&] { house.changeZone(); });
}
BENCHMARK(sectionFade)->Iterations(5 * 60);

// Budget: 8 ms a frame. The 24 frames include the redrawing that makes the icons sharp again.
void sectionZoom(benchmark::State& state)
{
    BusyHouse house;
    timeFrames(state, house, 24, [&] {
        // The zoom must differ right after the taps. If they landed elsewhere, the frames would
        // show a map at rest and look cheap.
        const qreal before = house.section->zoom();
        BusyHouse::doubleTap();
        if (house.section->zoom() == before)
            state.SkipWithError("the double tap missed the map");
    });
}
BENCHMARK(sectionZoom)->Iterations(10 * 24);

// Budget: 8 ms a frame.
void sectionPan(benchmark::State& state)
{
    BusyHouse house;
    ui::wheel(bareMap, static_cast<int>(state.range(0)));
    // The finger stays down through all the timed frames, so that each moveTo drags the map.
    ui::press(bareMap);
    // The run is as long as the iteration count, so the empty start happens once. The factor falls
    // from 26 at frame 0 to 6 at frame 20 and climbs again, which swings the finger between (52,
    // 26) and (12, 6) from the press, never back onto it.
    timeFrames(
        state, house, 240, [] {},
        [](int frame) { ui::moveTo(bareMap + QPointF(2, 1) * (std::abs(frame % 40 - 20) + 6)); });
    ui::release();
}
BENCHMARK(sectionPan)->ArgName("notches")->Arg(1)->Arg(8)->Iterations(240);

// Budget: 16 ms.
void sectionZoneChange(benchmark::State& state)
{
    BusyHouse house;
    for ([[maybe_unused]] auto iteration : state) {
        // Only this call is timed. The animations it starts are finished while the clock is
        // paused, so that the next change begins from a settled section.
        house.changeZone();
        state.PauseTiming();
        house.finishAnimations();
        state.ResumeTiming();
    }
}
BENCHMARK(sectionZoneChange)->Iterations(10);

// Budget: 16 ms. Between floors 1 and 10 of 20, which are not a tap apart: each change decodes its plan.
void sectionFarZoneChange(benchmark::State& state)
{
    BusyHouse house(20);
    for ([[maybe_unused]] auto iteration : state) {
        // Zone 1 leads to 10 and any other zone to 1. Unlike in sectionZoneChange, the first frame
        // after the change is timed too.
        qoSettings().currentGeoZone = qoSettings().currentGeoZone == 1 ? 10 : 1;
        house.section->geoZoneChanged();
        runFrame();
        state.PauseTiming();
        house.finishAnimations();
        house.advance(1000ms);
        state.ResumeTiming();
    }
}
BENCHMARK(sectionFarZoneChange)->Iterations(10);

void sectionOneState(benchmark::State& state)
{
    BusyHouse house;
    int value = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Device 71 has index 70, an on/off device in zone 1, so its icon is on the floor being
        // shown. The value alternates between 1 and 0, so each push differs from the one before.
        house.push(Doc::S(71, 0, value ^= 1));
        runFrame();
    }
}
BENCHMARK(sectionOneState)->Iterations(200);

// Budget: 200 ms, from the socket to the screen, with the states spread over `devices`.
void sectionTenThousandStates(benchmark::State& state)
{
    BusyHouse house;
    const auto devices = static_cast<int>(state.range(0));
    QByteArray states;
    // The value flips with each pass over the devices. With 5,000 devices there are two passes,
    // and only 300 of the states concern the 150 devices of zone 1; with 150 devices all 10,000
    // do. A zero byte ends each message, and the batch is built once, outside the timing.
    for (int i = 0; i < 10'000; ++i)
        states += Doc::S(1 + i % devices, 0, i / devices % 2).toUtf8() + '\0';
    for ([[maybe_unused]] auto iteration : state) {
        house.server.pushBytes(states);
        runFrame();
    }
}
BENCHMARK(sectionTenThousandStates)->ArgName("devices")->Arg(deviceCount)->Arg(iconsPerZone)->Iterations(3);

} // namespace
