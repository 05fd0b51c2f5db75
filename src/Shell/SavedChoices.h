#pragma once

#include <QString>

class StoreRecord;
struct QoAddress;
struct StoredPrefTheme;

/// Between the local store and the registry. Every save is flushed at once.
namespace SavedChoices {

/// Fills the registry, then applies what the build or the surroundings prescribe. `pageAddress` is
/// that of the web page that holds the client, if one does.
void getLocalParam(const QString& pageAddress);
/// The default system's PINs. They wait until they are needed, since unsealing may ask the keyring.
void readPins();
StoredPrefTheme prefTheme();

/// False when the store could not be written.
bool saveSystemDefault(const QoAddress& system, bool autoConnect);
void saveUsersParam(const QString& cliNum, const QString& pin, const QList<StoreRecord>& users);
void clearSystemArray();
void disableAutoConnect();
void saveLanguageParam(const QString& code);
void savePrefParams(const StoredPrefTheme& theme);
void saveSpotifyLogin(bool linked);

} // namespace SavedChoices
