/*
 * Draws on/off devices as a symbol on a disc. refresh() has DeviceRules judge the value and
 * showOn() picks the frame, from which drawing takes light and lock. The sensor variant asks a
 * different rule, and fades when locked and at rest instead of wearing a lock mark.
 */
#include "QoDevices/visual/BiState.h"

#include "Art/IconArt.h"
#include "Info/DeviceRules.h"
#include "Platform/Stage/TextField.h"
#include "QoDevices/QoDeviceArt.h"
#include "QoDevices/QoUserInteraction.h"

#include <QPainter>

namespace {
constexpr qreal restingSensorOpacity = 0.55;
} // namespace

BiState::BiState(const Setup& setup) : OnOffIcon(setup)
{
    // Scenes all have one symbol, so their names get a second line.
    if (qoDvConfig().dvType == u"qodScene") {
        const QSizeF line = nameLabel()->boxSize();
        nameLabel()->setWordWrap(true);
        nameLabel()->setBoxSize({line.width(), 2 * line.height()});
    }
}

void BiState::refresh()
{
    showOn(DeviceRules::isOn(qoDvConfig(), shownValue(), shownValueStr()));
}

void BiState::drawDisc(QPainter& painter) const
{
    QoDeviceArt::drawPlate(painter, face(), isLit(), accent());
    Art::drawIcon(painter, kind(), isLit(), QoDeviceArt::symbolRect(face()),
                  QoDeviceArt::inkOn(isLit(), accent()));
}

void BiState::draw(QPainter& painter) const
{
    drawDisc(painter);
    if (isLockedFrame())
        QoDeviceArt::drawLockMark(painter, face());
}

void BiStateTraspLocked::refresh()
{
    const bool isOn = DeviceRules::isActive(qoDvConfig(), shownValue(), shownValueStr());
    showOn(isOn);
    if (!controller())
        return;
    // A locked sensor at rest gives up its controller; the first refresh that finds it active or
    // unlocked puts it back.
    if (qoDvConfig().isLocked && !isOn)
        controller()->removeFromParent();
    else
        addChild(controller());
}

void BiStateTraspLocked::draw(QPainter& painter) const
{
    // Multiplied, so that an opacity already set on the painter still counts: 0.8 becomes 0.44.
    if (isLockedFrame() && !isLit())
        painter.setOpacity(painter.opacity() * restingSensorOpacity);
    drawDisc(painter);
}
