#pragma once

#include "Core/Clock.h"

/// Loses the taps that follow an accepted one, while what it opened is still coming up.
class TapGuard {
public:
    bool accept()
    {
        if (Clock::elapsed() < m_openFrom)
            return false;
        m_openFrom = Clock::elapsed() + 2000ms;
        return true;
    }

private:
    Milliseconds m_openFrom = Milliseconds::min();
};
