/*
 * Carries the saved choices between the local store and the registry. At start getLocalParam reads
 * the store into the registry and then lets at most one set-up, for the simulator, a panel, a web
 * page or old addresses, change the result; the PINs are read apart by readPins. The saving
 * functions write their keys and flush, but several leave the registry as it is, so their effect
 * shows at the next reading. The list of systems is written from the registry's systemsArray,
 * which must therefore be up to date before saveSystemDefault is called.
 */
#include "Shell/SavedChoices.h"

#include "Context/QoApp.h"
#include "Info/QoSettings.h"
#include "Platform/Host/Host.h"
#include "Platform/Store/Deployment.h"
#include "Platform/Store/LocalStore.h"

#include <QUrl>

#include <algorithm>

namespace {

constexpr auto loopback = "127.0.0.1";
constexpr auto builtInName = "Impianto";
constexpr double simulatorDataPort = 3030;
constexpr double panelWebPort = 6059;

// The record starts from the fields that toSystem did not recognise, so that reading and saving a
// system again keeps them. A key added here must also be read in toSystem: the keys written here
// count as known there, so its stored value would be lost at the next save.
StoreRecord toRecord(const QoAddress& system)
{
    StoreRecord record(system.unknownFields);
    record.setFlag("selected", system.selected);
    record.setText("descrizione", system.descrizione);
    record.setText("ipIn", system.ipIn);
    record.setText("ipOut", system.ipOut);
    record.setNumber("port1", system.port1);
    record.setNumber("port2", system.port2);
    record.setText("userID", system.userID);
    record.setSecret("userPwd", system.userPwd);
    record.setSecret("userSecurePwd", system.userSecurePwd);
    record.setNumber("icon", system.icon);
    record.setFlag("autoConnect", system.autoConnect);
    record.setFlag("isPreferiti", system.isPreferiti);
    return record;
}

// A missing field takes the default of a blank system. The default PIN is for a record that has no
// PIN field at all; a field that is there is read as it stands. The unknown fields are those that
// a blank system's record does not have.
QoAddress toSystem(const StoreRecord& record)
{
    const QoAddress blank;
    return {.selected = record.flag("selected"),
            .descrizione = record.text("descrizione").value_or(QString()),
            .ipIn = record.text("ipIn").value_or(QString()),
            .ipOut = record.text("ipOut").value_or(blank.ipOut),
            .port1 = record.number("port1").value_or(blank.port1),
            .port2 = record.number("port2").value_or(blank.port2),
            .userID = record.text("userID").value_or(blank.userID),
            // A record made without a PIN has the installation's default one.
            .userPwd =
                record.contains("userPwd") ? record.secret("userPwd") : Secret(deployment().defaultUserPin),
            .userSecurePwd = record.secret("userSecurePwd"),
            .icon = Numbers::toInt32(record.number("icon").value_or(blank.icon)),
            .autoConnect = record.flag("autoConnect"),
            .isPreferiti = record.flag("isPreferiti"),
            .unknownFields = record.valuesNotIn(toRecord(blank))};
}

/// The code becomes a file name, and only these three files ship.
bool isLanguageCode(const QString& code)
{
    return code == u"ITA" || code == u"ENG" || code == u"RUS";
}

/// Earlier releases called the common client "x".
QString clientNumber(const QString& stored)
{
    // Case does not matter, so "X" becomes "0" as well; any other text passes unchanged.
    return stored.toLower() == u"x" ? "0" : stored;
}

// A missing text or port leaves the registry's value as it was, so the defaults set there hold on
// a first start.
void readStore()
{
    const LocalStore& store = localStore();
    QoSettings& settings = qoSettings();
    const auto readText = [&](const char* key, QString& field) { field = store.text(key).value_or(field); };

    const QString code = store.text("chosenLanguage").value_or(QString());
    // Anything but the three codes, a missing one included, gives ITA, whatever the registry held.
    settings.chosenLanguage = isLanguageCode(code) ? code : "ITA";
    settings.cliNum = clientNumber(store.text("cliNum").value_or(settings.cliNum));
    readText("kxName", settings.kxName);
    readText("kxIp", settings.kxIp);
    readText("kxIpIn", settings.kxIpIn);
    readText("kxIpOut", settings.kxIpOut);
    settings.kxPort = store.number("kxPort").value_or(settings.kxPort);
    settings.kxHttpPort = store.number("kxHttpPort").value_or(settings.kxHttpPort);
    settings.isPreferiti = store.flag("isPreferiti");
    settings.autoConnect = store.flag("autoConnect");
    settings.spotifyAlreadyLogged = store.flag("isSpotify");

    // migrateOldAddresses reads the store a second time, and without this each system would then
    // be listed twice.
    settings.systemsArray.clear();
    for (const StoreRecord& record : store.records("systemsArray"))
        settings.systemsArray.push_back(toSystem(record));
}

/// Makes `system`, placed at `address`, the only saved one and the one in use.
void useBuiltIn(const QString& address, QoAddress system)
{
    // The caller gives only the ports and PINs that differ from a blank system's; name, user and
    // addresses are overwritten here. The panel, for example, sets port2 to 6059 and keeps the
    // default port1. Only the registry changes, so the stored list stays until something saves it.
    QoSettings& settings = qoSettings();
    system.descrizione = builtInName;
    system.userID = settings.cliNum;
    system.ipIn = system.ipOut = settings.kxIp = settings.kxIpIn = settings.kxIpOut = address;
    settings.kxPort = system.port1;
    settings.kxHttpPort = system.port2;
    settings.autoConnectFail = false;
    settings.systemsArray = {system};
}

void setUpSimulator()
{
    // One PIN serves as both the user's and the secure one. Whatever systems the store held are
    // replaced for this run.
    const QString pin = deployment().simulatorPin;
    useBuiltIn(loopback, {.port1 = simulatorDataPort, .userPwd = pin, .userSecurePwd = pin});
    qoSettings().autoConnect = false;
}

void setUpPanel()
{
    QoSettings& settings = qoSettings();
    // A panel connects by itself whatever the store says, but systems that were saved on it are
    // kept, and the built-in one is used only when there are none.
    settings.autoConnect = true;
    if (!settings.systemsArray.empty())
        return;
    useBuiltIn(deployment().defaultServerAddress, {.port2 = panelWebPort,
                                                   .userPwd = localStore().secret("kxPin"),
                                                   .userSecurePwd = localStore().secret("kxSecurePin")});
    settings.isPreferiti = false;
}

void setUpWebPage(const QString& pageAddress)
{
    // Without a scheme QUrl would take the text for a path and find no host. With two slashes in
    // front, "house/app" becomes "//house/app", whose host is "house".
    const QString pageHost = QUrl(pageAddress.contains("://") ? pageAddress : "//" + pageAddress).host();
    // An address without a host, such as an empty one, leaves everything as the store gave it.
    if (pageHost.isEmpty())
        return;
    useBuiltIn(pageHost, {});
    qoSettings().kxName = builtInName;
}

/// Earlier releases stored one system, with two addresses.
void migrateOldAddresses()
{
    QoSettings& settings = qoSettings();
    // An empty address and the loopback one count as not set. Otherwise the address moves into a
    // new system and the registry's field gets the loopback address in its place.
    const auto migrate = [&](const char* key, QString& address, const char* name) {
        if (address.isEmpty() || address == loopback)
            return;
        settings.systemsArray.push_back({.selected = false,
                                         .descrizione = name,
                                         .ipIn = std::exchange(address, loopback),
                                         .userID = settings.cliNum,
                                         .userPwd = localStore().secret("kxPin")});
        // The old key is emptied, so that a later start with no saved systems does not bring the
        // address back.
        localStore().setText(key, {});
    };
    migrate("kxIpIn", settings.kxIpIn, "Impianto 1");
    migrate("kxIpOut", settings.kxIpOut, "Impianto 2");
    if (settings.systemsArray.empty())
        return;
    // With both addresses stored, the one from kxIpOut was added last and becomes the default. The
    // same call writes the whole list.
    SavedChoices::saveSystemDefault(settings.systemsArray.back(), false);
    // Saving puts only the PINs into the registry; reading again brings in the default system's
    // address, name and ports.
    readStore();
}

} // namespace

