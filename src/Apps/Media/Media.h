#pragma once

#include "Apps/MapSection.h"

/// The media section: cameras and players on the maps.
class Media : public MapSection {
    Q_OBJECT

public:
    int functionID() const override { return 5; }
};
