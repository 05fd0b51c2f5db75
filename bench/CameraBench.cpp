#include "Frames.h"
#include "UI/cameras/MJPEG.h"
#include "support/LoopbackCamera.h"
#include "support/TestApp.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

constexpr int framesPerSecond = 15;

/// Grainy, so that it weighs as much as a real camera's picture. Its brightness tells it from the other.
QByteArray photo(bool bright)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    QRandomGenerator random(1);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int grain = random.bounded(32);
            picture.setPixel(x, y, qRgb((bright ? 200 : 20) + grain, x / 3 + grain, y / 3 + grain));
        }
    }
    return LoopbackCamera::jpeg(picture);
}

/// Four 640 x 480 streams over a map, from the socket to the window; the camera's sending counts too. An
/// iteration is a fifteenth of a second, in which each stream brings as many frames as the argument says.
void fourStreams(benchmark::State& state)
{
    TestApp client;
    LoopbackCamera camera;
    client.openSection(1);
    client.app().showCamera(CameraKind::MJPG, ('[' + camera.address("/v") + ']').repeated(4), false);
    if (!camera.waitForWatchers({"/v", "/v", "/v", "/v"})) {
        state.SkipWithError("The streams did not open");
        return;
    }
    const QList<MJPEG*> streams = ui::findAll<MJPEG>();
    qint64 outstanding = 0;
    for (const MJPEG* stream : streams)
        QObject::connect(stream, &MJPEG::videoReady, [&] { --outstanding; });

    const std::array parts{LoopbackCamera::part(photo(false)), LoopbackCamera::part(photo(true))};
    bool bright = false;
    int stale = 0;
    for ([[maybe_unused]] auto iteration : state) {
        bright = !bright;
        outstanding = state.range() * streams.size();
        camera.stream(parts.at(!bright).repeated(state.range() - 1) + parts.at(bright));
        if (!waitUntil([&] { return outstanding == 0; })) {
            state.SkipWithError("Frames were lost");
            return;
        }
        runFrame();
        for (const MJPEG* stream : streams)
            stale += (qRed(stream->picture().pixel(0, 0)) > 128) != bright;
        Clock::advanceFrames(Clock::framesPerSecond / framesPerSecond - 1);
    }
    using benchmark::Counter;
    state.counters["cpuPerSecond"] =
        Counter(1.0 / framesPerSecond, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["stale"] = stale;
}

BENCHMARK(fourStreams)->Arg(1)->Arg(10);

} // namespace