void SavedChoices::getLocalParam(const QString& pageAddress)
{
    // The store is read first, because the set-ups test the list it fills and overrule its flags.
    readStore();
    QoSettings& settings = qoSettings();
    if (settings.isSimulator)
        setUpSimulator();
    else if (settings.isOnPanel())
        setUpPanel();
    else if (host().isAvailable())
        setUpWebPage(pageAddress);
    else if (settings.systemsArray.empty() && !settings.glenvar)
        migrateOldAddresses();

    // This comes after the set-ups, so it also overrules the autoConnect that the simulator has
    // just turned off.
    if (settings.glenvar) {
        settings.autoConnect = true;
        settings.isPreferiti = true;
        settings.autoConnectFail = false;
    }
}

void SavedChoices::readPins()
{
    const auto read = [](const char* key, QString& field) {
        // A missing or empty PIN does not wipe the one the registry already has.
        if (const QString pin = localStore().secret(key).text(); !pin.isEmpty())
            field = pin;
    };
    read("kxPin", qoSettings().kxPin);
    read("kxSecurePin", qoSettings().kxSecurePin);
}

StoredPrefTheme SavedChoices::prefTheme()
{
    const auto color = [](const char* key) {
        // A negative number is a colour too: the cast turns -13408615 into 0xFF336699. A missing
        // colour reads as 0.
        return static_cast<QRgb>(Numbers::toInt32(localStore().number(key).value_or(0)));
    };
    return {color("prefMainColor"), color("prefDarkColor"), color("prefLightColor"),
            localStore().text("prefKnobType").value_or(QString())};
}

