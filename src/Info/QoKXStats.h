#pragma once

#include <QString>

/// The server's status. Model and version decide which cloud features are shown.
struct QoKXStats {
    QString serial;
    double model = 0;
    double version = 0;

    /// A status up to this version comes from a server without the cloud-services panel.
    static constexpr double lastVersionWithoutCloud = 369;
};
