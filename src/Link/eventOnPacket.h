#pragma once

#include "Info/QoKXStats.h"
#include "Info/QoMessage.h"
#include "Info/QoPreferito.h"
#include "Info/QoSceneConfig.h"
#include "Info/QoSchedule.h"
#include "Info/Zones.h"

/// One decoded document. Each type fills the field named beside it and leaves the others empty.
struct eventOnPacket {
    enum Type {
        DVSTATE,     ///< qoDvState; for "iot-activity" qoDvConfig instead, so test the state
        DVCFGLST,    ///< dvConfigList
        DVSCHEDLST,  ///< qoDvSchedConfig
        DVIOTSTATE,  ///< qoDvConfig: its id and cloud flags
        SCNCFGLST,   ///< sceneConfigList
        SCNIOTSTATE, ///< qoScn: its scene id and cloud flags
        GEOMAP,      ///< geoZones
        FUNCMAP,     ///< funcZones
        SETTINGS,    ///< nothing: the values are in qoSettings()
        UI_SETTINGS, ///< likewise
        PW,          ///< string: the PIN list
        PWCONF,      ///< string: "OK"
        PWREFUSED,   ///< nothing: the server refused the new PIN list
        LCS,         ///< string: the physical id
        MSG,         ///< qoMsg
        PRFT,        ///< preferitiList
        IOTSERVICES, ///< string: "IOT-SERVICES"; the switches are in qoSettings()
        KXSTATS,     ///< qoKXStats
        REBOOT,      ///< nothing: the server orders the panel to restart
    };

    Type type = DVSTATE;
    std::optional<QoDvState> qoDvState;
    std::shared_ptr<QoDvConfig> qoDvConfig;
    std::shared_ptr<QoSceneConfig> qoScn;
    std::optional<QoScheduleConfig> qoDvSchedConfig;
    std::optional<QoMessage> qoMsg;
    std::optional<QoKXStats> qoKXStats;
    DeviceTable dvConfigList;
    SceneTable sceneConfigList;
    GeoZoneTable geoZones;
    FuncZoneTable funcZones;
    PreferitiList preferitiList;
    QString string;
};