// Makes `system` the default one that the next start reads. Its address in kxIp is the inner one,
// ipIn.
bool SavedChoices::saveSystemDefault(const QoAddress& system, bool autoConnect)
{
    LocalStore& store = localStore();
    store.setText("kxIp", system.ipIn);
    store.setText("cliNum", system.userID);
    store.setSecret("kxPin", system.userPwd);
    store.setSecret("kxSecurePin", system.userSecurePwd);
    store.setText("kxName", system.descrizione);
    store.setNumber("kxPort", system.port1);
    store.setNumber("kxHttpPort", system.port2);
    store.setFlag("isPreferiti", system.isPreferiti);
    store.setFlag("autoConnect", autoConnect);

    QoSettings& settings = qoSettings();
    QList<StoreRecord> records;
    // The list comes from the registry and not from `system`, so a change made only to the
    // argument reaches the default keys but not the list.
    for (const QoAddress& saved : settings.systemsArray)
        records.append(toRecord(saved));
    store.setRecords("systemsArray", records);

    // The registry's PINs change even when the flush then fails; its address, name and ports are
    // left to the caller.
    settings.kxPin = system.userPwd.text();
    settings.kxSecurePin = system.userSecurePwd.text();
    return store.flush();
}

void SavedChoices::saveUsersParam(const QString& cliNum, const QString& pin, const QList<StoreRecord>& users)
{
    LocalStore& store = localStore();
    // The old name "x" is turned into "0" on the way in as well as on reading. The registry keeps
    // its client number.
    store.setText("cliNum", clientNumber(cliNum));
    store.setSecret("kxPin", pin);
    store.setRecords("usersArray", users);
    store.flush();
}

void SavedChoices::clearSystemArray()
{
    // Only the list and the PINs go; the default system's address, name and ports stay in the
    // store.
    for (const char* key : {"systemsArray", "kxPin", "kxSecurePin"})
        localStore().remove(key);
    QoSettings& settings = qoSettings();
    settings.systemsArray.clear();
    settings.kxPin.clear();
    settings.kxSecurePin.clear();
    localStore().flush();
}

void SavedChoices::disableAutoConnect()
{
    // Only the store changes, so the registry's flag holds for the rest of the run. On a panel the
    // next start turns it on again.
    localStore().setFlag("autoConnect", false);
    localStore().flush();
}

void SavedChoices::saveLanguageParam(const QString& code)
{
    // The code is checked on reading: one that is not among the three gives ITA at the next start.
    localStore().setText("chosenLanguage", code);
    localStore().flush();
}

void SavedChoices::savePrefParams(const StoredPrefTheme& theme)
{
    LocalStore& store = localStore();
    store.setNumber("prefMainColor", theme.mainColor);
    store.setNumber("prefDarkColor", theme.darkColor);
    store.setNumber("prefLightColor", theme.lightColor);
    store.setText("prefKnobType", theme.knobType);
    store.flush();
}

void SavedChoices::saveSpotifyLogin(bool linked)
{
    qoSettings().spotifyAlreadyLogged = linked;
    localStore().setFlag("isSpotify", linked);
    localStore().flush();
}
