/*
 * Shows part of a larger content and moves it by drag, glide, spring, page turn or animated move.
 * Each axis keeps an offset that is 0 at the start and negative further on, and applyOffset()
 * turns both into the scroll rectangle. The pointer handlers set offsets and velocities; after
 * that onFrame() advances the motions until none is left. Frames run only on the stage, and
 * whatever starts a motion must call wake(). A long drag or a glide switches the children's
 * pointer input off, and the end of the motion switches it on again.
 */
#include "Toolkit/ScrollView.h"

#include "Art/Shapes.h"
#include "Core/Numbers.h"
#include "Platform/Stage/Stage.h"

#include <QLineF>

#include <cmath>

namespace {

/// The spring-back, an animated move and the bar's fade each take 250 ms.
constexpr int motionFrames = Clock::framesPerSecond / 4;
constexpr qreal ignoreMoveAsTouchDist = 40;

// Pixels per frame.
constexpr double minStartScrollingVelocity = 2;
constexpr double shouldIgnoreChangePageVelocity = 1;
constexpr double maxVelocity = 200;
constexpr double shouldStopVelocity = 1;

constexpr double overEdgeBounceDeceleration = 0.2;
constexpr double overEdgeDragShare = 0.3;
constexpr double pressBrake = 0.1;

constexpr Milliseconds barHideDelay = 1000ms;
constexpr qreal scrollBarThickness = 5;
constexpr qreal scrollBarYMinLength = 10;
constexpr qreal barAlpha = 0.5;
constexpr QColor barColor{0xBB, 0xBB, 0xBB};

int plus(int offset, double amount)
{
    return Numbers::clampedInt(offset + amount);
}

qreal along(QPointF point, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? point.x() : point.y();
}

// Gives pixels per frame: 12 pixels in 20 ms are 600 a second, which is then divided by the frame
// rate. Two events in the same millisecond give an infinite speed, which stepGlide() cuts to
// `maxVelocity`. No movement is answered first, as 0 / 0 is not a number.
double velocityOf(qreal movement, Milliseconds span)
{
    if (movement == 0)
        return 0;
    if (span == 0ms)
        return std::copysign(std::numeric_limits<double>::infinity(), movement);
    return movement / static_cast<double>(span.count()) * 1000 / Clock::framesPerSecond;
}

/// Offsets are truncated, so the fractions of a scaled window would let the content slip.
QPointF wholePixels(QPointF pos)
{
    return pos.toPoint();
}

} // namespace

ScrollView::ScrollView(const QRect& viewport)
{
    setCached(false);
    setPos(viewport.topLeft());
    setViewportSize(viewport.size());
    on(Pointer::Press, this, &ScrollView::onPress);
}

void ScrollView::setViewportSize(QSize size)
{
    m_viewport = size;
    // The offset places the content and the rectangle says which part is seen, hence the sign: an
    // offset of -120 shows the content from 120 on. The hit area moves along, so gaps between the
    // children can be dragged too.
    const QRectF shown(-QPointF(contentOffset()), size);
    setScrollRect(shown);
    setHitArea(shown);
}

void ScrollView::setContentSizeWithAdjustment(QSize size, bool animated)
{
    setContentSize(size);
    setContentOffsetWithAdjustment(contentOffset(), animated);
}

void ScrollView::setContentOffset(QPoint offset)
{
    // Takes the offset as given, even beyond an edge. stepMove() calls this during a move, so it
    // must not cancel one.
    m_axes[0].offset = offset.x();
    m_axes[1].offset = offset.y();
    applyOffset();
}

void ScrollView::setContentOffsetWithAdjustment(QPoint offset, bool animated)
{
    // A glide or spring left running would pull the content away from the target.
    stopCoasting();
    const QPoint target(clamped(m_axes[0], offset.x()), clamped(m_axes[1], offset.y()));
    if (animated) {
        m_move = Move{target};
        wake();
    } else {
        m_move.reset();
        setContentOffset(target);
    }
}

