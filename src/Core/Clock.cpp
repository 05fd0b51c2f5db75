/*
 * Actions are kept as entries by id: timed ones wait in a queue sorted by due time, frame ones
 * share one next-frame time. In real time a single-shot QTimer sleeps until the earliest of these,
 * runs what is due and is armed again. Once held, that timer is gone and the same entries run only
 * while advanceTo moves the held time forward. A Timer carries just an id, so stopping one whose
 * entry has already ended does nothing.
 */
#include "Core/Clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace {

using Micros = std::chrono::microseconds;

/// Frames lie on one grid, so that everything that moves is painted together.
Micros frameAfter(Micros time)
{
    constexpr qint64 second = 1'000'000;
    // The index of the next frame is rounded up and turned back into microseconds. The added 1
    // makes the result strictly later: 0 gives 16666 and 16666 gives 33333. Without it 16666 would
    // give itself, and advanceTo would never get past that frame.
    return Micros(((time.count() + 1) * Clock::framesPerSecond + second - 1) / second * second /
                  Clock::framesPerSecond);
}

class Scheduler {
public:
    enum class Kind { Once, Repeating, Frame };

    Scheduler() { m_realTime.start(); }

    Micros time() const { return m_heldDate ? m_heldTime : Micros(m_realTime.nsecsElapsed() / 1000); }

    // Ids start at 1, so the 0 of an empty Timer never matches an entry.
    quint64 add(const QObject* owner, Kind kind, Micros interval, Clock::Action action)
    {
        Q_ASSERT(owner);
        const quint64 id = ++m_lastId;
        const Micros due = time() + interval;
        // The connection has no receiver object that would end it, so it is kept in the entry for
        // remove() to cut.
        m_entries.emplace(
            id, Entry{owner, kind, due, interval, std::make_shared<Clock::Action>(std::move(action)),
                      QObject::connect(owner, &QObject::destroyed, [this, id] { remove(id); })});
        if (kind == Kind::Frame) {
            // With no frame entry the stored frame time is not kept up to date, so the first one
            // sets it afresh.
            if (m_frameIds.empty())
                m_nextFrame = frameAfter(time());
            m_frameIds.insert(id);
        } else {
            m_queue.emplace(due, id);
        }
        // The new entry may be due before the present wake-up.
        rearm();
        return id;
    }

    void remove(quint64 id)
    {
        // Extracted first: destroying the action's captures may remove further entries.
        const auto node = m_entries.extract(id);
        if (!node)
            return;
        QObject::disconnect(node.mapped().ownerEnd);
        // The queue is searched by due time and id together, so an entry's `due` must always equal
        // the one it was queued with. For a frame entry this finds nothing.
        m_queue.erase({node.mapped().due, id});
        m_frameIds.erase(id);
    }

    void removeOwnedBy(const QObject* root)
    {
        // The ids are collected first because remove() changes the map, and the captures it
        // destroys may remove still more. An id that is gone by its turn is ignored.
        std::vector<quint64> ids;
        for (const auto& [id, entry] : m_entries) {
            const QObject* owner = entry.owner;
            while (owner && owner != root)
                owner = owner->parent();
            if (owner)
                ids.push_back(id);
        }
        for (const quint64 id : ids)
            remove(id);
    }

    bool contains(quint64 id) const { return m_entries.contains(id); }
    int count() const { return static_cast<int>(m_entries.size()); }
    bool hasFrames() const { return !m_frameIds.empty(); }

    CivilDateTime date() const
    {
        if (m_heldDate)
            return m_heldDate->plusSeconds(
                std::chrono::floor<std::chrono::seconds>(m_heldTime - m_heldSince).count());
        const QDateTime local = QDateTime::currentDateTime();
        return {local.date().year(), local.date().month(),  local.date().day(),
                local.time().hour(), local.time().minute(), local.time().second()};
    }

    void hold(CivilDateTime date)
    {
        // On a whole second, so that frames fall alike in every run.
        m_heldTime = m_heldSince = std::chrono::ceil<std::chrono::seconds>(time());
        m_heldDate = date;
        // Rounding up may have jumped over frames. Held at 3 s, the next one falls at 3.016666 s.
        m_nextFrame = frameAfter(m_heldTime);
        // The QPointer becomes null, and rearm() makes no new timer while the date is held.
        delete m_wakeUp;
    }

    void advanceTo(Micros end)
    {
        Q_ASSERT(m_heldDate);
        // The next due time is asked for anew each round, since an action may schedule or stop
        // others.
        for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
            // Each action sees its own due time as the present, so a 10 ms repeat advanced by 35
            // ms runs at 10, 20 and 30. An overdue entry must not turn time back, hence the
            // maximum.
            m_heldTime = std::max(m_heldTime, *due);
            runNext();
            // The event loop would do this between two wake-ups.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        m_heldTime = end;
    }

private:
    struct Entry {
        const QObject* owner;
        Kind kind;
        Micros due;
        Micros interval;
        std::shared_ptr<Clock::Action> action;
        QMetaObject::Connection ownerEnd;
    };

    bool frameIsNext() const
    {
        // On a tie the timed entry runs before the frame.
        return hasFrames() && (m_queue.empty() || m_nextFrame < m_queue.begin()->first);
    }

