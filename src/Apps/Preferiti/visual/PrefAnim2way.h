#pragma once

#include "Apps/Preferiti/visual/PrefVisual.h"

class TravelClip;

/// A motor: lit while it runs, with a picture that travels the same way.
class PrefAnim2way : public PrefVisual {
    Q_OBJECT

public:
    PrefAnim2way(const QoDvConfig& preferito, const IconKind& kind);

    void refresh() override;

protected:
    void showFrame() override;

private:
    TravelClip* m_mcAnim;
};
