#pragma once

#include "Core/Secret.h"

#include <QJsonObject>
#include <QString>

/// A saved system. The field names are the keys of the stored format.
struct QoAddress {
    bool selected = true;
    QString descrizione = "Nome Impianto";
    QString ipIn = "127.0.0.1";
    /// Stored, never connected to.
    QString ipOut = "127.0.0.1";
    /// The data port and the web port.
    double port1 = 6060;
    double port2 = 90;
    /// The client number: "0" to "16", "Web" or "Mobile".
    QString userID = "1";
    /// The default PIN is a deployment setting: whoever makes a new system fills it in.
    Secret userPwd;
    Secret userSecurePwd;
    int icon = 1;
    bool autoConnect = false;
    bool isPreferiti = false;
    /// What an installer or another release put in the stored record; it is written back as it came.
    QJsonObject unknownFields;

    friend bool operator==(const QoAddress&, const QoAddress&) = default;
};
