#pragma once

#include "Platform/Stage/DisplayObject.h"

/// Turns presses, moves and releases in stage coordinates into pointer events and gestures.
class PointerRouter {
public:
    explicit PointerRouter(DisplayObject& root) : m_root(root) {}

    void press(QPointF pos);
    void move(QPointF pos);
    void release(QPointF pos);
    /// The system took the touch away: as a release outside everything.
    void cancel();
    /// The present press was a gesture: no click follows. A release handler may still say so.
    void forgoClick() { m_mayClick = false; }
    void wheel(QPointF pos, qreal factor);
    /// The first finger stays the pointer; a second one makes a gesture of it, and no click follows.
    void moveFingers(QPointF first, QPointF second);
    void liftFingers();

    void startDrag(DisplayObject* object, const QRectF& limits);
    void stopDrag(const DisplayObject* object);

    /// What lay beneath an overlay that has just gone takes no press for a moment, and the rest of
    /// a gesture that began on it reaches nothing: the finger meant the overlay.
    void overlayClosed(const DisplayObject* overlay, const QRectF& stageBounds);
    void overlayOpened(DisplayObject* overlay);
    static constexpr Milliseconds shieldTime = 500ms;
    /// How long some spot stays shielded: 0 when none is.
    Milliseconds shieldLeft() const;

    QPointF position() const { return m_pos; }
    bool isDown() const { return m_down; }
    /// Never null: where nothing is hit, the stage is.
    DisplayObject* targetAt(QPointF pos) const;

private:
    struct Fingers {
        QPointer<DisplayObject> target;
        QPointF centre;
        qreal spread = 0;
        std::optional<Pointer> gesture;
    };
    struct Shield {
        QRectF rect;
        Milliseconds until;
        /// What lay above the overlay, and so was never beneath it.
        std::vector<QPointer<DisplayObject>> above;
    };
    struct Tap {
        QPointer<DisplayObject> target;
        QPointF pos;
        Milliseconds time;
    };

    void send(DisplayObject* target, Pointer type, const DisplayObject* notAbove = nullptr) const;
    void dispatch(DisplayObject* target, PointerEvent event, const DisplayObject* notAbove = nullptr) const;
    void hover(DisplayObject* target);
    void finishPress(DisplayObject* target);
    void click(DisplayObject* target);
    void followDrag();
    bool isShielded(QPointF pos);
    void panTo(DisplayObject* target, QPointF from, QPointF to);
    void endPan();

    DisplayObject& m_root;
    QPointF m_pos;
    QPointF m_pressPos;
    bool m_down = false;
    bool m_mayClick = false;
    QPointer<DisplayObject> m_pressed;
    QPointer<DisplayObject> m_hovered;
    std::optional<Tap> m_lastTap;
    /// Set while the present gesture reaches nothing.
    bool m_void = false;
    std::vector<Shield> m_shields;
    /// The overlay that the present press began on, and where it was then.
    QPointer<const DisplayObject> m_pressOverlay;
    QRectF m_pressOverlayRect;

    std::optional<Fingers> m_fingers;
    QPointer<DisplayObject> m_panned;
    QPointF m_panPos;

    QPointer<DisplayObject> m_dragged;
    QRectF m_dragLimits;
    QPointF m_dragOffset;
};
