#pragma once

#include "Apps/Preferiti/visual/PrefVisual.h"

/// A symbol on a disc that is lit while the device is on.
class PrefBiState : public PrefVisual {
    Q_OBJECT

public:
    PrefBiState(const QoDvConfig& preferito, const IconKind& kind);

    void refresh() override;

protected:
    void showFrame() override;
};
