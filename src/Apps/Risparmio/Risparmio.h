#pragma once

#include "Apps/QoSection.h"

/// The energy-saving section.
class Risparmio : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 4; }
};
