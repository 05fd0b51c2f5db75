#pragma once

#include "Core/SparseTable.h"

/// A floor or room, with its map picture.
struct QoGeoZone {
    double idGeoZone = 0;
    QString geoLabel;
    double _z = 0;
    QString mapFile;
};

/// A tab of a section.
struct QoFuncSubZone {
    double idSubZone = 0;
    QString subZoneLabel;
};

/// A section, with its colour (0xRRGGBB) and its tabs, whose ids may have gaps.
struct QoFuncZone {
    double idFuncZone = 0;
    QString funcLabel;
    quint32 funcColor = 0;
    SparseTable<QoFuncSubZone> subZones;
};

using GeoZoneTable = SparseTable<QoGeoZone>;
using FuncZoneTable = SparseTable<QoFuncZone>;
