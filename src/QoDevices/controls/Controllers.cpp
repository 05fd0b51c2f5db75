/*
 * Chooses the controller that gives an icon its touch behaviour. The lock is looked at first, then
 * whether an analog device works as a switch, and the table of type names comes last.
 */
#include "QoDevices/controls/Controllers.h"

#include "Context/Factory.h"
#include "QoDevices/QoDevice.h"
#include "QoDevices/controls/StepControls.h"
#include "QoDevices/controls/TapControls.h"
#include "QoDevices/controls/ViewerControls.h"
#include "QoDevices/controls/qodAnalogMusic.h"
#include "QoDevices/controls/qodAnalogRGB.h"
#include "QoDevices/controls/util/DeviceValues.h"

namespace {

using ControllerFactory = Factory<QoUserInteraction, QoDevice&>;

ControllerFactory byDeviceType()
{
    ControllerFactory factory;
    // The text is matched against dvType from the configuration, so it must stay as it is even if
    // the class is renamed.
    factory.add<qodAnalogButtons>("qodAnalogButtons");
    factory.add<qodAnalogMusic>("qodAnalogMusic");
    factory.add<qodAnalogNumber>("qodAnalogNumber");
    factory.add<qodAnalogRGB>("qodAnalogRGB");
    factory.add<qodAnalogSlider>("qodAnalogSlider");
    factory.add<qodDigital>("qodDigital");
    factory.add<qodMediaCat>("qodMediaCat");
    factory.add<qodPopup>("qodPopup");
    factory.add<qodScene>("qodScene");
    factory.add<qodText>("qodText");
    return factory;
}

} // namespace

QoUserInteraction* Controllers::make(QoDevice& icon)
{
    static const ControllerFactory factory = byDeviceType();
    // A locked device of an unknown type still gets qodLocked, because the table is not reached.
    const QoDvConfig& config = icon.qoDvConfig();
    // A locked slider keeps its own controller, which shows its level.
    if (config.isLocked && config.dvType != "qodAnalogSlider")
        return icon.make<qodLocked>(icon);
    // Overrides the device type, so it has to come before the table.
    if (!config.isLocked && DeviceValues::isAnalogSwitch(config))
        return icon.make<qodDigital>(icon);
    return factory.make(&icon, config.dvType, icon);
}
