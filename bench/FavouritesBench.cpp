/*
 * Times frames of a favourites folder while a finger drags it sideways. The folder is filled on
 * the test server, opened and left to settle before the loop. Each iteration then moves the
 * finger, starting or ending a stroke where one is due, and runs one frame. The position follows
 * from the frame number alone, so each run makes the same strokes.
 */
#include "Frames.h"
#include "Toolkit/ScrollView.h"
#include "support/TestApp.h"

#include <benchmark/benchmark.h>

namespace {

/// Opens a folder of 100 tiles of every kind.
void openLargeFolder(TestApp& client)
{
    const Doc::Device kinds[] = {
        {.value = "1"},
        {.icon = "ico1010", .type = "qodAnalogSlider", .max = 100, .value = "40"},
        {.icon = "ico1020", .type = "qodAnalogRGB", .max = 255, .stateType = 20, .value = "255;128;0"},
        {.icon = "ico3011", .type = "qodAnalogButtons", .max = 2},
        {.icon = "ico20000", .type = "qodAnalogNumber", .max = 30, .step = 0.5, .value = "21.5", .uom = "°C"},
        {.icon = "ico30000", .type = "qodText", .max = 3, .presets = {{"0", "Spenta"}}},
        {.icon = "ico5001", .locked = true},
    };
    QList<Doc::Device> devices;
    QList<Doc::Favourite> tiles;
    for (int id = 1; id <= 100; ++id) {
        // The kinds repeat every seven tiles: id 1 takes the second kind and id 7 the first. The
        // tile below copies its fields from the device, so the two descriptions agree.
        Doc::Device& device = devices.emplace_back(kinds[id % std::size(kinds)]);
        device.id = id;
        tiles.append({id, QString("Dispositivo %1").arg(id), "Soggiorno, accanto alla finestra", device.icon,
                      device.type, device.min, device.max, device.step, device.locked, device.presets});
    }
    client.server.setDevices(devices);
    client.server.setFavourites({{.label = "Tutto", .devices = tiles}});
    client.connectToFavourites();
    ui::tapText("Tutto");
    client.finishAnimations();
}

/// A finger drags the level by 40 px a frame, from end to end and back.
void favouritesScroll(benchmark::State& state)
{
    // One way is 20 * 19 = 380 frames, so the 760 iterations go there and back exactly once.
    constexpr int framesPerStroke = 20;
    constexpr int strokesPerWay = 19;
    TestApp client;
    openLargeFolder(client);

    const auto* grid = ui::find<ScrollView>(client.app().preferitiApp());
    int furthest = 0;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const int step = frame % framesPerStroke;
        // Frames 0 to 379 give -1 and frames 380 to 759 give 1. A leftward stroke starts at x =
        // 912 and ends at 912 - 40 * 20 = 112; a rightward one runs from 112 to 912.
        const int way = frame++ / framesPerStroke / strokesPerWay % 2 == 0 ? -1 : 1;
        const QPointF start(512 - way * 400, 135);
        if (step == 0)
            ui::press(start);
        ui::moveTo(start + QPointF(way * 40 * (step + 1), 0));
        if (step == framesPerStroke - 1)
            ui::release();
        runFrame();
        // The offset turns negative as the content moves left. The counter shows how far the
        // strokes really got, since frames over a grid that stood still would look cheap.
        furthest = std::max(furthest, -grid->contentOffset().x());
    }
    state.counters["furthest_px"] = furthest;
}

// Within the link's silence limit, since the server is not run between frames.
BENCHMARK(favouritesScroll)->Iterations(760);

} // namespace
