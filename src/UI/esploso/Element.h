#pragma once

#include "Platform/Stage/Tween.h"

/// Dims an object twice in 0.6 s, to point at what the user can tap instead.
void blink(DisplayObject* object, QEasingCurve::Type dimming = QEasingCurve::InQuart,
           QEasingCurve::Type returning = QEasingCurve::OutQuart);

/// The entrances and exits of one part of the detail view. It starts hidden, and the place where it was
/// built is its rest. Each move ends the one before, so a late exit never hides what has come back.
class Movable {
public:
    static constexpr Milliseconds tweenSpeed = 200ms;
    static constexpr QEasingCurve::Type easingMode = QEasingCurve::OutQuart;

    explicit Movable(DisplayObject* object);

    /// At once, and at rest.
    void show(bool shown = true) const;
    /// From its own height above its rest.
    void dropIn(Milliseconds delay) const;
    /// From its own width left of its rest, and back there.
    void slideIn() const;
    void slideOut(Milliseconds duration) const;
    /// Out to the left, to make room for the week pane or the calendar.
    void makeRoom() const;
    /// From wherever it is.
    void comeBack(Milliseconds duration, TweenOptions options = {}) const;
    void fadeOut(Milliseconds duration) const;
    /// Hidden on arrival.
    void leaveTo(qreal x, Milliseconds duration) const;

protected:
    DisplayObject* m_object;

private:
    qreal startX() const;

    QPointF m_rest;
};

/// A movable part with its type.
template <typename T = DisplayObject>
class Element : public Movable {
public:
    explicit Element(T* object) : Movable(object) {}

    T* get() const { return static_cast<T*>(m_object); }
    T* operator->() const { return get(); }
};
