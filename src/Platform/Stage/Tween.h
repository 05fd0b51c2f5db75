#pragma once

#include "Core/Clock.h"

#include <QEasingCurve>
#include <QPointer>

#include <map>
#include <optional>

class DisplayObject;

/// The properties that a tween moves. `scale` stands for both axes; `frame` needs a Clip.
struct TweenValues {
    std::optional<qreal> x, y, scale, scaleX, scaleY, rotation, alpha, frame;
};

struct TweenOptions {
    Milliseconds delay{};
    QEasingCurve::Type ease = QEasingCurve::OutQuad;
};

/// Moves properties of a display object over time, on or off the display, and dies with it.
///
///     Tween::to(icon, 300ms, {.x = 120, .alpha = 1}, {.ease = QEasingCurve::OutCubic}).then(this, [this] {
///     open(); });
///
/// At the moment it starts, a tween takes the properties it shares over from those still running on
/// the object. One that is killed or wholly taken over does not complete.
class Tween final : public QObject {
    Q_OBJECT

public:
    static Tween& to(DisplayObject* target, Milliseconds duration, const TweenValues& end,
                     TweenOptions options = {});
    /// Jumps to `start` at once and comes back to the present values.
    static Tween& from(DisplayObject* target, Milliseconds duration, const TweenValues& start,
                       TweenOptions options = {});
    /// For anything else that moves: `step` gets the eased progress from 0 to 1.
    static Tween& run(QObject* target, Milliseconds duration, std::function<void(qreal)> step,
                      TweenOptions options = {});

    /// Ends the running and the waiting tweens of `target` where they are.
    static void kill(const QObject* target);
    static bool isTweening(const QObject* target);

    /// Runs `done` on completion, unless `owner` has ended by then.
    void then(const QObject* owner, std::function<void()> done);

private:
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Frame };
    struct Range {
        qreal start;
        qreal end;
    };

    Tween(QObject* target, Milliseconds duration, TweenOptions options);
    static QList<Tween*> tweensOf(const QObject* target);
    static std::map<Property, Range> rangesTo(const TweenValues& values);

    qreal read(Property property) const;
    void write(Property property, qreal value) const;
    Tween& schedule();
    void start();
    void takeOver();
    void show(qreal progress);
    void complete();
    void end();

    Milliseconds m_duration;
    Milliseconds m_delay;
    Milliseconds m_startTime;
    QEasingCurve m_ease;
    std::map<Property, Range> m_ranges;
    std::function<void(qreal)> m_step;
    Timer m_waiting;
    Timer m_ticking;
    Timer m_completion;
    QPointer<const QObject> m_doneOwner;
    std::function<void()> m_done;
};
