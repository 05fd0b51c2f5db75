/*
 * Follows one press at a time from press() through move() to release() or cancel(), and tells the
 * display tree about it. Each step hit-tests the position, updates the hovered object and sends
 * events through dispatch(), which climbs from the target to its ancestors. Handlers may delete
 * objects or change the tree, so objects are held in QPointers and looked up again after events
 * have gone out. A second finger turns the press into a pinch or a pan, and a void press is
 * followed without new targets until it ends.
 */
#include "Platform/Stage/PointerRouter.h"

#include <QLineF>

#include <algorithm>

namespace {

constexpr qreal panSlop = 10;
constexpr qreal twoFingerSlop = 16;
constexpr qreal doubleTapSlop = 40;
constexpr Milliseconds doubleTapTime = 400ms;

qreal distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

} // namespace

DisplayObject* PointerRouter::targetAt(QPointF pos) const
{
    DisplayObject* hit = m_root.hitTest(pos);
    return hit ? hit : &m_root;
}

void PointerRouter::press(QPointF pos)
{
    // A press without a release in between first ends the old one, so the object pressed before
    // still hears the end.
    if (m_down)
        cancel();
    m_pos = m_pressPos = pos;
    if (isShielded(pos)) {
        // The press counts as down but has no target, and move() sends nothing for it.
        m_down = m_void = true;
        m_mayClick = false;
        hover(&m_root);
        return;
    }
    hover(targetAt(pos));
    m_down = m_mayClick = true;
    // Taken from m_hovered, which turns null if an Out handler has just deleted the object.
    m_pressed = m_hovered;
    m_pressOverlay = nullptr;
    // The loop runs to the root, so with nested overlays the outermost one is kept.
    for (const DisplayObject* object = m_pressed; object; object = object->displayParent()) {
        if (object->m_overlay) {
            m_pressOverlay = object;
            m_pressOverlayRect = object->stageBounds();
        }
    }
    send(m_pressed, Pointer::Press);
}

bool PointerRouter::isShielded(QPointF pos)
{
    // A shield made at 1000 ms is gone at 1500 ms, as the end itself no longer counts.
    std::erase_if(m_shields, [](const Shield& shield) { return shield.until <= Clock::elapsed(); });
    const DisplayObject* target = targetAt(pos);
    return std::ranges::any_of(m_shields, [pos, target](const Shield& shield) {
        return shield.rect.contains(pos) &&
               std::ranges::none_of(shield.above, [target](const QPointer<DisplayObject>& object) {
                   // What lay above the closed overlay takes presses as before, even inside the
                   // shielded rectangle.
                   return object && object->contains(target);
               });
    });
}

Milliseconds PointerRouter::shieldLeft() const
{
    Milliseconds left = 0ms;
    for (const Shield& shield : m_shields)
        left = std::max(left, shield.until - Clock::elapsed());
    return left;
}

void PointerRouter::overlayClosed(const DisplayObject* overlay, const QRectF& stageBounds)
{
    QRectF rect = stageBounds;
    // A popup slides away before it goes: the finger was where it stood when pressed.
    if (overlay == m_pressOverlay)
        rect |= m_pressOverlayRect;
    if (!rect.isEmpty()) {
        Shield shield{rect, Clock::elapsed() + shieldTime, {}};
        // At each level the later siblings are the ones above: for an overlay at index 1 of 4,
        // those at 2 and 3. The overlay must still have its parent here, or nothing is recorded.
        for (const DisplayObject* object = overlay; object->displayParent();
             object = object->displayParent()) {
            const auto& siblings = object->displayParent()->displayChildren();
            for (auto above = std::ranges::find(siblings, object) + 1; above != siblings.end(); ++above)
                shield.above.emplace_back(*above);
        }
        m_shields.push_back(std::move(shield));
    }
    if (m_down && !m_void && overlay == m_pressOverlay) {
        // The rest of the press is void, but a pan under way still gets its End, so its listener
        // is not left waiting.
        m_void = true;
        m_mayClick = false;
        endPan();
        m_dragged = nullptr;
    }
}

void PointerRouter::overlayOpened(DisplayObject* overlay)
{
    // It was never beneath what closed before it.
    for (Shield& shield : m_shields)
        shield.above.emplace_back(overlay);
}

