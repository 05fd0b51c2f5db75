#pragma once

#include "QoDevices/visual/OnOffIcon.h"

/// A device that is on or off: its symbol on a disc that lights up.
class BiState : public OnOffIcon {
    Q_OBJECT

public:
    explicit BiState(const Setup& setup);

    void refresh() override;

protected:
    void draw(QPainter& painter) const override;
    void drawDisc(QPainter& painter) const;
};

/// A sensor: while it is locked and at rest it is faint and takes no touches.
class BiStateTraspLocked : public BiState {
    Q_OBJECT

public:
    using BiState::BiState;

    void refresh() override;

protected:
    void draw(QPainter& painter) const override;
};
