#pragma once

#include "QoDevices/QoDevice.h"

/// A mode selector: the present preset between the ones a step above and a step below.
class PresetSelector : public QoDevice {
    Q_OBJECT

public:
    explicit PresetSelector(const Setup& setup);

    void refresh() override;

private:
    TextField* m_above;
    TextField* m_current;
    TextField* m_below;
};
