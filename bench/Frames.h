#pragma once

#include "Core/Clock.h"
#include "support/TestEnvironment.h"

/// One frame as the event loop runs it: the tick, the scene's update, the paint.
inline void runFrame()
{
    Clock::advanceFrames(1);
    pumpEvents();
    pumpEvents();
}
