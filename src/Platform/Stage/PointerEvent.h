#pragma once

#include <QPointF>

class DisplayObject;

/// What a finger or the mouse did. Each goes to its target, then bubbles up to the stage.
enum class Pointer {
    Press,
    /// To what is under the pointer now. Listen on the stage to follow a drag.
    Move,
    /// To what is under the pointer now; to the stage alone once the pressed object has left it.
    Release,
    /// To the pressed object when the release fell elsewhere; stops below an ancestor that holds both.
    ReleaseOutside,
    /// To the object that the pointer has just left.
    Out,
    /// After a release on the very object that was pressed.
    Click,
    /// After the second of two quick clicks.
    DoubleTap,
    /// Two fingers spreading or closing, or the wheel.
    Pinch,
    /// A drag with one or two fingers, to the object where it began.
    Pan,
};

/// One pointer event on its way through the display tree.
struct PointerEvent {
    enum class Phase { Begin, Update, End };

    Pointer type = Pointer::Click;
    /// For a gesture, its centre.
    QPointF stagePos;
    bool buttonDown = false;
    /// Pan only.
    Phase phase = Phase::Update;
    /// Pan only: stage pixels since the previous event.
    QPointF offset;
    /// Pinch only: the factor since the previous event.
    qreal scale = 1;

    DisplayObject* target = nullptr;
    /// The object whose listener is running.
    DisplayObject* currentTarget = nullptr;

    /// The present object's other listeners still run; its ancestors' do not.
    void stopPropagation() { stopped = true; }
    void stopImmediatePropagation() { stopped = stoppedAtOnce = true; }

    bool stopped = false;
    bool stoppedAtOnce = false;
};
