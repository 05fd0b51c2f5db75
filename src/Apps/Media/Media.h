#pragma once

#include "Apps/QoSection.h"

/// The media section: cameras and players on the maps.
class Media : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 5; }
    bool needSubFunction() const override { return true; }
    bool needGeoZoneMenu() const override { return true; }
};
