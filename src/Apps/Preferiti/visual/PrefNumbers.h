#pragma once

#include "Apps/Preferiti/visual/PrefVisual.h"

class TextField;

/// The value rounded to the step, between its unit and the name of its preset.
class PrefNumbers : public PrefVisual {
    Q_OBJECT

public:
    PrefNumbers(const QoDvConfig& preferito, const IconKind& kind);

    void refresh() override;

private:
    void showNumber(const QString& whole, const QString& decimals);

    QRectF m_room;
    TextField* m_label;
    TextField* m_decimali;
    TextField* m_uom;
    TextField* m_preset;
};
