#pragma once

#include <QString>

/// What an installer may set in `settings.ini`, under these names. See docs/settings.md.
struct Deployment {
    /// The user PIN of a new saved-system record.
    QString defaultUserPin = "7162";
    QString offLinePin = "8305";
    QString simulatorPin = "1234";

    /// The panel's own server, also offered for a new system.
    QString defaultServerAddress = "192.168.1.100";
    QString loggerUser = "1";

    /// A host, or host:port.
    QString doorCameraHost = "192.168.1.101";
    QString doorToneCode;
    QString ptzUser = "admin";
    QString ptzPwd;

    QString authUrl = "https://accounts.spotify.com/authorize";
    QString endPointToken = "https://accounts.spotify.com/api/token";
    QString webApiBase = "https://api.spotify.com";
    QString client_id;
    QString clientSecret;
    QString redirect_uri;

    /// "auto" (on a panel), "on" or "off": whether to type with Qt's on-screen keyboard.
    QString onScreenKeyboard = "auto";

    /// The defaults, overlaid with the file's valid lines.
    static Deployment read(const QString& path);
};

/// This installation's settings, read on first use.
Deployment& deployment();
