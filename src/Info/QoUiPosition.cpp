#include "Info/QoUiPosition.h"

#include <algorithm>

namespace {

constexpr double threeByTwo = 1.5;
constexpr double narrowBelow = 1.4;

/// The positions for one class of ratios.
struct Layout {
    QPointF menu, geoZone, functionZone, app, message, esploso;
};

constexpr Layout threeByTwoLayout{{64, 0}, {932, 120}, {129, 80}, {129, 118}, {-84, 118}, {250, 80}};
constexpr Layout narrowLayout{{0, 0}, {802, 120}, {0, 80}, {0, 118}, {-168, 0}, {120, 80}};
constexpr Layout wideLayout{{142, 0}, {1142, 120}, {339, 80}, {338, 118}, {0, 0}, {250, 80}};

double currentRatio = threeByTwo;
double currentWidth = 1024;

const Layout& layout()
{
    if (currentRatio == threeByTwo)
        return threeByTwoLayout;
    return QoUiPosition::isNarrow() ? narrowLayout : wideLayout;
}

} // namespace

void QoUiPosition::setDimension(double width, double height)
{
    currentRatio = std::max(width, height) / std::min(width, height);
    currentWidth = width;
}

double QoUiPosition::displayType()
{
    return currentRatio;
}

double QoUiPosition::displayWidth()
{
    return currentWidth;
}

bool QoUiPosition::isNarrow()
{
    return currentRatio < narrowBelow;
}

QPointF QoUiPosition::getMenuCoord()
{
    return layout().menu;
}

QPointF QoUiPosition::getGeoZoneCoord()
{
    return layout().geoZone;
}

QPointF QoUiPosition::getFunctionZoneCoord()
{
    return layout().functionZone;
}

QPointF QoUiPosition::getAppCoord()
{
    return layout().app;
}

QPointF QoUiPosition::getMessageCoord()
{
    return layout().message;
}

QPointF QoUiPosition::getEsplosoCoord()
{
    return layout().esploso;
}
