#pragma once

#include "QoDevices/QoDevice.h"

/// An icon with the frames "Off" and "On", and "blockOff" and "blockOn" for a locked device.
class OnOffIcon : public QoDevice {
    Q_OBJECT

public:
    bool isLit() const;

protected:
    explicit OnOffIcon(const Setup& setup);

    void showOn(bool isOn);
    bool isLockedFrame() const;
    void showFrame() override;
    /// It may depend on the frame, the catalogue row and the section, and on nothing else.
    virtual void draw(QPainter& painter) const = 0;
};