void PointerRouter::move(QPointF pos)
{
    // The position is stored even for a void press, so position() stays current.
    if (std::exchange(m_pos, pos) == pos || m_void)
        return;
    // The dragged object moves first, so that the hit test below finds it in its new place.
    followDrag();
    hover(targetAt(pos));
    send(m_hovered, Pointer::Move);
    if (!m_down)
        return;
    // A handler may just have taken the pointer away from what is under it.
    hover(targetAt(pos));
    // Once begun, a pan goes on even if the pointer returns to where it was pressed. Pressed at x
    // = 100, a move to 108 does nothing, and one to 112 begins a pan with the offset 12. Panning
    // leaves m_mayClick set, so a click can still follow unless forgoClick() is called.
    if (m_mayClick && (m_panned || distance(pos, m_pressPos) > panSlop))
        panTo(m_pressed, m_pressPos, pos);
}

void PointerRouter::release(QPointF pos)
{
    if (!m_down)
        return;
    if (m_void) {
        m_pos = pos;
        // Without a target no Release goes out, but an object still held as pressed hears
        // ReleaseOutside.
        finishPress(nullptr);
        return;
    }
    move(pos);
    // move() returns early when the position is unchanged, yet the tree may have changed since the
    // last event.
    hover(targetAt(pos));
    // A press that closed something must not operate what lay beneath it.
    const QPointer<DisplayObject> target = m_pressed && m_pressed->isOnStage() ? m_hovered.data() : &m_root;
    // Compared now, because finishPress() empties m_pressed. m_mayClick is read only afterwards,
    // so that a Release handler can still call forgoClick().
    const bool endsOnPressed = target == m_pressed;
    finishPress(target);
    if (m_mayClick && endsOnPressed && target && target->isOnStage())
        click(target);
}

void PointerRouter::cancel()
{
    if (!m_down)
        return;
    // Fingers are dropped first, which ends a two-finger pan before Out and Release are sent.
    liftFingers();
    hover(&m_root);
    finishPress(&m_root);
}

void PointerRouter::finishPress(DisplayObject* target)
{
    // Cleared before anything is sent, so the closing events carry buttonDown = false.
    m_down = m_void = false;
    m_pressOverlay = nullptr;
    const QPointer<DisplayObject> released = target;
    endPan();
    send(released, Pointer::Release);
    if (const QPointer<DisplayObject> pressed = std::exchange(m_pressed, nullptr);
        pressed && pressed != released) {
        // The pressed object hears it even when the release fell on one of its children.
        const DisplayObject* shared = pressed->displayParent();
        // Pressed on one button and released on another in the same panel, the panel hears Release
        // but not ReleaseOutside, as the climb ends at the panel.
        while (shared && !shared->contains(released))
            shared = shared->displayParent();
        send(pressed, Pointer::ReleaseOutside, shared);
    }
    m_dragged = nullptr;
}

void PointerRouter::click(DisplayObject* target)
{
    // The stored tap is used up by each click. Of three quick clicks the second makes a double tap
    // and stores nothing, so the third starts a new pair.
    const auto previous = std::exchange(m_lastTap, std::nullopt);
    const bool isStill = distance(m_pos, m_pressPos) <= panSlop;
    const bool isSecond = isStill && previous && previous->target == target &&
                          Clock::elapsed() - previous->time <= doubleTapTime &&
                          distance(previous->pos, m_pos) <= doubleTapSlop;
    if (isStill && !isSecond)
        m_lastTap = Tap{target, m_pos, Clock::elapsed()};

    const QPointer<DisplayObject> clicked = target;
    send(clicked, Pointer::Click);
    if (isSecond && clicked && clicked->isOnStage())
        send(clicked, Pointer::DoubleTap);
}

void PointerRouter::hover(DisplayObject* target)
{
    // m_hovered changes before Out is sent, so a handler that asks for the same hover again causes
    // no second Out.
    if (const QPointer<DisplayObject> left = std::exchange(m_hovered, target); left != target)
        send(left, Pointer::Out);
}

void PointerRouter::wheel(QPointF pos, qreal factor)
{
    dispatch(targetAt(pos), {.type = Pointer::Pinch, .stagePos = pos, .scale = factor});
}

