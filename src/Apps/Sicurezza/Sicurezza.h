#pragma once

#include "Apps/QoSection.h"

/// The security section.
class Sicurezza : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 2; }
    bool needSubFunction() const override { return true; }
    bool needGeoZoneMenu() const override { return true; }
};
