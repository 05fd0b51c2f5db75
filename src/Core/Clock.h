#pragma once

#include "Core/CivilDateTime.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <utility>

using Milliseconds = std::chrono::milliseconds;
using std::chrono_literals::operator""ms;

/// The handle of something scheduled on the Clock. Assigning to it stops what it held, so
/// `m_hide = Clock::after(...)` restarts. Dropping it stops nothing: the owner's end does.
class Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}
    Timer& operator=(Timer&& other) noexcept;

    void stop();
    /// False for a one-shot from the moment its action starts.
    bool isActive() const;

private:
    friend class Clock;
    explicit Timer(quint64 id) : m_id(id) {}

    quint64 m_id = 0;
};

/// The program's only source of time. Whatever is scheduled here ends with its owner.
class Clock {
public:
    using Action = std::function<void()>;
    static constexpr int framesPerSecond = 60;

    Clock() = delete;

    static Timer after(const QObject* owner, Milliseconds delay, Action action);
    static Timer every(const QObject* owner, Milliseconds interval, Action action);
    /// Frames tick only while one of these is active, so stop it when nothing moves.
    static Timer everyFrame(const QObject* owner, Action action);
    /// Stops everything scheduled by `owner` and by the objects it owns.
    static void stopAll(const QObject* owner);

    /// Monotonic time since the program started.
    static Milliseconds elapsed();
    /// This machine's local date and time.
    static CivilDateTime now();

    /// Detaches the clock from real time at `date`; from then on only the two calls below move it.
    static void hold(CivilDateTime date);
    static void advance(Milliseconds span);
    static void advanceFrames(int frames);

    static bool isTickingFrames();
    static int activeCount();
};
