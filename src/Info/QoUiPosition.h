#pragma once

#include <QPointF>

/// Where the main elements of the screen stand, by the aspect ratio of the layout.
namespace QoUiPosition {

void setDimension(double width, double height);

/// The longer side divided by the shorter; 1.5 until `setDimension`.
double displayType();
double displayWidth();
/// True for ratios below 1.4, which take the narrow main menu.
bool isNarrow();

QPointF getMenuCoord();
QPointF getGeoZoneCoord();
QPointF getFunctionZoneCoord();
QPointF getAppCoord();
QPointF getMessageCoord();
QPointF getEsplosoCoord();

} // namespace QoUiPosition
