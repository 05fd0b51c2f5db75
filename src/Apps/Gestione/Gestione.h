#pragma once

#include "Apps/QoSection.h"

/// The management section: lights, shutters, climate and sockets on the maps.
class Gestione : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 1; }
    bool needSubFunction() const override { return true; }
    bool needGeoZoneMenu() const override { return true; }
};