void ScrollView::setScrollEnabled(bool enabled)
{
    m_scrollEnabled = enabled;
    if (enabled)
        return;
    // With coasting stopped no spring would bring the content back from beyond an edge, so it is
    // put inside at once.
    stopCoasting();
    for (Axis& axis : m_axes)
        axis.offset = clamped(axis, axis.offset);
    applyOffset();
}

void ScrollView::setCurrentPage(int page)
{
    m_currentPage = pageInRange(page);
    stopCoasting();
    m_move.reset();
    setContentOffset({-m_currentPage * m_viewport.width(), 0});
}

void ScrollView::setCurrentPageWithAnimation(int page)
{
    m_currentPage = pageInRange(page);
    setContentOffsetWithAdjustment({-m_currentPage * m_viewport.width(), 0});
}

void ScrollView::onAddedToStage()
{
    // wake() does nothing off the stage. A motion requested there, or broken off by leaving, goes
    // on from here.
    if (m_move || isCoasting() || m_barShown)
        wake();
}

void ScrollView::onRemovedFromStage()
{
    m_frames.stop();
    // Ends a drag in progress, which also takes the listeners off the stage.
    onRelease();
}

bool ScrollView::bounces(const Axis& axis) const
{
    return axis.orientation == Qt::Horizontal ? bounceHorizontal : bounceVertical;
}

int ScrollView::trailingLimit(const Axis& axis) const
{
    // The lowest offset that leaves no gap at the end: a viewport of 400 and a content of 1000
    // give -600. Content that fits gives 0, which holds it still and keeps the bounds of clamped()
    // in order.
    const QSize room = m_viewport - contentSize();
    return std::min(axis.orientation == Qt::Horizontal ? room.width() : room.height(), 0);
}

int ScrollView::clamped(const Axis& axis, int offset) const
{
    return std::clamp(offset, trailingLimit(axis), 0);
}

bool ScrollView::isCoasting() const
{
    // A spring step of 0 counts as well: it stands for a spring that starts with the next frame.
    return std::ranges::any_of(m_axes, [](const Axis& axis) { return axis.gliding || axis.springStep; });
}

int ScrollView::pageInRange(int page) const
{
    // Rounds up, so a content of 700 in a width of 300 has 3 pages, 0 to 2. Without any page, or
    // for a negative one, the result is 0.
    const int width = m_viewport.width();
    const int pages = width > 0 ? (contentSize().width() + width - 1) / width : 0;
    return std::max(std::min(page, pages - 1), 0);
}

void ScrollView::onPress(PointerEvent& event)
{
    if (!isOnStage())
        return;
    m_pointerDown = true;
    // Listens on the stage so that the drag goes on when the pointer leaves the view.
    Stage::instance()->on(Pointer::Move, this, &ScrollView::onMove);
    Stage::instance()->on(Pointer::Release, this, &ScrollView::onRelease);
    for (Axis& axis : m_axes) {
        axis.springStep.reset();
        // A press slows a glide to a tenth, say from 50 to 5 pixels a frame, whereas a spring
        // stops outright.
        axis.velocity = axis.gliding ? axis.velocity * pressBrake : 0;
    }
    m_pressPos = m_lastPos = wholePixels(event.stagePos);
    m_lastTime = Clock::elapsed();
}

void ScrollView::onMove(PointerEvent& event)
{
    // A child may have kept the release from the stage.
    if (!event.buttonDown) {
        onRelease();
        return;
    }
    const QPointF pos = wholePixels(event.stagePos);
    const QPointF movement = pos - std::exchange(m_lastPos, pos);
    const Milliseconds span = Clock::elapsed() - std::exchange(m_lastTime, Clock::elapsed());
    // Comes after the last position is updated, so enabling scrolling in the middle of a drag does
    // not make the content jump.
    if (!m_scrollEnabled)
        return;
    // Measured from the press, not from the last move. Up to 40 pixels the children can still take
    // the tap, though the content already follows.
    if (QLineF(pos, m_pressPos).length() > ignoreMoveAsTouchDist)
        setChildrenPointerEnabled(false);

    for (Axis& axis : m_axes) {
        const qreal distance = along(movement, axis.orientation);
        axis.velocity = velocityOf(distance, span);
        // Beyond an edge the content follows at 0.3 of the finger's way, so 20 pixels move it by
        // 6. An axis that does not bounce stops at its edge.
        if (bounces(axis))
            axis.offset = plus(axis.offset, isBeyondEdge(axis) ? distance * overEdgeDragShare : distance);
        else
            axis.offset = clamped(axis, plus(axis.offset, distance));
    }
    applyOffset();
}

