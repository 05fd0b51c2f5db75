// The real program as a process on an X server of its own, watched through that server's pixels.

#include "Core/AppFolder.h"
#include "Info/QoSettings.h"
#include "Platform/Store/UserFolders.h"
#include "Shell/SavedChoices.h"
#include "support/HomeServer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

constexpr QSize screenSize(1024, 768);
constexpr QPoint backdropPoint(1000, 760);
/// The middle of the management tile's bulb.
constexpr QPoint bulbPoint(158, 283);
constexpr QRgb bulbColor = 0xFF9900;

/// Seconds until `condition` holds, serving sockets meanwhile.
double secondsUntil(const std::function<bool()>& condition)
{
    QElapsedTimer watch;
    watch.start();
    while (!condition()) {
        if (watch.hasExpired(30'000))
            throw std::runtime_error("The program did not get there");
        pumpEvents();
        QThread::usleep(200);
    }
    return static_cast<double>(watch.nsecsElapsed()) / 1e9;
}

void pass(int milliseconds)
{
    secondsUntil([limit = QDeadlineTimer(milliseconds)] { return limit.hasExpired(); });
}

class Screen {
public:
    Screen()
    {
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                "-noreset", "-fbdir", m_folder.path()});
        m_server.waitForReadyRead();
        m_display = ':' + m_server.readAll().trimmed();
        m_file.setFileName(m_folder.filePath("Xvfb_screen0"));
        const qint64 bytes = qint64{4} * screenSize.width() * screenSize.height();
        if (m_file.open(QIODevice::ReadOnly))
            m_pixels = reinterpret_cast<const volatile QRgb*>(m_file.map(m_file.size() - bytes, bytes));
        if (!m_pixels)
            throw std::runtime_error("No X server");
    }
    ~Screen() { end(m_server); }

    QRgb at(QPoint point) const { return m_pixels[point.y() * screenSize.width() + point.x()] & RGB_MASK; }

    void launch(QProcess& process, const QString& program, const QStringList& arguments = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
    }
    void close(QProcess& program) const
    {
        end(program);
        secondsUntil([this] { return at(backdropPoint) == 0; });
    }

private:
    static void end(QProcess& process)
    {
        process.terminate();
        process.waitForFinished();
    }

    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_display;
    QFile m_file;
    const volatile QRgb* m_pixels = nullptr;
};

QString tesmora()
{
    return AppFolder::path() + "/tesmora";
}

/// A system that connects by itself, with 150 of its devices on the first map.
struct House {
    explicit House(int devices)
    {
        TestEnvironment::reset();
        QList<Doc::Device> all;
        for (int i = 0; i < devices; ++i) {
            all.append({.id = i + 1,
                        .label = QString("Luce %1").arg(i),
                        .zone = i < 150 ? 1 : 2,
                        .x = 8.0 + i % 15 * 52,
                        .y = 2.0 + std::floor(i % 150 / 15.0) * 56,
                        .value = QString::number(i % 2)});
        }
        server.setDevices(all);
        qoSettings().systemsArray = {server.address()};
        SavedChoices::saveSystemDefault(server.address(), true);
    }
    ~House() { TestEnvironment::reset(); }

    HomeServer server;
};

QByteArray procFile(const QProcess& process, const QString& name)
{
    QFile file(QString("/proc/%1/%2").arg(process.processId()).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double megabytes(const QProcess& process, const QByteArray& field)
{
    const QByteArrayList words = procFile(process, "smaps_rollup").simplified().split(' ');
    return words.value(words.indexOf(field) + 1).toDouble() / 1024;
}

double cpuSeconds(const QProcess& process)
{
    double nanoseconds = 0;
    for (const QString& thread :
         QDir(QString("/proc/%1/task").arg(process.processId())).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        nanoseconds += procFile(process, "task/" + thread + "/schedstat").split(' ').first().toDouble();
    return nanoseconds / 1e9;
}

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
