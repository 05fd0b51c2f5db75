#pragma once

#include "Info/QoDvConfig.h"
#include "Info/Zones.h"

#include <QPointF>

/// One page of counters, in two columns.
struct QoEnergyPage {
    struct Counter {
        std::shared_ptr<QoDvConfig> config;
        QPointF pos;
    };

    QString label;
    std::vector<Counter> counters;
};

/// A page for each tab of `section`, followed by further ones where its counters overflow.
std::vector<QoEnergyPage> layOutCounters(const QoFuncZone& section, int functionID,
                                         const DeviceTable& devices);
