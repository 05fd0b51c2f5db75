/*
 * Copies one saved record into the settings' fields for the system in use, so later edits of the
 * list do not reach them until this runs again.
 */
#include "UI/panels/SavedSystems.h"

#include "Info/QoSettings.h"

namespace SavedSystems {

bool contains(int index)
{
    return index >= 0 && index < std::ssize(qoSettings().systemsArray);
}

void use(int index)
{
    QoSettings& settings = qoSettings();
    // The index must already be valid, as it is not checked here.
    const QoAddress& system = settings.systemsArray[index];
    settings.kxName = system.descrizione;
    settings.kxPin = system.userPwd.text();
    settings.kxIp = system.ipIn;
    settings.cliNum = system.userID;
    settings.kxPort = system.port1;
    settings.kxHttpPort = system.port2;
    settings.kxSecurePin = system.userSecurePwd.text();
    settings.isPreferiti = system.isPreferiti;
    settings.selectedSystem = index;
}

} // namespace SavedSystems
