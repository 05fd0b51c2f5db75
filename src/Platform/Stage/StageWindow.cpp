/*
 * Shows the stage scaled to the window and turns Qt's input events into calls on the stage's
 * PointerRouter. viewportEvent() sorts the events: mouse, touch and wheel input is converted to
 * stage coordinates and consumed here, while painting and the rest go on to QGraphicsView. One
 * finger at a time plays the part of the mouse, and two fingers are also reported as a pair.
 */
#include "Platform/Stage/StageWindow.h"

#include "Platform/Stage/PointerRouter.h"
#include "Platform/Stage/SceneItem.h"
#include "Platform/Stage/Stage.h"

#include <QKeyEvent>
#include <QTouchEvent>

#include <cmath>

namespace {
constexpr qreal zoomPerWheelNotch = 1.2;
}

StageWindow::StageWindow(Stage& stage) : m_stage(stage), m_scene(Stage::rect)
{
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(&m_scene);
    setInteractive(false);
    setFrameShape(NoFrame);
    setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportUpdateMode(SmartViewportUpdate);
    setOptimizationFlag(DontSavePainterState);
    setBackgroundBrush(Qt::black);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    resize(Stage::rect.size().toSize());
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    // The smaller ratio keeps the whole stage visible: at 1280 by 720 the ratios are 1.25 and
    // 0.9375, so the stage is drawn 960 wide and centred with 160 free on either side.
    const qreal fit = std::min(width() / Stage::rect.width(), height() / Stage::rect.height());
    setTransform(QTransform::fromScale(fit, fit));
    QGraphicsView::resizeEvent(event);
    // The stage is marked as on stage at the end of its constructor and unmarked in its
    // destructor, so its widgets are not placed while it is half built.
    if (m_stage.isOnStage())
        m_stage.placeWidgets();
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape) && !event->isAutoRepeat())
        emit m_stage.backPressed();
}

bool StageWindow::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint: SceneItem::startPaint(); return QGraphicsView::viewportEvent(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: handleMouse(*static_cast<QMouseEvent*>(event)); break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: handleTouch(*static_cast<QTouchEvent*>(event)); break;
    case QEvent::TouchCancel:
        m_firstFinger.reset();
        m_stage.pointer().cancel();
        break;
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // An angle of 240 makes two notches and a factor of 1.44; -120 gives 1 / 1.2. Fine-grained
        // devices give fractions of a notch, which the power handles as well.
        const qreal notches = wheel->angleDelta().y() / qreal(QWheelEvent::DefaultDeltasPerStep);
        m_stage.pointer().wheel(toStage(wheel->position()), std::pow(zoomPerWheelNotch, notches));
        break;
    }
    default: return QGraphicsView::viewportEvent(event);
    }
    // Qt goes on sending updates for a touch only if its TouchBegin was accepted.
    event->accept();
    return true;
}

QPointF StageWindow::toStage(QPointF windowPos) const
{
    return viewportTransform().inverted().map(windowPos);
}

void StageWindow::handleMouse(const QMouseEvent& event)
{
    // The touch itself has been handled already.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;
    const QPointF pos = toStage(event.position());
    // Moves pass with or without a button held. The last branch also takes MouseButtonDblClick, so
    // the second press of a double click counts as a press.
    if (event.type() == QEvent::MouseMove)
        m_stage.pointer().move(pos);
    else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonRelease)
        m_stage.pointer().release(pos);
    else if (event.button() == Qt::LeftButton)
        m_stage.pointer().press(pos);
}

void StageWindow::handleTouch(const QTouchEvent& event)
{
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen || event.points().isEmpty())
        return;
    PointerRouter& pointer = m_stage.pointer();
    if (event.type() == QEvent::TouchBegin) {
        m_firstFinger = event.points().first().id();
        pointer.press(toStage(event.points().first().position()));
    }

    // A finger that has just been lifted is still listed in the event, so it is left out here.
    // With three or more down, the first two listed make the pair.
    QList<QPointF> down;
    for (const QEventPoint& finger : event.points()) {
        if (finger.state() != QEventPoint::Released)
            down.append(toStage(finger.position()));
    }
    if (down.size() >= 2)
        pointer.moveFingers(down[0], down[1]);
    else
        pointer.liftFingers();

    // Once the first finger is lifted, m_firstFinger is empty and matches no id: the remaining
    // fingers do not take over as the pointer, and the next TouchBegin chooses a new one.
    for (const QEventPoint& finger : event.points()) {
        if (finger.id() != m_firstFinger)
            continue;
        if (finger.state() == QEventPoint::Released) {
            m_firstFinger.reset();
            pointer.release(toStage(finger.position()));
        } else {
            pointer.move(toStage(finger.position()));
        }
    }
}
