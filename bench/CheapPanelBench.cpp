// The real program as a cheap wall panel runs it: on one core and, where the machine lets this process
// make a control group, with a quarter of that core. Everything is watched from outside the process.

#include "Program.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>

namespace {

using namespace Program;

constexpr int quotaPeriodMicroseconds = 100'000;
constexpr int quotaMicroseconds = quotaPeriodMicroseconds / 4;
constexpr int idleSeconds = 15;
/// Device 1 on the first floor, off until the benchmark turns it on.
constexpr QPoint firstIconPoint(12, 140);
/// Where a section's title is written, at the top left.
constexpr QRect titleArea(90, 28, 100, 24);

/// A control group of its own with a CPU quota, on either version of the cgroup file system.
class CpuQuota {
public:
    CpuQuota()
    {
        const QString name = QString("tesmora-bench-%1").arg(QCoreApplication::applicationPid());
        if (QFile::exists("/sys/fs/cgroup/cpu/cgroup.procs")) {
            m_folder = "/sys/fs/cgroup/cpu/" + name;
            m_holds = QDir().mkdir(m_folder) &&
                      write("cpu.cfs_period_us", QByteArray::number(quotaPeriodMicroseconds)) &&
                      write("cpu.cfs_quota_us", QByteArray::number(quotaMicroseconds));
        } else if (read("/sys/fs/cgroup/cgroup.subtree_control").split(' ').contains("cpu")) {
            m_folder = "/sys/fs/cgroup/" + name;
            m_holds =
                QDir().mkdir(m_folder) && write("cpu.max", QByteArray::number(quotaMicroseconds) + ' ' +
                                                               QByteArray::number(quotaPeriodMicroseconds));
        }
        m_procs = QFile::encodeName(m_folder + "/cgroup.procs");
    }
    ~CpuQuota()
    {
        if (!m_folder.isEmpty())
            QDir().rmdir(m_folder);
    }

    bool holds() const { return m_holds; }
    /// Periods in which the quota stopped the program.
    double throttledPeriods() const
    {
        for (const QByteArray& line : read(m_folder + "/cpu.stat").split('\n')) {
            if (line.startsWith("nr_throttled "))
                return line.split(' ').value(1).toDouble();
        }
        return 0;
    }
    /// Runs in the child between fork and exec, so it only makes system calls.
    void enter() const
    {
        if (!m_holds)
            return;
        const int file = ::open(m_procs.constData(), O_WRONLY);
        char pid[16];
        const int length = std::snprintf(pid, sizeof pid, "%d", static_cast<int>(::getpid()));
        if (file >= 0 && length > 0) {
            [[maybe_unused]] const auto written = ::write(file, pid, static_cast<size_t>(length));
            ::close(file);
        }
    }

private:
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }
    bool write(const QString& name, const QByteArray& value) const
    {
        QFile file(m_folder + '/' + name);
        return file.open(QIODevice::WriteOnly) && file.write(value) == value.size();
    }

    QString m_folder;
    QByteArray m_procs;
    bool m_holds = false;
};

/// The last core that this process may run on.
int oneCore()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    int core = 0;
    for (int i = 0; i < CPU_SETSIZE; ++i) {
        if (CPU_ISSET(i, &allowed))
            core = i;
    }
    return core;
}

/// From the press to the first sight of each, in milliseconds, the tool's tap included; idle CPU in percent
/// of a core.
/// Argument 0 runs the program as it comes, 1 as a cheap panel.
void cheapPanel(benchmark::State& state)
{
    const bool isCheap = state.range(0) == 1;
    House house(5000, 4, false);
    const Screen screen;
    const CpuQuota quota;
    const int core = oneCore();
    const auto asAPanel = [&] {
        cpu_set_t only;
        CPU_ZERO(&only);
        CPU_SET(core, &only);
        sched_setaffinity(0, sizeof only, &only);
        quota.enter();
    };
    if (isCheap && !quota.holds())
        std::fprintf(stderr, "cheapPanel: no CPU quota here (it needs root and the cgroup cpu controller); "
                             "one core without the quota\n");
    const auto milliseconds = [](double seconds) { return seconds * 1000; };
    state.counters["xdotoolMs"] = milliseconds(screen.xdotoolSeconds());

    for ([[maybe_unused]] auto iteration : state) {
        QProcess process;
        screen.launch(process, tesmora(), {}, isCheap ? std::function<void()>(asAPanel) : nullptr);
        state.counters["firstPictureMs"] =
            milliseconds(secondsUntil([&] { return screen.at(backdropPoint) != 0; }));
        // The start screen has drawn its tiles once the first request could go out.
        pass(3000);

        state.counters["systemToMenuMs"] = milliseconds(screen.secondsAfterTap(
            {512, 300}, [&] { return qRed(screen.at(bulbPoint)) > qBlue(screen.at(bulbPoint)); }));
        secondsUntil([&] { return screen.at(bulbPoint) == bulbColor; });
        pass(2000);

        // The title comes in the section's colour at once; the map slides in beneath it in 0.9 s.
        state.counters["sectionToTitleMs"] = milliseconds(screen.secondsAfterTap({158, 310}, [&] {
            return screen.anyIn(titleArea, [](QRgb pixel) { return qRed(pixel) > 200 && qBlue(pixel) < 60; });
        }));
        secondsUntil([&] { return screen.at(planPoint) == floorColor(1); });
        pass(2000);

        QElapsedTimer watch;
        watch.start();
        house.server.push(Doc::S(1, 0, 1));
        secondsUntil([&] { return screen.at(firstIconPoint) == bulbColor; });
        state.counters["stateToPixelMs"] = milliseconds(static_cast<double>(watch.nsecsElapsed()) / 1e9);
        pass(1500);

        state.counters["zoneChangeMs"] = milliseconds(
            screen.secondsAfterTap({910, 217}, [&] { return screen.at(planPoint) == floorColor(2); }));
        pass(3000);

        const double before = cpuSeconds(process);
        pass(idleSeconds * 1000);
        state.counters["idlePercentOfACore"] = (cpuSeconds(process) - before) * 100 / idleSeconds;
        state.counters["residentMb"] = megabytes(process, "Rss:");
        screen.close(process);
    }
    state.counters["quota"] = isCheap && quota.holds();
    if (isCheap && quota.holds())
        state.counters["throttledPeriods"] = quota.throttledPeriods();
}
BENCHMARK(cheapPanel)->ArgName("cheap")->Arg(0)->Arg(1)->Iterations(1);

} // namespace
