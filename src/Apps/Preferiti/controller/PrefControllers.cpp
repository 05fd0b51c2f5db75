/*
 * Chooses a tile's controller by the type text of its node. Locked nodes and analog switches are
 * sorted out first, and the rest are looked up in a table of classes. The result becomes a child
 * of the tile.
 */
#include "Apps/Preferiti/QoPrefDevice.h"
#include "Apps/Preferiti/controller/ButtonControllers.h"
#include "Apps/Preferiti/controller/KnobControllers.h"
#include "Apps/Preferiti/controller/TapControllers.h"
#include "Apps/Preferiti/controller/ViewerControllers.h"
#include "Apps/Preferiti/controller/qodPrefAnalogRGB.h"
#include "Context/Factory.h"
#include "QoDevices/controls/util/DeviceValues.h"

namespace {

using Controllers = Factory<QoPrefUserInteraction, QoPrefDevice&>;

Controllers controllersByType()
{
    Controllers controllers;
    controllers.add<qodPrefDigital>("qodDigital");
    controllers.add<qodPrefScene>("qodScene");
    controllers.add<qodPrefText>("qodText");
    controllers.add<qodPrefAnalogNumber>("qodAnalogNumber");
    controllers.add<qodPrefAnalogButtons>("qodAnalogButtons");
    controllers.add<qodPrefMediaCat>("qodMediaCat");
    controllers.add<qodPrefPopup>("qodPopup");
    controllers.add<qodPrefAnalogSlider>("qodAnalogSlider");
    controllers.add<qodPrefAnalogMusic>("qodAnalogMusic");
    controllers.add<qodPrefAnalogRGB>("qodAnalogRGB");
    return controllers;
}

} // namespace

QoPrefUserInteraction* QoPrefUserInteraction::addTo(QoPrefDevice& tile, const QoDvConfig& node)
{
    // A locked slider goes on to the table, since its knob can show the level without taking
    // input.
    if (node.isLocked && node.dvType != "qodAnalogSlider")
        return tile.add<qodPrefLocked>(tile);

    // Built at the first call that gets here, then shared by later tiles.
    static const Controllers controllers = controllersByType();
    // Without the lock test a locked slider could become a switch, which does take taps.
    const bool isSwitch = !node.isLocked && DeviceValues::isAnalogSwitch(node);
    QoPrefUserInteraction* controller = controllers.make(&tile, isSwitch ? "qodDigital" : node.dvType, tile);
    if (controller)
        tile.addChild(controller);
    return controller;
}
