#include "Apps/Scenari/SceneWheel.h"

#include "Art/Shapes.h"
#include "Info/QoSettings.h"
#include "Platform/Stage/Tween.h"
#include "QoDevices/IconFactory.h"

#include <QLineF>
#include <QPainter>

namespace {

constexpr qreal wheelRadius = 225;
constexpr QPointF circleCentre(-30, 0);
constexpr qreal runUpDegrees = 27;
/// The top and bottom icons stand this far outside the circle.
constexpr qreal poleOffset = 30;
constexpr Milliseconds flightTime = 1400ms;
constexpr Milliseconds flightGap = 200ms;
/// The icons' middles circle this point, since an icon is placed by its top left.
constexpr QPointF hub = circleCentre + QPointF(1, 1) * IconKind::side * QoSettings::qodSceneScale / 2;

QPointF onCircle(qreal degrees)
{
    return circleCentre + QLineF::fromPolar(wheelRadius, degrees).p2();
}

qreal angleOf(int place)
{
    return 90 + place * 360.0 / SceneWheel::numOfItemsinWheel;
}

QPointF finalPoint(int place)
{
    const qreal shift = place == 0                                   ? -poleOffset
                        : place == SceneWheel::numOfItemsinWheel / 2 ? poleOffset
                                                                     : 0;
    return onCircle(angleOf(place)) + QPointF(0, shift);
}

void drawHub(QPainter& painter)
{
    const QColor color = Theme::sectionColor(3);
    Art::drawCard(painter, Art::squareAt(hub, 280),
                  {Theme::withAlpha(Theme::card, 0.55), Theme::outline, 140});
    painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap));
    for (int place = 0; place < SceneWheel::numOfItemsinWheel; ++place)
        painter.drawLine(hub + QLineF::fromPolar(112, angleOf(place)).p2(),
                         hub + QLineF::fromPolar(124, angleOf(place)).p2());
    Art::drawCard(painter, Art::squareAt(hub, 136), {Theme::wash(color), {}, 68});
    Art::drawGlyph(painter, Glyph::AutoAwesome, Art::squareAt(hub, 72), color);
}

} // namespace

SceneWheel::SceneWheel()
{
    add<Shape>(Art::squareAt(hub, 280), drawHub)->setLook("scene hub");
}

QoDevice* SceneWheel::addScene(const std::shared_ptr<QoSceneConfig>& scene, int functionID)
{
    QoDevice* icon = makeIcon(this, scene, functionID);
    if (!icon)
        return nullptr;
    const int place = m_count++;
    const QPointF end = finalPoint(place);
    // The record is where the icon returns to after its detail view, which may open in mid-flight.
    scene->dvGeoZone.xPos = end.x();
    scene->dvGeoZone.yPos = end.y();
    addChild(icon);
    icon->setPos(onCircle(angleOf(place) - runUpDegrees));
    icon->setScale(QoSettings::qodSceneScale);
    icon->setAlpha(0);

    // A scene that cannot be seen yet must not be run by a stray tap.
    icon->setVisible(false);
    Clock::after(icon, place * flightGap, [icon] { icon->setVisible(true); });
    Tween::to(icon, flightTime, {.x = end.x(), .y = end.y(), .alpha = 1}, {.delay = place * flightGap})
        .then(icon, [icon] { icon->placeToolTip(); });
    return icon;
}

void SceneWheel::placeKept(QoSceneConfig& scene)
{
    const QPointF end = finalPoint(m_count++);
    scene.dvGeoZone.xPos = end.x();
    scene.dvGeoZone.yPos = end.y();
}
