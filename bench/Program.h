#pragma once

// The real program as a process on an X server of its own, watched through that server's pixels.

#include "Core/AppFolder.h"
#include "Info/QoSettings.h"
#include "Shell/SavedChoices.h"
#include "support/HomeServer.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/prctl.h>

#include <cmath>
#include <csignal>
#include <functional>

namespace Program {

constexpr QSize screenSize(1024, 768);
constexpr QPoint backdropPoint(1000, 760);
/// The middle of the management tile's bulb.
constexpr QPoint bulbPoint(158, 283);
constexpr QRgb bulbColor = 0xFF9900;
/// A spot of a floor's plan to the right of the icons, clear of its walls.
constexpr QPoint planPoint(792, 118 + 300);

/// Seconds until `condition` holds, serving sockets meanwhile.
inline double secondsUntil(const std::function<bool()>& condition)
{
    QElapsedTimer watch;
    watch.start();
    while (!condition()) {
        if (watch.hasExpired(60'000))
            throw std::runtime_error("The program did not get there");
        pumpEvents();
        QThread::usleep(200);
    }
    return static_cast<double>(watch.nsecsElapsed()) / 1e9;
}

inline void pass(int milliseconds)
{
    secondsUntil([limit = QDeadlineTimer(milliseconds)] { return limit.hasExpired(); });
}

class Screen {
public:
    Screen()
    {
        m_server.setChildProcessModifier(endWithThisProcess);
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

    /// True when some pixel of `area` passes `test`.
    bool anyIn(QRect area, const std::function<bool(QRgb)>& test) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (test(at({x, y})))
                    return true;
            }
        }
        return false;
    }
    QRgb at(QPoint point) const { return m_pixels[point.y() * screenSize.width() + point.x()] & RGB_MASK; }

    /// `inChild` runs in the new process before the program does.
    void launch(QProcess& process, const QString& program, const QStringList& arguments = {},
                const std::function<void()>& inChild = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        process.setProcessEnvironment(environment);
        process.setChildProcessModifier([inChild] {
            endWithThisProcess();
            if (inChild)
                inChild();
        });
        process.start(program, arguments);
    }
    /// Returns once the X server has the click.
    void tap(QPoint point) const
    {
        press(point);
        xdotool({"mouseup", "1"});
    }
    /// Seconds from the start of a release, which takes xdotool about as long as `xdotoolSeconds`, until
    /// `condition` holds.
    double secondsAfterTap(QPoint point, const std::function<bool()>& condition) const
    {
        press(point);
        QElapsedTimer watch;
        watch.start();
        QProcess finger;
        launch(finger, "xdotool", {"mouseup", "1"});
        secondsUntil(condition);
        const double seconds = static_cast<double>(watch.nsecsElapsed()) / 1e9;
        finger.waitForFinished();
        return seconds;
    }
    /// What starting the tool and sending one event takes.
    double xdotoolSeconds() const
    {
        QElapsedTimer watch;
        watch.start();
        xdotool({"mousemove", "1000", "10"});
        return static_cast<double>(watch.nsecsElapsed()) / 1e9;
    }
    void close(QProcess& program) const
    {
        end(program);
        secondsUntil([this] { return at(backdropPoint) == 0; });
    }

private:
    /// A benchmark that fails ends at once, without its destructors: what it started must not linger.
    static void endWithThisProcess() { prctl(PR_SET_PDEATHSIG, SIGTERM); }

    void press(QPoint point) const
    {
        xdotool({"mousemove", QString::number(point.x()), QString::number(point.y()), "mousedown", "1"});
    }
    void xdotool(const QStringList& arguments) const
    {
        QProcess finger;
        launch(finger, "xdotool", arguments);
        finger.waitForFinished();
    }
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

inline QString tesmora()
{
    return AppFolder::path() + "/tesmora";
}

/// The plan of floor `floor`, from 1: a fill of its own colour, and walls that make it compress as a plan
/// does.
inline QRgb floorColor(int floor)
{
    return qRgb(20, 60 + 9 * floor, 30) & RGB_MASK;
}
inline QByteArray floorPlan(int floor)
{
    QImage plan(799, 563, QImage::Format_RGB32);
    plan.fill(QColor(floorColor(floor)));
    QPainter painter(&plan);
    painter.setPen(QPen(QColor(200, 210, 220), 3));
    for (int x = 0; x < plan.width(); x += 40)
        painter.drawLine(x, 0, x, plan.height());
    for (int y = 0; y < plan.height(); y += 40)
        painter.drawLine(0, y, plan.width(), y);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 60; ++i) {
        const QPointF place((i * 131 + floor * 17) % 780 + 10, (i * 71 + floor * 29) % 540 + 10);
        if (QLineF(place, planPoint - QPoint(0, 118)).length() < 30)
            continue;
        painter.setBrush(QColor::fromHsv((i * 37 + floor * 11) % 360, 120, 180));
        painter.drawEllipse(place, 9, 6);
    }
    painter.end();
    QBuffer file;
    plan.save(&file, "PNG");
    return file.data();
}

/// A system saved on the start screen, with 150 of its devices on the first floor and the rest spread
/// over the other floors. Each floor has a plan of its own; a house of one floor has the demo's plans.
struct House {
    House(int devices, int floors = 0, bool autoConnect = true)
    {
        TestEnvironment::reset();
        QList<Doc::Device> all;
        for (int i = 0; i < devices; ++i) {
            const int otherFloors = std::max(floors - 1, 1);
            all.append({.id = i + 1,
                        .label = QString("Luce %1").arg(i),
                        .zone = i < 150 ? 1 : 2 + (i - 150) % otherFloors,
                        .x = 8.0 + i % 15 * 52,
                        .y = 2.0 + std::floor(i % 150 / 15.0) * 56,
                        .value = QString::number(i % 2)});
        }
        server.setDevices(all);
        if (floors > 0) {
            QList<Doc::Zone> zones;
            for (int floor = 1; floor <= floors; ++floor) {
                const QString file = QString("piano%1.png").arg(floor);
                server.setDocument(file, floorPlan(floor));
                zones.append({.id = floor, .label = QString("Piano %1").arg(floor), .mapFile = file});
            }
            server.setZones(zones);
        }
        qoSettings().systemsArray = {server.address()};
        SavedChoices::saveSystemDefault(server.address(), autoConnect);
    }
    ~House() { TestEnvironment::reset(); }

    HomeServer server;
};

inline QByteArray procFile(const QProcess& process, const QString& name)
{
    QFile file(QString("/proc/%1/%2").arg(process.processId()).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline double megabytes(const QProcess& process, const QByteArray& field)
{
    const QByteArrayList words = procFile(process, "smaps_rollup").simplified().split(' ');
    return words.value(words.indexOf(field) + 1).toDouble() / 1024;
}

inline double cpuSeconds(const QProcess& process)
{
    double nanoseconds = 0;
    for (const QString& thread :
         QDir(QString("/proc/%1/task").arg(process.processId())).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        nanoseconds += procFile(process, "task/" + thread + "/schedstat").split(' ').first().toDouble();
    return nanoseconds / 1e9;
}

} // namespace Program
