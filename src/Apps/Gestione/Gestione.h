#pragma once

#include "Apps/MapSection.h"

/// The management section: lights, shutters, climate and sockets on the maps.
class Gestione : public MapSection {
    Q_OBJECT

public:
    int functionID() const override { return 1; }
};
