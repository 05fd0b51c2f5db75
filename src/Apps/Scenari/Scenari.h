#pragma once

#include "Apps/QoSection.h"

/// The scenes section.
class Scenari : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 3; }
};
