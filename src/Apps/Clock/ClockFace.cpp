/*
 * Draws a round clock centred on its own origin and turns its hands to a given time. The
 * constructor builds the dial, numerals and hands once; after that showTime only sets rotations.
 * Pressing the face shrinks it slightly until the pointer is released or leaves.
 */
#include "Apps/Clock/ClockFace.h"

#include "Art/Shapes.h"

#include <QLineF>
#include <QPainter>

namespace {

// fromPolar counts anticlockwise from three o'clock, so the angle is turned round: minute 0 gives
// 90 degrees, straight up, and minute 15 gives 0, to the right.
QPointF onDial(qreal distance, qreal minute)
{
    return QLineF::fromPolar(distance, 90 - minute * 6).p2();
}

void drawDial(QPainter& painter)
{
    constexpr qreal radius = ClockFace::radius;
    Art::drawCard(painter, Art::squareAt({}, 2 * radius), {Theme::raisedCard, Theme::outline, radius});
    Art::drawCard(painter, Art::squareAt({}, 2 * radius - 20), {Theme::card, Theme::backdropTop, radius});
    for (int minute = 0; minute < 60; ++minute) {
        const bool isHour = minute % 5 == 0;
        painter.setPen(
            QPen(isHour ? Theme::text : Theme::offOutline, isHour ? 4 : 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(onDial(radius - 24, minute), onDial(radius - (isHour ? 42 : 32), minute));
    }
}

/// Drawn at twelve o'clock.
DisplayObject* addHand(DisplayObject* face, qreal length, qreal tail, qreal width, const QColor& color)
{
    // The origin lies on the hand, with the tail beyond it, so that a rotation turns the hand
    // about the centre of the dial.
    const QRectF hand(-width / 2, -length, width, length + tail);
    return face->add<Shape>(hand, [=](QPainter& painter) { Art::drawCard(painter, hand, {color, {}}); });
}

} // namespace

ClockFace::ClockFace(const QString& version)
{
    add<Shape>(Art::squareAt({}, 2 * radius), drawDial);
    for (int hour = 1; hour <= 12; ++hour) {
        add<TextField>(Art::squareAt(onDial(radius - 74, hour * 5), 56),
                       TextFormat{.size = 34, .weight = QFont::Light, .color = Theme::text}.centered(),
                       QString::number(hour));
    }
    Art::addWordmark(this, {0, -82})->setScale(0.5);
    add<TextField>(QRectF(-100, 70, 200, 24), Theme::caption.centered(), version);

    hoursObj = addHand(this, 124, 20, 12, Theme::text);
    minutesObj = addHand(this, 190, 20, 8, Theme::text);
    secondsObj = addHand(this, 212, 42, 3, Theme::sectionColor(1));
    Art::addCard(this, Art::squareAt({}, 20), {Theme::sectionColor(1), {}});
    Art::addCard(this, Art::squareAt({}, 8), {Theme::card, {}});

    // A circle, so that the corners of the square around the dial do not take presses.
    QPainterPath disc;
    disc.addEllipse({}, radius, radius);
    setHitArea(disc);
    on(Pointer::Press, this, [this] { setScale(0.985); });
    // Out counts as an end too, or a pointer sliding off the face would leave it shrunk.
    for (const Pointer end : {Pointer::Release, Pointer::Out})
        on(end, this, [this] { setScale(1); });
}

// The hour hand gains a degree every two minutes: 15:47 gives 3 * 30 + 23 = 113.
void ClockFace::showTime(CivilDateTime time)
{
    // The hands move in whole degrees.
    const int hourDegrees = time.hour() % 12 * 30 + time.minute() / 2;
    // One degree per ten seconds, rounded: at 20 min 34 s it is 120 + 3 = 123. From second 55 on
    // it already stands at the next minute's mark, so the change of minute causes no jump.
    const int minuteDegrees = time.minute() * 6 + (time.second() + 5) / 10;
    hoursObj->setRotation(hourDegrees);
    minutesObj->setRotation(minuteDegrees);
    secondsObj->setRotation(time.second() * 6);
}
