#pragma once

#include <QString>

#include <functional>

class QObject;

/// What the client runs in: a panel's container, a web page, or nothing.
struct Surroundings {
    /// The host knows the call "containerVersion", whatever it answered.
    bool hasContainer = false;
    /// Empty outside a web page.
    QString pageAddress;

    /// Finds out, and notes the platform and the container's version in the registry. Without a host
    /// `done` runs at once; with one, after its answers and only while `owner` lives. A host whose socket
    /// is not there yet, or that is slow to answer, is waited for up to 5 s.
    static void detect(QObject* owner, const std::function<void(const Surroundings&)>& done);
};
