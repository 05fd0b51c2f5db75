#pragma once

#include "support/MusicService.h"
#include "support/TestApp.h"

#include <random>
#include <set>

/// A user who does anything, in a house where anything happens. One seed gives one run.
class Monkey : TestApp {
public:
    enum class Setting { Normal, Favourites, Panel, Demo };

    Monkey(Setting setting, unsigned seed);

    /// Throws when it meets a screen that cannot be left.
    void run(int steps);
    /// The classes of everything that it has seen on the screen.
    QStringList reached() const;

private:
    int below(int limit) { return static_cast<int>(m_random() % static_cast<unsigned>(limit)); }
    template <typename T>
    T anyOf(const QList<T>& choices)
    {
        return choices[below(static_cast<int>(choices.size()))];
    }
    QPointF anywhere();
    QPointF somethingShown();
    bool isReachable(const DisplayObject* object) const;

    QoAddress system() const;
    void begin();
    void step();
    void wait(int longestMs);

    // The user.
    void tap();
    void hold();
    void drag();
    void leaveFingerDown();
    void pinch();
    void type(const QStringList& choices);

    // The world.
    void pushState();
    void pushDocument();
    void ring();
    void troubleLink();
    void actInWebPage();
    void paint();

    bool isFree() const;
    void tryWayOut();
    void findWayOut();

    Setting m_setting;
    std::mt19937 m_random;
    MusicService m_music;
    std::set<const char*> m_reached;
};