void ScrollView::onRelease()
{
    // The stage, onMove() and the removal from the stage can each end a drag; the flag lets only
    // the first one act.
    if (!std::exchange(m_pointerDown, false))
        return;
    Stage::instance()->off(Pointer::Move, this, &ScrollView::onMove);
    Stage::instance()->off(Pointer::Release, this, &ScrollView::onRelease);
    if (!m_scrollEnabled) {
        setChildrenPointerEnabled(true);
        return;
    }
    if (pagingEnabled) {
        releaseToPage();
        return;
    }
    for (Axis& axis : m_axes) {
        if (!axis.gliding && std::abs(axis.velocity) >= minStartScrollingVelocity) {
            axis.gliding = true;
            setChildrenPointerEnabled(false);
        }
        // Set even inside the edges. stepSpring() then drops it in the next frame, and onFrame()
        // takes that as the end of the motion and gives the children their pointer input back
        // after a slow drag.
        if (!axis.gliding)
            axis.springStep = 0;
    }
    wake();
}

void ScrollView::releaseToPage()
{
    const int before = m_currentPage;
    const double velocity = m_axes[0].velocity;
    // A positive velocity moves the content to the right and so brings up the previous page.
    const int turn = std::abs(velocity) <= shouldIgnoreChangePageVelocity ? 0 : velocity > 0 ? -1 : 1;
    // Needed without a turn too, as it slides a page dragged aside back into place. At the first
    // or last page the number may stay the same, and then no signal follows.
    setCurrentPageWithAnimation(before + turn);
    if (m_currentPage != before)
        emit pageChanged();
}

void ScrollView::applyOffset()
{
    const QPointF before = scrollRect()->topLeft();
    // The size is unchanged; the call rebuilds the scroll rectangle from the new offsets.
    setViewportSize(m_viewport);
    if (showVerticalScrollBar) {
        m_barShown = true;
        m_barFadeStep.reset();
        // Set again at each change, so the fade begins a second after the last one.
        m_barDelay = Clock::after(this, barHideDelay, [this] {
            m_barFadeStep = 0;
            wake();
        });
        wake();
    }
    if (scrollRect()->topLeft() != before)
        emit scrolled();
}

void ScrollView::stopCoasting()
{
    for (Axis& axis : m_axes) {
        axis.gliding = false;
        axis.springStep.reset();
    }
    // During a drag the children stay as they are, and the release deals with them.
    if (!m_pointerDown)
        setChildrenPointerEnabled(true);
}

void ScrollView::wake()
{
    if (isOnStage() && !m_frames.isActive())
        m_frames = Clock::everyFrame(this, [this] { onFrame(); });
}

void ScrollView::onFrame()
{
    const bool wasCoasting = isCoasting();
    stepMove();
    for (Axis& axis : m_axes)
        stepGlide(axis);
    // Springs come after both glides, so a glide that ends beyond an edge starts to spring back in
    // the same frame.
    for (Axis& axis : m_axes)
        stepSpring(axis);
    if (wasCoasting && !isCoasting())
        setChildrenPointerEnabled(true);
    stepBar();
    // A bar that waits for its fade needs no frames; the delay calls wake() when it is over.
    if (!m_move && !isCoasting() && !m_barFadeStep)
        m_frames.stop();
}

