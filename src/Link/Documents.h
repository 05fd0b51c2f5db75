#pragma once

#include "Link/XmlNode.h"
#include "Link/eventOnPacket.h"

/// The decoders, one file for each family in `documents/`. Each takes the document's root, and gives
/// nothing (or false) when it abandons the document because a required text or child is missing.
namespace Documents {

QoMessage QoMsgParse(const XmlNode& root);
std::optional<QoKXStats> QoKXStatsParse(const XmlNode& root);

std::optional<QoDvState> QoDvStateParse(const XmlNode& root);

/// These two write into `qoSettings()` as they go: what precedes a missing part stays written.
bool QoSettingsParse(const XmlNode& root);
bool QoUiSettingsParse(const XmlNode& root);

GeoZoneTable QoGeoMapParse(const XmlNode& root);
std::optional<FuncZoneTable> QoFunctionMapParse(const XmlNode& root);

std::optional<DeviceTable> QoDvConfigParse(const XmlNode& root);
/// The first camera icon of each device, for the register of the list that is stored.
CameraTable camerasOf(const DeviceTable& devices);
/// Only the scenes that this client may see.
std::optional<SceneTable> QoScnConfigListParse(const XmlNode& root);

std::optional<QoSceneConfig> QoScnIotStateParse(const XmlNode& root);
std::optional<QoDvConfig> QoDvIotStateParse(const XmlNode& root);
std::optional<QoIoTServices> qoIoTServices(const XmlNode& root);

std::optional<QoScheduleConfig> qoDvScheduleParse(const XmlNode& root);
/// Also writes the favourites level of `qoSettings()`.
std::optional<PreferitiList> QoPreferitiParse(const XmlNode& root);

} // namespace Documents
