#pragma once

#include <QString>

/// A text message pushed by the server.
struct QoMessage {
    static constexpr int msgTypeNormal = 0;
    static constexpr int msgTypeWarning = 1;
    static constexpr int msgTypeAllarm = 2;

    double msgId = 0;
    QString msgText;
    QString msgTitle = "MESSAGGIO";
    double msgType = msgTypeNormal;
    /// The server sends hour;minute and year;month;day.
    QString msgTime = "00:00.00";
    QString msgDate = "gg/mm/aaaa";
};