void ScrollView::stepMove()
{
    if (!m_move)
        return;
    const QPoint offset = contentOffset();
    if (m_move->step == 0)
        m_move->velocity = QPointF(m_move->target - offset) / motionFrames;
    // The last step sets the target itself, which makes up for fractions lost on the way. The move
    // is cleared before that, so a listener to `scrolled` can start another.
    if (++m_move->step < motionFrames)
        setContentOffset({plus(offset.x(), m_move->velocity.x()), plus(offset.y(), m_move->velocity.y())});
    else
        setContentOffset(std::exchange(m_move, std::nullopt)->target);
}

void ScrollView::stepGlide(Axis& axis)
{
    if (!axis.gliding)
        return;
    axis.velocity = std::clamp(axis.velocity, -maxVelocity, maxVelocity);
    // Beyond an edge a fifth of the speed is left each frame, 100 becoming 20, so the glide soon
    // ends and the spring takes over.
    if (isBeyondEdge(axis))
        axis.velocity *= overEdgeBounceDeceleration;
    if (std::abs(axis.velocity) > shouldStopVelocity) {
        axis.offset = plus(axis.offset, axis.velocity);
        axis.velocity *= inertiaScrollDeceleration;
        if (!bounces(axis) && isBeyondEdge(axis)) {
            axis.offset = clamped(axis, axis.offset);
            axis.velocity = 0;
        }
        applyOffset();
    }
    if (std::abs(axis.velocity) > shouldStopVelocity)
        return;
    axis.velocity = 0;
    axis.gliding = false;
    if (bounces(axis) && isBeyondEdge(axis))
        axis.springStep = 0;
}

void ScrollView::stepSpring(Axis& axis)
{
    if (!axis.springStep || axis.gliding)
        return;
    if (*axis.springStep == 0) {
        // Covers the way to the nearest edge in equal steps; an axis already inside has nothing to
        // do.
        axis.springVelocity = double(clamped(axis, axis.offset) - axis.offset) / motionFrames;
        if (!isBeyondEdge(axis)) {
            axis.springStep.reset();
            return;
        }
    }
    if (++*axis.springStep < motionFrames) {
        axis.offset = plus(axis.offset, axis.springVelocity);
    } else {
        // The direction tells the edge: a negative velocity comes from beyond the start and ends
        // at 0, any other at the trailing limit. Setting it exactly removes the rounding of the
        // steps.
        axis.offset = axis.springVelocity < 0 ? 0 : trailingLimit(axis);
        axis.springStep.reset();
    }
    applyOffset();
}

void ScrollView::stepBar()
{
    if (!m_barShown)
        return;
    // Stays 0, and the bar at full strength, until the delay has started the fade.
    const int faded = m_barFadeStep ? (*m_barFadeStep)++ : 0;
    if (faded >= motionFrames || !showVerticalScrollBar) {
        m_barShown = false;
        m_barFadeStep.reset();
        setArt({}, {});
        return;
    }

    const qreal shown = m_viewport.height();
    const qreal hidden = -trailingLimit(m_axes[1]);
    // With 400 shown and 600 hidden the bar is 400 / 1000 * 400 = 160 long. At an offset of -300
    // its top lies at 240 * 300 / 600 = 120, halfway down its free way.
    const qreal length = hidden > 0 ? std::max(shown / (shown + hidden) * shown, scrollBarYMinLength) : shown;
    const qreal top = hidden > 0 ? std::trunc((shown - length) * -m_axes[1].offset / hidden) : 0;
    // The art scrolls with the content, so the bar is shifted against the offset to keep its place
    // in the viewport.
    const QRectF bar = QRectF(m_viewport.width() - scrollBarThickness, top, scrollBarThickness, length)
                           .translated(-contentOffset());
    const QColor color = Theme::withAlpha(barColor, barAlpha * (motionFrames - faded) / motionFrames);
    setArt(bar, [=](QPainter& painter) { Art::drawCard(painter, bar, {color, {}}); });
}
