#pragma once

#include "Core/CivilDateTime.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

class QApplication;

/// The application as tests, benchmarks and tools see it: offscreen, with throw-away user folders,
/// loopback addresses only, and the clock held.
class TestEnvironment {
public:
    /// Tuesday 5 March 2024, 09:07.
    static CivilDateTime startDate() { return {2024, 3, 5, 9, 7}; }

    TestEnvironment(int& argc, char** argv);
    ~TestEnvironment();

    /// Puts the clock, the user folders and the program's global state back to a first start.
    static void reset();

private:
    QTemporaryDir m_home;
    std::unique_ptr<QApplication> m_application;
};

/// Lets sockets, posted events and deferred deletions run once. The held clock does not move.
void pumpEvents();

/// Runs the event loop until `condition` holds, without moving the held clock. False when it
/// never does: the limit is only there to end a failing test.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);