    std::optional<Micros> nextDue() const
    {
        if (frameIsNext())
            return m_nextFrame;
        return m_queue.empty() ? std::nullopt : std::optional(m_queue.begin()->first);
    }

    void runNext()
    {
        if (!frameIsNext()) {
            run(m_queue.begin()->second);
            return;
        }
        // Counted from the present, so frames missed during a stall are skipped.
        m_nextFrame = frameAfter(time());
        // A copy, because the actions may add or remove frame entries. Those removed meanwhile are
        // skipped by run(), and those added wait for the next frame.
        for (const quint64 id : std::vector(m_frameIds.begin(), m_frameIds.end()))
            run(id);
    }

    void run(quint64 id)
    {
        const auto found = m_entries.find(id);
        if (found == m_entries.end())
            return;
        Entry& entry = found->second;
        // Holding the pointer keeps the function and its captures alive when the action stops its
        // own timer.
        const auto action = entry.action;
        if (entry.kind == Kind::Once) {
            // `entry` is dangling after this.
            remove(id);
        } else if (entry.kind == Kind::Repeating) {
            // Must come before `due` changes, or the old key would stay in the queue.
            m_queue.erase({entry.due, id});
            entry.due += entry.interval;
            // After a stall the missed ticks are dropped, not fired in a burst.
            if (entry.due <= time())
                entry.due = time() + entry.interval;
            m_queue.emplace(entry.due, id);
        }
        (*action)();
    }

    void rearm()
    {
        const auto due = nextDue();
        // Without an application there is nothing to wake; the entries wait for a later call that
        // finds one.
        if (m_heldDate || !due || !QCoreApplication::instance())
            return;
        if (!m_wakeUp) {
            m_wakeUp = new QTimer(QCoreApplication::instance());
            m_wakeUp->setSingleShot(true);
            m_wakeUp->setTimerType(Qt::PreciseTimer);
            m_wakeUp->callOnTimeout([this] { wakeUp(); });
        }
        constexpr Milliseconds longestSleep = std::chrono::hours(1);
        // Rounded up so as not to wake before the due time; an overdue entry gives 0. After the
        // longest sleep wakeUp() may find nothing due and just sleep again: 90 minutes take two
        // sleeps.
        m_wakeUp->start(std::clamp(std::chrono::ceil<Milliseconds>(*due - time()), 0ms, longestSleep));
    }

    void wakeUp()
    {
        // Only what was due on waking runs, so that input and painting always get their turn.
        const Micros woken = time();
        for (auto due = nextDue(); due && *due <= woken; due = nextDue())
            runNext();
        rearm();
    }

    std::map<quint64, Entry> m_entries;
    std::set<std::pair<Micros, quint64>> m_queue;
    std::set<quint64> m_frameIds;
    // Meaningful only while m_frameIds is not empty.
    Micros m_nextFrame{};
    quint64 m_lastId = 0;

    QElapsedTimer m_realTime;
    QPointer<QTimer> m_wakeUp;
    std::optional<CivilDateTime> m_heldDate;
    Micros m_heldTime{};
    Micros m_heldSince{};
};

Scheduler& scheduler()
{
    // Never destroyed: owners with static storage may end after it would have.
    static auto* const instance = new Scheduler;
    return *instance;
}

} // namespace

Timer& Timer::operator=(Timer&& other) noexcept
{
    if (this != &other) {
        // In `m_hide = Clock::after(...)` the new entry already exists here; only the old one is
        // stopped.
        stop();
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void Timer::stop()
{
    scheduler().remove(std::exchange(m_id, 0));
}

bool Timer::isActive() const
{
    return scheduler().contains(m_id);
}

Timer Clock::after(const QObject* owner, Milliseconds delay, Action action)
{
    // A delay of 0 still goes through the queue, so the action never runs inside this call.
    return Timer(scheduler().add(owner, Scheduler::Kind::Once, std::max(delay, 0ms), std::move(action)));
}

Timer Clock::every(const QObject* owner, Milliseconds interval, Action action)
{
    // At least 1 ms: an interval of 0 would stay due at the held time, and advanceTo would never
    // end.
    return Timer(
        scheduler().add(owner, Scheduler::Kind::Repeating, std::max(interval, 1ms), std::move(action)));
}

Timer Clock::everyFrame(const QObject* owner, Action action)
{
    return Timer(scheduler().add(owner, Scheduler::Kind::Frame, {}, std::move(action)));
}

void Clock::stopAll(const QObject* owner)
{
    scheduler().removeOwnedBy(owner);
}

Milliseconds Clock::elapsed()
{
    return std::chrono::floor<Milliseconds>(scheduler().time());
}

CivilDateTime Clock::now()
{
    return scheduler().date();
}

void Clock::hold(CivilDateTime date)
{
    scheduler().hold(date);
}

void Clock::advance(Milliseconds span)
{
    scheduler().advanceTo(scheduler().time() + span);
}

void Clock::advanceFrames(int frames)
{
    // Each step stops exactly on a frame, whether or not a frame entry is active.
    for (int i = 0; i < frames; ++i)
        scheduler().advanceTo(frameAfter(scheduler().time()));
}

bool Clock::isTickingFrames()
{
    return scheduler().hasFrames();
}

int Clock::activeCount()
{
    return scheduler().count();
}
