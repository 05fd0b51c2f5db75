#pragma once

#include "Apps/QoSection.h"

/// The music section.
class MusicPlayer : public QoSection {
    Q_OBJECT

public:
    int functionID() const override { return 6; }
};
