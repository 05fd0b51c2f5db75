#pragma once

#include "Apps/QoSection.h"

/// The overview of all scheduled actions.
class Utili : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 7; }
};
