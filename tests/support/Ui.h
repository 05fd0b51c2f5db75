#pragma once

#include "Platform/Stage/Stage.h"
#include "Platform/Stage/TextField.h"

#include <QImage>

/// A user at the window: real input events in, and what can be seen out. Points are on the stage.
namespace ui {

/// While one exists, presses, moves and releases come from a touch screen instead of the mouse.
class Finger {
public:
    Finger();
    ~Finger();
    Q_DISABLE_COPY_MOVE(Finger)
};

void press(QPointF pos);
void moveTo(QPointF pos);
/// Where the pointer is.
void release();
void release(QPointF pos);
void tap(QPointF pos);
/// On its middle, whatever lies there. A null or hidden object fails the test.
void tap(const DisplayObject* object);
/// On the topmost shown text that reads so; without one the test fails.
void tapText(const QString& text, const DisplayObject* within = nullptr);
void hold(QPointF pos, Milliseconds span);
/// Press, one move per frame, release.
void drag(QPointF from, QPointF to, int frames = 10);
/// Two fingers either side of `centre`, from one distance apart to another.
void pinch(QPointF centre, qreal fromSpread, qreal toSpread);
void wheel(QPointF pos, int notches);
void pressBack();
/// Replaces the text of the open entry box, key by key.
void type(const QString& text);

QPointF centreOf(const DisplayObject* object);
/// On the stage, visible, and not faded out.
bool isSeen(const DisplayObject* object);
/// Every object that is seen, in painting order.
QList<DisplayObject*> seenObjects(const DisplayObject* within = nullptr);

template <typename T>
QList<T*> findAll(const DisplayObject* within = nullptr)
{
    QList<T*> found;
    for (DisplayObject* object : seenObjects(within)) {
        if (auto* typed = dynamic_cast<T*>(object))
            found.append(typed);
    }
    return found;
}

/// The topmost one that is seen, or null.
template <typename T>
T* find(const DisplayObject* within = nullptr)
{
    const QList<T*> all = findAll<T>(within);
    return all.isEmpty() ? nullptr : all.last();
}

DisplayObject* findNamed(const QString& name, const DisplayObject* within = nullptr);
TextField* findText(const QString& text, const DisplayObject* within = nullptr);
/// The non-empty texts that are seen, in painting order.
QStringList shownTexts(const DisplayObject* within = nullptr);

QImage screenshot();
/// Where the window, which is painted bit by bit, differs from a fresh picture. Empty when nowhere.
QRect stalePixels();
QColor pixelAt(QPoint windowPos);
/// The contrast ratio of two colours, from 1 to 21; text wants at least 4.5.
double contrast(const QColor& one, const QColor& other);

} // namespace ui
