#pragma once

#include "Info/QoDvConfig.h"

struct QoPreferito;
using PreferitiList = std::vector<std::shared_ptr<QoPreferito>>;

/// A node of the favourites tree: a folder (RAMO) or a device (FOGLIA).
struct QoPreferito : QoDvConfig {
    enum Kind { RAMO, FOGLIA };

    Kind isFolderOrDevice = RAMO;
    PreferitiList children;
};
