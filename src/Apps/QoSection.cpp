#include "Apps/QoSection.h"

#include "Info/QoUiPosition.h"

QPointF QoSection::stagePos() const
{
    return QoUiPosition::getAppCoord();
}

void QoSection::funcZoneChanged(double tabId)
{
    m_curSubFunction = tabId;
    redrawApp();
}
