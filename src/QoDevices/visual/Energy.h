#pragma once

#include "QoDevices/QoDevice.h"

/// An energy counter: a row with a name and a reading. It takes no touches and is placed by its page.
class Energy : public QoDevice {
    Q_OBJECT

public:
    /// From the origin. A description stands above it, within `titleHeight`.
    static constexpr QRectF tile{0, 0, 430, 38};
    static constexpr qreal titleHeight = 30;

    /// With `isSlider` it also has a gauge, on which frame 200 is full.
    Energy(std::shared_ptr<QoDvConfig> config, bool isSlider);

    void refresh() override;

protected:
    void _initSubClass() override {}
    QPointF badgePos() const override;

private:
    void draw(QPainter& painter) const;

    bool m_isSlider;
    TextField* m_value;
};