void PointerRouter::moveFingers(QPointF first, QPointF second)
{
    if (m_void)
        return;
    const QPointF centre = (first + second) / 2;
    // At least 1, as the next pinch factor divides by it.
    const qreal spread = std::max(distance(first, second), 1.0);
    if (!m_fingers) {
        // This ends a one-finger pan, and with m_mayClick false move() cannot start another during
        // this press.
        m_mayClick = false;
        endPan();
        m_fingers = Fingers{targetAt(centre), centre, spread};
        return;
    }

    if (!m_fingers->gesture) {
        // The larger change decides, and the choice holds until the fingers lift. A spread from
        // 100 to 118 with the centre 5 away gives 18 against 5, so a pinch.
        const qreal stretch = std::abs(spread - m_fingers->spread);
        const qreal travel = distance(centre, m_fingers->centre);
        if (std::max(stretch, travel) < twoFingerSlop)
            return;
        m_fingers->gesture = stretch >= travel ? Pointer::Pinch : Pointer::Pan;
    }
    if (m_fingers->gesture == Pointer::Pan) {
        panTo(m_fingers->target, m_fingers->centre, centre);
    } else {
        // The stored spread stays at its first value until the gesture is known, so the first
        // factor covers the whole change: 118 / 100 = 1.18.
        const qreal factor = spread / std::exchange(m_fingers->spread, spread);
        dispatch(m_fingers->target,
                 {.type = Pointer::Pinch, .stagePos = centre, .buttonDown = true, .scale = factor});
    }
}

void PointerRouter::liftFingers()
{
    // With no second finger there is nothing to end, and a one-finger pan goes on.
    if (std::exchange(m_fingers, std::nullopt))
        endPan();
}

void PointerRouter::panTo(DisplayObject* target, QPointF from, QPointF to)
{
    using Phase = PointerEvent::Phase;
    const Phase phase = m_panned ? Phase::Update : Phase::Begin;
    // The first offset counts from the start of the gesture, later ones from the previous event.
    const QPointF offset = to - (m_panned ? m_panPos : from);
    m_panned = target;
    m_panPos = to;
    dispatch(target,
             {.type = Pointer::Pan, .stagePos = to, .buttonDown = true, .phase = phase, .offset = offset});
}

void PointerRouter::endPan()
{
    // When nothing is panned the target is null, and dispatch() sends nothing.
    dispatch(std::exchange(m_panned, nullptr),
             {.type = Pointer::Pan, .stagePos = m_panPos, .phase = PointerEvent::Phase::End});
}

void PointerRouter::startDrag(DisplayObject* object, const QRectF& limits)
{
    if (!object->displayParent())
        return;
    m_dragged = object;
    // std::clamp in followDrag() needs left <= right and top <= bottom.
    m_dragLimits = limits.normalized();
    // Keeps the grip: an object at x = 50 taken at 60 gives -10, so a pointer at 75 puts it at 65.
    m_dragOffset = object->pos() - object->displayParent()->globalToLocal(m_pos);
}

void PointerRouter::stopDrag(const DisplayObject* object)
{
    if (m_dragged == object)
        m_dragged = nullptr;
}

void PointerRouter::followDrag()
{
    if (!m_dragged || !m_dragged->displayParent())
        return;
    const QPointF wanted = m_dragged->displayParent()->globalToLocal(m_pos) + m_dragOffset;
    m_dragged->setPos(std::clamp(wanted.x(), m_dragLimits.left(), m_dragLimits.right()),
                      std::clamp(wanted.y(), m_dragLimits.top(), m_dragLimits.bottom()));
}

void PointerRouter::send(DisplayObject* target, Pointer type, const DisplayObject* notAbove) const
{
    dispatch(target, {.type = type, .stagePos = m_pos, .buttonDown = m_down}, notAbove);
}

void PointerRouter::dispatch(DisplayObject* target, PointerEvent event, const DisplayObject* notAbove) const
{
    // The path is fixed before the first handler runs.
    std::vector<QPointer<DisplayObject>> path;
    for (DisplayObject* object = target; object && object != notAbove; object = object->displayParent())
        path.emplace_back(object);

    event.target = target;
    for (const QPointer<DisplayObject>& object : path) {
        // Delivery ends if the target itself has been destroyed; a destroyed ancestor is merely
        // passed over.
        if (event.stopped || !path.front())
            return;
        event.currentTarget = object;
        if (object)
            object->m_listeners.deliver(event);
    }
}
