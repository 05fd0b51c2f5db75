#pragma once

#include "Toolkit/QoDoubleStateButton.h"

/// One preset of a tile's overlay, in the theme's colours.
class QoPrefPresetButton : public QoDoubleStateButton {
    Q_OBJECT

public:
    QoPrefPresetButton(const QRectF& rect, const QString& label);

protected:
    void updateView() override;
};
