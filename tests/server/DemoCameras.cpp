/*
 * Draws the pictures of the demo cameras and moves their view on command. A timer runs one round
 * per frame: it reports and obeys the waiting requests, advances the walker and the aim, then has
 * the camera send a freshly painted picture for each path it asks for. All paths share one aim and
 * one walker, and only the houses differ.
 */
#include "DemoCameras.h"

#include <QPainter>
#include <QUrlQuery>

#include <cmath>

namespace {

constexpr QSize frameSize(640, 480);
constexpr int framesPerSecond = 15;
// Both the farthest aim and the margin painted around the frame, so a fully turned camera still
// sees painted street.
constexpr int reach = 160;
constexpr int horizon = 300;

void drawStreet(QPainter& painter, size_t seed)
{
    const QRect world = QRect({}, frameSize).adjusted(-reach, -reach, reach, reach);
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setStops({{0, QColor(0x5B8FC7)}, {1, QColor(0xD3E3EE)}});
    painter.fillRect(world, sky);
    painter.fillRect(world.left(), horizon, world.width(), world.height(), QColor(0x5E8548));
    painter.fillRect(world.left(), 380, world.width(), 70, QColor(0x8E8B85));
    // Dividing the seed gives each house its own height and colour. Seed 36 puts the first top at
    // 300 - 90 - 20 = 190; 36 / 7 = 5 puts the next at 210.
    for (int x = world.left(); x < world.right(); x += 190, seed /= 7) {
        const int top = horizon - 90 - static_cast<int>(seed % 5) * 20;
        painter.fillRect(x, top, 140, horizon + 20 - top,
                         QColor::fromHsv(static_cast<int>(seed % 60), 70, 225));
        painter.setBrush(QColor(0x9A4B38));
        painter.drawPolygon(QPolygon({{x - 10, top}, {x + 70, top - 50}, {x + 150, top}}));
        painter.fillRect(x + 20, top + 24, 34, 34, QColor(0x3C5068));
        painter.fillRect(x + 84, horizon - 44, 34, 64, QColor(0x5A4030));
    }
}

void drawWalker(QPainter& painter, int frame)
{
    // Swings between x = 60 and 580, once in about 314 frames or 21 seconds.
    const QPointF feet(320 + 260 * std::sin(frame / 50.0), 430);
    painter.setBrush(QColor(0x2F4F7F));
    painter.drawRoundedRect(QRectF(feet.x() - 24, feet.y() - 130, 48, 130), 20, 20);
    painter.setBrush(QColor(0xE5BC9A));
    painter.drawEllipse(feet - QPointF(0, 152), 20, 20);
}

} // namespace

DemoCameras::DemoCameras(quint16 port, std::function<void(const QString&)> report) : m_camera(port)
{
    QObject::connect(&m_shutter, &QTimer::timeout, [this, report = std::move(report)] {
        for (const QString& query : m_camera.moves()) {
            report("/decoder_control.cgi?" + query);
            obey(query);
        }
        m_camera.web.clearRequests();
        ++m_frame;
        m_aim = {std::clamp(m_aim.x() + m_motion.x(), -reach, reach),
                 std::clamp(m_aim.y() + m_motion.y(), -reach, reach)};
        m_camera.shoot([this](const QString& path) { return LoopbackCamera::jpeg(film(path)); });
    });
    m_shutter.start(1000 / framesPerSecond);
}

void DemoCameras::obey(const QString& query)
{
    static const QHash<QString, QPoint> motions{{"0", {0, -6}}, {"2", {0, 6}}, {"4", {-6, 0}}, {"6", {6, 0}}};
    // The motion lasts until the next command. One that is not in the table yields a zero step and
    // so stops the camera.
    m_motion = motions.value(QUrlQuery(query).queryItemValue("command"));
}

QImage DemoCameras::film(const QString& path) const
{
    // Starts with undefined pixels, which the sky's fill over the whole world covers.
    QImage picture(frameSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(-m_aim);
    // A thumbnail shows the same street as its camera.
    drawStreet(painter, qHash(QString(path).remove("-small"), 0));
    drawWalker(painter, m_frame);
    return picture;
}
