#pragma once

#include "Core/SparseTable.h"
#include "Info/QoDvState.h"
#include "Info/QoIoTServices.h"

#include <memory>
#include <vector>

/// A named value of a device.
struct QoPreset {
    QString label;
    /// Empty when the document gives none.
    QString value;
    /// `value` as a number: NaN for a word and for a missing value.
    double number = Numbers::NaN;
};

/// A section that shows an icon, and the tabs on which it does.
struct QoDvFuncZone {
    double nIdFuncZone = 0;
    /// By tab id, that id as the document wrote it.
    SparseTable<QString> subZones;

    bool hasTab(double tab) const { return !subZones.value(tab).isEmpty(); }
};

/// Where an icon sits.
struct QoDvGeoZone {
    double idGeoZone = 0;
    double idGeoSubZone = 0;
    double xPos = 0;
    double yPos = 0;
    /// Orders the counters of the energy module.
    double zPos = 0;
};

/// One placed icon. A device shown in several places has one of these for each.
struct QoDvConfig {
    QoDvConfig() = default;
    QoDvConfig(const QoDvConfig&) = default;
    QoDvConfig& operator=(const QoDvConfig&) = default;
    virtual ~QoDvConfig() = default;

    std::vector<QoPreset> presets;
    double idDv = 0;
    double idKey = 0;
    QString shortLabel;
    QString description;
    QString idIcon;
    /// Chooses the controller.
    QString dvType;
    /// The live state, updated in place. Never null; a copy of the configuration shares it.
    std::shared_ptr<QoDvState> qoDvState = std::make_shared<QoDvState>();
    std::vector<QoDvFuncZone> dvFuncZones;
    QoDvGeoZone dvGeoZone;
    double maxValue = 0;
    double minValue = 0;
    bool isLocked = false;
    double step = Numbers::NaN;
    double defaultStateType = 0;
    QString defaultStateValue = QStringLiteral("-32768");
    int isGhome = -1;
    int isAlexa = -1;
    int isTelegram = -1;
    int isifttt = -1;

    int& cloudFlag(CloudService service) { return this->*member(service); }
    int cloudFlag(CloudService service) const { return this->*member(service); }

private:
    using Flag = int QoDvConfig::*;
    static Flag member(CloudService service)
    {
        return std::array{&QoDvConfig::isGhome, &QoDvConfig::isAlexa, &QoDvConfig::isTelegram,
                          &QoDvConfig::isifttt}[static_cast<std::size_t>(service)];
    }
};

/// By device id, the icons of that device in document order. A present entry is never empty.
using DeviceTable = SparseTable<std::vector<std::shared_ptr<QoDvConfig>>>;
using CameraTable = SparseTable<std::shared_ptr<QoDvConfig>>;
