#pragma once

#include "QoDevices/QoDevice.h"

/// A number on a disc, with its unit on the rim and the name of its preset beneath.
class NumbersIcon : public QoDevice {
    Q_OBJECT

public:
    explicit NumbersIcon(const Setup& setup);

    void refresh() override;

private:
    void showUnit(const QString& unit);

    TextField* m_label;
    TextField* m_decimali;
    DisplayObject* m_unitTag;
    TextField* m_uom;
    TextField* m_preset;
};
