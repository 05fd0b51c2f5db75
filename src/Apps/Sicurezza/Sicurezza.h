/*
 * Reuses the map section's behaviour whole, adding just its number, 2.
 */
#pragma once

#include "Apps/MapSection.h"

/// The security section.
class Sicurezza : public MapSection {
    Q_OBJECT

public:
    int functionID() const override { return 2; }
};
