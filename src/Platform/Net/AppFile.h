#pragma once

#include "Platform/Net/Transfer.h"

/// A file of the application folder, such as `{"client", "qogeo-map.c"}`. A name that leads out of
/// its subfolder reads as a missing file.
struct AppFile {
    QString subfolder;
    QString name;

    /// Completes from the event loop, like a download.
    Transfer read(QObject* owner, ResponseHandler done, ProgressHandler progress = {}) const;
};
