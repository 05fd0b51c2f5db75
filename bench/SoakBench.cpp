/*
 * Runs a client against a test server and a loopback camera for 1000 rounds and reports what the
 * process holds at the end beyond what it held after a warm-up. The benchmark keeps one Soak alive
 * for the whole run, so anything a round fails to give back adds up. Each round ends with a reset,
 * and a round that misbehaves is counted as failed instead of stopping the run.
 */
#include "QoDevices/QoDevice.h"
#include "support/LoopbackCamera.h"
#include "support/TestApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int warmUpRounds = 10;
// The first 10 rounds may fill caches and pools; the growth reported is that of the other 990.
constexpr int rounds = 1000;
constexpr int lamp = 3;

// One snapshot of the process. usage() fills it by position, so the order of the fields matters.
struct Usage {
    qsizetype objects;
    int timers;
    qsizetype descriptors;
    double heapKb;
    double residentKb;
};

/// Months of use in short: each round connects, goes everywhere, loses the link and resets.
class Soak : TestApp {
public:
    /// False when a screen did not open, or the lamp does not show the server's state after the reconnection.
    bool round(bool lampIsOn)
    {
        connect();
        for (int section = 8; section >= 1; --section) {
            openSection(section);
            finishDownloads();
        }
        ui::hold(icon()->localToGlobal({20, 20}), 1500ms);
        finishAnimations();
        const bool hasOpened = icon()->isEsploso();
        icon()->closeEsploso();
        finishAnimations();
        const bool hasWatched = watchCamera();

        server.hangUp();
        // The lamp changes after the link is cut, so the label checked below can only be right if
        // the client reconnects and takes over the new state.
        server.setState(lamp, 0, lampIsOn ? 1 : 0);
        advance(3100ms);
        finishAnimations();
        const bool isShown = server.isConnected() && icon()->currentLabel() == (lampIsOn ? "On" : "Off");

        app().resetSystem();
        finishAnimations();
        finishDownloads();
        server.forget();
        // The camera's record of requests is emptied each round, or it would grow and pass for
        // growth in the client.
        m_camera.web.clearRequests();
        return hasOpened && hasWatched && isShown;
    }

    Usage usage()
    {
        QFile statm("/proc/self/statm");
        // The second field of statm is the number of resident pages, which the page size turns
        // into kilobytes below.
        const double pages =
            statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(1).toDouble() : 0;
        // Closed before /proc/self/fd is listed, or this file's own descriptor would be counted.
        // What the listing itself adds is the same in both snapshots and cancels out.
        statm.close();
        const struct mallinfo2 heap = mallinfo2();
        return {stage.findChildren<QObject*>().size() + qApp->findChildren<QObject*>().size(),
                Clock::activeCount(), QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System).size(),
                static_cast<double>(heap.uordblks + heap.hblkhd) / 1024,
                pages * static_cast<double>(getpagesize()) / 1024};
    }

private:
    static QoDevice* icon()
    {
        const QList<QoDevice*> icons = ui::findAll<QoDevice>();
        return *std::ranges::find(icons, lamp, [](const QoDevice* each) { return each->qoDvConfig().idDv; });
    }

    bool watchCamera()
    {
        app().showCamera(CameraKind::MJPG, m_camera.address("/live"), false);
        if (!m_camera.waitForWatchers({"/live"}))
            return false;
        m_camera.shoot(m_picture);
        finishAnimations();
        ui::tap({512, 40});
        return m_camera.waitForWatchers({});
    }

    LoopbackCamera m_camera;
    QByteArray m_picture = LoopbackCamera::jpeg(Qt::darkGreen, {640, 480});
};

/// The counters are what has grown since round 10.
void monthsOnAWall(benchmark::State& state)
{
    Soak soak;
    Usage early{};
    int done = 0;
    int failed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The lamp's state alternates, on in round 0 and off in round 1, so a label left over from
        // the round before is wrong and fails the round.
        failed += soak.round(done % 2 == 0) ? 0 : 1;
        if (++done == warmUpRounds)
            early = soak.usage();
    }
    const Usage late = soak.usage();
    state.counters["objects"] = static_cast<double>(late.objects - early.objects);
    state.counters["timers"] = late.timers - early.timers;
    state.counters["descriptors"] = static_cast<double>(late.descriptors - early.descriptors);
    state.counters["heapKb"] = late.heapKb - early.heapKb;
    state.counters["residentKb"] = late.residentKb - early.residentKb;
    state.counters["failedRounds"] = failed;
}
// The count is fixed because the early snapshot is taken only when round 10 is reached; a shorter
// run would subtract zeros.
BENCHMARK(monthsOnAWall)->Iterations(rounds);

} // namespace
