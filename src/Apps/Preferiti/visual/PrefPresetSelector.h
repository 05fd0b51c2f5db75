#pragma once

#include "Apps/Preferiti/visual/PrefVisual.h"

class TextField;

/// The present preset, between the ones a step above and a step below.
class PrefPresetSelector : public PrefVisual {
    Q_OBJECT

public:
    PrefPresetSelector(const QoDvConfig& preferito, const IconKind& kind);

    void refresh() override;

private:
    TextField* m_preset;
    TextField* m_presetU;
    TextField* m_presetD;
};
