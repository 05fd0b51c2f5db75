#pragma once

#include "QoDevices/QoDevice.h"

/// A new icon for the configuration's `idIcon`, which `owner` owns and does not show yet. Null when that is
/// no icon id. Disposing of the owner ends the icon with its tooltip and detail view, wherever they are
/// shown.
QoDevice* makeIcon(DisplayObject* owner, std::shared_ptr<QoDvConfig> config, int functionID);
