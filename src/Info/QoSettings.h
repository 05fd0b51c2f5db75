#pragma once

#include "Core/Clock.h"
#include "Info/DoorPhoneConfig.h"
#include "Info/QoAddress.h"
#include "Info/QoKXStats.h"
#include "Info/QoMessage.h"
#include "Info/QoPreferito.h"
#include "Info/QoSceneConfig.h"
#include "Info/Zones.h"

#include <QStringList>

/// What the whole program shares: the system in use, the modes, the place on screen and
/// everything downloaded. The shell loads and saves the values that outlive a run.
struct QoSettings {
    static constexpr double noCareVal = ::noCareVal;
    /// The scale of an icon in its detail view, and of a scene on its wheel.
    static constexpr double esplosoScale = 3.8;
    static constexpr double qodSceneScale = 1.5;
    /// Header colours by section. The clock, section 8, has none.
    static constexpr std::array<quint32, 8> zoneColor{0xB0C1E8, 0xFF9900, 0xEA4C42, 0x3E84CA,
                                                      0x9BB33C, 0xB0C1E8, 0xAD89D3, 0xFDC035};

    static constexpr int errLevelAll = 1;
    static constexpr int errLevelNormal = 5;
    static constexpr int errLevelWarning = 10;
    static constexpr int errLevelError = 15;
    static constexpr int errLevelCritical = 20;
    static constexpr int debugLevel = 20;

    // The system in use.
    QString kxName = "Impianto";
    QString kxIp;
    double kxPort = 6060;
    double kxHttpPort = 90;
    /// Addresses left in the store by earlier releases.
    QString kxIpIn = "127.0.0.1";
    QString kxIpOut = "127.0.0.1";
    QString cliNum = "1";
    std::vector<QoAddress> systemsArray;
    int selectedSystem = 0;

    QString kxPin;
    QString kxSecurePin;
    /// Field 0 of the server's PIN list.
    QString kxMasterPin;

    // Modes.
    bool isDemo = false;
    bool workOffLine = false;
    /// Above 0 inside the wall panel's host container.
    double containerVersion = 0;
    bool isIOS = false;
    QString osVersion;
    bool isPreferiti = false;
    /// Addresses of favourites documents that failed in this run; their systems open without.
    QStringList missingFavourites;
    bool autoConnect = false;
    /// An automatic connection has started or failed, so no other is tried.
    bool autoConnectFail = false;
    bool isFirstTime = false;
    bool cursorVisible = false;
    bool spotifyAlreadyLogged = false;
    /// The protected section's number minus 1; "" and "0" protect nothing.
    QString secBut;
    /// Build switches, set once at start.
    bool isSimulator = false;
    bool glenvar = false;

    // The section (0 is home), map and tab shown.
    double currentFuncZoneNum = Numbers::NaN;
    double currentGeoZone = Numbers::NaN;
    double currentSubFuncZoneNum = Numbers::NaN;
    double defaultFuncZone = 0;
    double defaultFuncSubZone = 0;
    double defaultGeoZone = 0;

    // The server.
    CivilDateTime curDate = Clock::now();
    double idDate = noCareVal;
    double idTime = noCareVal;
    QString serial;
    QString physicID;
    QoKXStats kxStats;
    /// Nothing is offered until the server says otherwise.
    QoIoTServices iotServices;
    DoorPhoneConfig doorPhone;
    QString lastRequest;

    // Downloaded collections, empty until their documents arrive.
    GeoZoneTable geoZones;
    FuncZoneTable funcZones;
    DeviceTable dvConfigList;
    SceneTable sceneConfigList;
    /// Newest first.
    std::vector<QoMessage> messageList;
    PreferitiList preferitiList;
    int preferitiLevel = 3;
    /// By device id, the first icon of each camera or pop-up device.
    CameraTable camList;
    /// Map pictures already queued for download.
    QStringList backgroundList;

    /// The scale of the icons on the maps. It can be 0.
    double icosize = 1;
    QString chosenLanguage = "ITA";
    QString version = "2.0.34";

    /// Shows the whole on-screen log. The shell installs it.
    std::function<void(const QString& log)> spia;

    /// This client's position in the server's PIN list; "NaN" for a client number that is none.
    QString cliKey() const;
    /// The serial of the server's status, or else the one read from its states.
    QString shownSerial() const { return kxStats.serial.isEmpty() ? serial : kxStats.serial; }
    bool isOnPanel() const { return containerVersion > 0; }
    /// Adds a line to the on-screen log, but only for levels above `debugLevel`.
    void LogIt(const QString& message, int level = errLevelWarning);
    /// Clears what belongs to one connection.
    void resetSettings();
    /// To be called as a connection starts. If address, port, client number or demo mode differ from
    /// the last call, drops what was learnt from that server and survives `resetSettings`.
    void forgetOtherServer();

private:
    QStringList m_logLines;
    QStringList m_lastServer;
};

QoSettings& qoSettings();
