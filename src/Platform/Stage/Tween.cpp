/*
 * Animates properties of a display object, or calls a step function, over a stretch of clock time.
 * Each tween is a QObject child of its target, so tweens are found through the target's children
 * and die with it. schedule() sets up the delay and the completion, start() fixes the starting
 * values and begins ticking, and each frame show() writes the eased values. complete() and kill()
 * both go through end(), but only complete() shows the final state and calls the handler.
 */
#include "Platform/Stage/Tween.h"

#include "Platform/Stage/Clip.h"

#include <algorithm>
#include <cmath>

Tween::Tween(QObject* target, Milliseconds duration, TweenOptions options)
    : QObject(target), m_duration(duration), m_delay(options.delay),
      m_startTime(Clock::elapsed() + options.delay), m_ease(options.ease)
{
}

Tween& Tween::to(DisplayObject* target, Milliseconds duration, const TweenValues& end, TweenOptions options)
{
    auto* tween = new Tween(target, duration, options);
    tween->m_ranges = rangesTo(end);
    return tween->schedule();
}

Tween& Tween::from(DisplayObject* target, Milliseconds duration, const TweenValues& start,
                   TweenOptions options)
{
    auto* tween = new Tween(target, duration, options);
    tween->m_ranges = rangesTo(start);
    // The old value becomes the end, and the given one is written at once, even when there is a
    // delay. From alpha 0 on an object at alpha 1, the end becomes 1 and the object turns
    // transparent now; start() later reads that 0.
    for (auto& [property, range] : tween->m_ranges)
        tween->write(property, std::exchange(range.end, tween->read(property)));
    return tween->schedule();
}

// The target may be any QObject here: m_ranges stays empty, so read() and write(), which cast the
// parent to DisplayObject, are never reached.
Tween& Tween::run(QObject* target, Milliseconds duration, std::function<void(qreal)> step,
                  TweenOptions options)
{
    auto* tween = new Tween(target, duration, options);
    tween->m_step = std::move(step);
    return tween->schedule();
}

// Values stay where they are, and the handlers given to then() are not called.
void Tween::kill(const QObject* target)
{
    for (Tween* tween : tweensOf(target))
        tween->end();
}

bool Tween::isTweening(const QObject* target)
{
    return !tweensOf(target).isEmpty();
}

void Tween::then(const QObject* owner, std::function<void()> done)
{
    m_doneOwner = owner;
    m_done = std::move(done);
}

QList<Tween*> Tween::tweensOf(const QObject* target)
{
    QList<Tween*> tweens = target->findChildren<Tween*>(Qt::FindDirectChildrenOnly);
    // An ended tween remains a child until its deferred deletion; a stopped completion timer is
    // what marks it as over.
    tweens.removeIf([](const Tween* tween) { return !tween->m_completion.isActive(); });
    return tweens;
}

std::map<Tween::Property, Tween::Range> Tween::rangesTo(const TweenValues& values)
{
    std::map<Property, Range> ranges;
    const auto take = [&](Property property, std::optional<qreal> value) {
        // Values that are unset or not finite leave their property alone. The 0 only holds the
        // place until start() reads the real value.
        if (value && std::isfinite(*value))
            ranges[property] = {0, *value};
    };
    take(Property::X, values.x);
    take(Property::Y, values.y);
    // A single axis outranks the common scale: with scale 2 and scaleX 1, X goes to 1 and Y to 2.
    take(Property::ScaleX, values.scaleX ? values.scaleX : values.scale);
    take(Property::ScaleY, values.scaleY ? values.scaleY : values.scale);
    take(Property::Rotation, values.rotation);
    take(Property::Alpha, values.alpha);
    take(Property::Frame, values.frame);
    return ranges;
}

qreal Tween::read(Property property) const
{
    const auto* target = static_cast<const DisplayObject*>(parent());
    switch (property) {
    case Property::X: return target->x();
    case Property::Y: return target->y();
    case Property::ScaleX: return target->scaleX();
    case Property::ScaleY: return target->scaleY();
    case Property::Rotation: return target->rotation();
    case Property::Alpha: return target->alpha();
    case Property::Frame: break;
    }
    const auto* clip = qobject_cast<const Clip*>(target);
    return clip ? clip->currentFrame() : 1;
}

void Tween::write(Property property, qreal value) const
{
    auto* target = static_cast<DisplayObject*>(parent());
    switch (property) {
    case Property::X: return target->setX(value);
    case Property::Y: return target->setY(value);
    case Property::ScaleX: return target->setScale(value, target->scaleY());
    case Property::ScaleY: return target->setScale(target->scaleX(), value);
    case Property::Rotation: return target->setRotation(value);
    case Property::Alpha: return target->setAlpha(value);
    case Property::Frame: break;
    }
    // Frames count from 1 and are whole: halfway between 4 and 5 shows frame 5. On a target that
    // is not a Clip nothing happens.
    if (auto* clip = qobject_cast<Clip*>(target))
        clip->gotoAndStop(qRound(std::clamp<qreal>(value, 1, clip->totalFrames())));
}

Tween& Tween::schedule()
{
    // For a target that is no longer alive nothing is scheduled, but the caller still gets a tween
    // on which then() can be called.
    if (!DisplayObject::isAlive(parent()))
        return *this;
    if (m_delay > 0ms)
        m_waiting = Clock::after(this, m_delay, [this] { start(); });
    // Set now, so that it comes before the start of a later tween that follows on exactly.
    m_completion = Clock::after(this, m_delay + m_duration, [this] { complete(); });
    if (m_delay <= 0ms)
        start();
    return *this;
}

void Tween::start()
{
    takeOver();
    // Read now rather than at creation, so a delayed tween sets out from wherever the target is
    // after the delay.
    for (auto& [property, range] : m_ranges)
        range.start = read(property);
    m_ticking = Clock::everyFrame(this, [this] {
        // Progress follows the clock, not the number of frames, so a late frame catches up: 150 ms
        // into 600 gives 0.25 before easing. The lower bound of 1 avoids dividing by zero.
        const auto passed = static_cast<qreal>((Clock::elapsed() - m_startTime).count());
        show(m_ease.valueForProgress(passed / std::max<qreal>(m_duration.count(), 1)));
    });
    if (m_duration <= 0ms)
        show(1);
}

void Tween::takeOver()
{
    for (Tween* other : tweensOf(parent())) {
        // Tweens still waiting keep their properties and take them over when they start. This
        // tween is skipped as well, since it is not ticking yet.
        if (!other->m_ticking.isActive())
            continue;
        const auto taken = std::erase_if(
            other->m_ranges, [this](const auto& entry) { return m_ranges.contains(entry.first); });
        // A tween that loses only x goes on with y. One made by run() has no ranges to lose, and
        // the test for taken keeps it from being ended here.
        if (taken > 0 && other->m_ranges.empty())
            other->end();
    }
}

void Tween::show(qreal progress)
{
    // A copy: a frame's handler may start a tween that takes properties over.
    for (const auto& [property, range] : std::map(m_ranges))
        write(property, std::lerp(range.start, range.end, progress));
    if (m_step)
        m_step(progress);
}

void Tween::complete()
{
    // Ending first means that handlers run by the last step or by m_done no longer find this tween
    // among the target's active ones.
    end();
    show(1);
    if (m_done && DisplayObject::isAlive(m_doneOwner))
        m_done();
}

void Tween::end()
{
    m_ticking.stop();
    m_completion.stop();
    m_waiting.stop();
    // Deletion is deferred because this can run inside the tween's own timer callback, and
    // complete() still uses its members afterwards.
    deleteLater();
}
