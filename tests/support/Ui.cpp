/*
 * Turns stage points into window positions and sends them as Qt events, so that input takes the
 * path of a real user's. Press, move and release meet in `sendPointer`, which picks mouse or touch
 * by the flag that `Finger` sets; `tap`, `hold` and `drag` are built from them, while `pinch` uses
 * touch in either case. The searches walk the display tree in painting order and take the last
 * match as the topmost. A stage with its window must exist before input is sent or objects are
 * searched.
 */
#include "support/Ui.h"

#include "Platform/Stage/NativeTextBox.h"
#include "Platform/Stage/PointerRouter.h"
#include "support/Testing.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

bool isFingerInUse = false;

QGraphicsView* view()
{
    // Relies on the stage's window being a `QGraphicsView`, as a static cast does not check it.
    return static_cast<QGraphicsView*>(Stage::instance()->window());
}

QPointF inWindow(QPointF stagePos)
{
    return view()->viewportTransform().map(stagePos);
}

void sendMouse(QEvent::Type type, QPointF pos, Qt::MouseButton button, bool isDown)
{
    // The first button is the one that changed, the second the ones still held. A release
    // therefore names the left button but reports none as down.
    QMouseEvent event(type, inWindow(pos), inWindow(pos), button, isDown ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(view()->viewport(), &event);
}

QPointingDevice* touchScreen()
{
    // Made once, since each call would register another device.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

/// Through the window, as the platform delivers it.
void sendTouch(QEvent::Type type, QPointF pos)
{
    const QPoint point = inWindow(pos).toPoint();
    // Auto-commit is off because it would also process events. The `commit(false)` below delivers
    // the touch without letting timers and sockets run in between.
    auto touch = QTest::touchEvent(view()->windowHandle(), touchScreen(), false);
    // The mouse event types only name the phase here; what is neither press nor move counts as a
    // release.
    if (type == QEvent::MouseButtonPress)
        touch.press(0, point);
    else if (type == QEvent::MouseMove)
        touch.move(0, point);
    else
        touch.release(0, point);
    touch.commit(false);
}

void sendPointer(QEvent::Type type, QPointF pos, Qt::MouseButton button, bool isDown)
{
    if (isFingerInUse)
        sendTouch(type, pos);
    else
        sendMouse(type, pos, button, isDown);
    // Carries out the deletions that the handlers put off, without running other pending events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void collectSeen(const DisplayObject* parent, QList<DisplayObject*>& seen)
{
    for (DisplayObject* child : parent->displayChildren()) {
        // An object that is not seen takes its whole subtree with it. A parent is added before its
        // children, which are painted over it.
        if (child->isVisible() && child->alpha() > 0) {
            seen.append(child);
            collectSeen(child, seen);
        }
    }
}

template <typename T>
T* topmost(const DisplayObject* within, const std::function<bool(const T*)>& matches)
{
    const QList<T*> all = findAll<T>(within);
    // Searches from the back: of matches at places 2 and 5, the one at 5 is returned.
    const auto found = std::find_if(all.rbegin(), all.rend(), matches);
    return found == all.rend() ? nullptr : *found;
}

} // namespace

Finger::Finger()
{
    isFingerInUse = true;
}

Finger::~Finger()
{
    isFingerInUse = false;
}

void press(QPointF pos)
{
    sendPointer(QEvent::MouseButtonPress, pos, Qt::LeftButton, true);
}

void moveTo(QPointF pos)
{
    // A move changes no button, but it tells whether one is held, so the same call serves for
    // dragging and for hovering.
    sendPointer(QEvent::MouseMove, pos, Qt::NoButton, Stage::instance()->isPointerDown());
}

void release()
{
    release(Stage::instance()->pointer().position());
}

void release(QPointF pos)
{
    sendPointer(QEvent::MouseButtonRelease, pos, Qt::LeftButton, false);
}

void tap(QPointF pos)
{
    press(pos);
    release(pos);
}

void tap(const DisplayObject* object)
{
    // A failed `ASSERT_TRUE` leaves this function only; the caller runs on.
    ASSERT_TRUE(object && object->isShown()) << "Nothing there to tap";
    tap(centreOf(object));
}

void tapText(const QString& text, const DisplayObject* within)
{
    const TextField* field = findText(text, within);
    ASSERT_TRUE(field) << text.toStdString()
                       << " is not among: " << shownTexts(within).join(" | ").toStdString();
    tap(field);
}

void hold(QPointF pos, Milliseconds span)
{
    press(pos);
    Clock::advance(span);
    release(pos);
}

void drag(QPointF from, QPointF to, int frames)
{
    press(from);
    // The last move already lies on `to`. From x = 0 to 100 in 4 frames the moves land on 25, 50,
    // 75 and 100. With no frames there is a press and a release alone.
    for (int i = 1; i <= frames; ++i) {
        Clock::advanceFrames(1);
        moveTo(from + (to - from) * i / frames);
    }
    release(to);
}

void pinch(QPointF centre, qreal fromSpread, qreal toSpread)
{
    const auto finger = [&](qreal offset) { return inWindow(centre + QPointF(offset, 0)).toPoint(); };
    // Each call makes a temporary sequence that is sent when its statement ends, so both fingers
    // go into one event.
    const auto touch = [] { return QTest::touchEvent(view()->viewport(), touchScreen()); };
    touch().press(0, finger(-fromSpread / 2)).press(1, finger(fromSpread / 2));
    // From a spread of 100 to one of 200, the fingers start 50 either side of the centre, pass 75
    // and end at 100.
    for (const qreal spread : {(fromSpread + toSpread) / 2, toSpread})
        touch().move(0, finger(-spread / 2)).move(1, finger(spread / 2));
    touch().release(0, finger(-toSpread / 2)).release(1, finger(toSpread / 2));
}

void wheel(QPointF pos, int notches)
{
    // A step is 120 units, so 2 notches give 240 and -1 gives -120.
    QWheelEvent event(inWindow(pos), inWindow(pos), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, {},
                      {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view()->viewport(), &event);
}

void pressBack()
{
    QTest::keyClick(view(), Qt::Key_Back);
}

void type(const QString& text)
{
    const auto* box = find<NativeTextBox>();
    ASSERT_TRUE(box && box->isExposed()) << "No entry box is open";
    QTest::keyClick(box->widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box->widget(), Qt::Key_Delete);
    for (const QChar character : text) {
        // The character travels as the event's text on an unknown key, so letters without a
        // `Qt::Key` value, such as Cyrillic ones, can be typed too.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, {}, character);
        QCoreApplication::sendEvent(box->widget(), &key);
    }
}

QPointF centreOf(const DisplayObject* object)
{
    return object->stageBounds().center();
}

bool isSeen(const DisplayObject* object)
{
    return seenObjects().contains(object);
}

QList<DisplayObject*> seenObjects(const DisplayObject* within)
{
    QList<DisplayObject*> seen;
    // The object that the search starts from is not in the list, only what lies within it.
    collectSeen(within ? within : Stage::instance(), seen);
    return seen;
}

DisplayObject* findNamed(const QString& name, const DisplayObject* within)
{
    return topmost<DisplayObject>(within,
                                  [&](const DisplayObject* object) { return object->name() == name; });
}

TextField* findText(const QString& text, const DisplayObject* within)
{
    return topmost<TextField>(within, [&](const TextField* field) { return field->text() == text; });
}

QStringList shownTexts(const DisplayObject* within)
{
    QStringList texts;
    for (const TextField* field : findAll<TextField>(within)) {
        if (!field->text().isEmpty())
            texts.append(field->text());
    }
    return texts;
}

QImage screenshot()
{
    return view()->grab().toImage();
}

QRect stalePixels()
{
    // Edges come out a little differently when they are painted through a clip.
    constexpr int tolerance = 40;
    // Gives outstanding repaints the chance to reach the window before it is compared.
    for (int turn = 0; turn < 3; ++turn)
        pumpEvents();
    // `grabWindow` reads what the window holds, while `screenshot` renders the view anew. A
    // difference marks a place that was not repainted.
    const QImage shown = view()->screen()->grabWindow(view()->winId()).toImage();
    const QImage fresh = screenshot();
    QRect stale;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x) {
            // Greys run from 0 to 255: a difference of 40 passes, 41 counts. The result is the
            // rectangle around all such pixels, so (10, 5) and (20, 8) give one of 11 x 4.
            if (std::abs(qGray(shown.pixel(x, y)) - qGray(fresh.pixel(x, y))) > tolerance)
                stale |= QRect(x, y, 1, 1);
        }
    }
    return stale;
}

QColor pixelAt(QPoint windowPos)
{
    return view()->grab({windowPos, QSize(1, 1)}).toImage().pixelColor(0, 0);
}

double contrast(const QColor& one, const QColor& other)
{
    // The relative luminance and contrast ratio of WCAG. White has luminance 1 and black 0, which
    // gives 1.05 / 0.05 = 21; equal colours give 1. The lighter colour goes on top, so the order
    // of the arguments does not matter.
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
               0.0722 * linear(color.blueF());
    };
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace ui
