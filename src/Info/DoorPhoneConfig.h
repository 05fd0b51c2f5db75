#pragma once

#include <QString>

#include <optional>
#include <vector>

/// The door phone's SIP account and the apartment's identity.
struct QoSIPConf {
    QString SIPServer;
    QString SIPInt;
    QString SIPPwd;
    QString lot;
    QString building;
    QString apartment;
    QString name;
    QString desc;
};

/// A camera at a door.
struct QoDoorCamera {
    int id = 0;
    QString desc;
    QString url;
    QString urlSmall;
    QString openCode;
};

/// A door lock, opened by a command to the device `idDv`.
struct QoDoorDevice {
    int id = 0;
    double idDv = 0;
    QString desc;
};

/// What the server's interface settings say about the door phone.
struct DoorPhoneConfig {
    std::optional<QoSIPConf> sipConf;
    std::vector<QoDoorCamera> video;
    std::vector<QoDoorDevice> devices;
};
