#pragma once

#include "Apps/QoSection.h"

/// The clock section.
class QoClock : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 8; }
};
