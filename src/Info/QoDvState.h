#pragma once

#include <QString>

/// In a numeric field of a command: this field does not matter.
inline constexpr double noCareVal = -32768;

/// One state of a device, as the server reports it or as a command to it.
struct QoDvState {
    /// The known values of `stateType`; the server may send any number.
    static constexpr int stateTypeUnknown = -2;
    static constexpr int stateTypeError = -1;
    static constexpr int stateTypeDigital = 0;
    static constexpr int stateTypeAnalog = 1;
    static constexpr int stateTypeTrans = 2;
    static constexpr int stateTypeText = 10;
    static constexpr int stateTypeWarning = 11;
    static constexpr int stateTypeMsgError = 12;
    static constexpr int stateTypeAlarm = 13;
    static constexpr int stateTypeColor = 20;
    static constexpr int stateTypeTextPreset = 50;
    static constexpr int stateTypeDate = 110;
    static constexpr int stateTypeTime = 111;
    static constexpr int stateTypeMusic = 150;
    static constexpr int stateTypeVideo = 151;
    static constexpr int stateTypePic = 152;
    static constexpr int readNewSerialType = 249;
    static constexpr int oldSerialType = 252;

    double stateType = stateTypeUnknown;
    double idDv = 0;
    /// NaN when the value exists only as text.
    double stateValue = 0;
    QString stateValueStr;
    double timeFleeting = noCareVal;
    double speed = noCareVal;
    double endValue = noCareVal;
    /// The unit; for cameras, web pages and media an address or a file name.
    QString uom;
    /// The type of the message attached to the device, 0 for none.
    int messageState = 0;
    QString messageString;

    /// True for the types whose value travels as `stateValueStr`.
    bool travelsAsText() const { return stateType > 9; }
    /// False for a value that exists only as text, whether received or taken from a preset.
    bool hasNumber() const;

    /// Copies everything but the attached message.
    QoDvState& copyTo(QoDvState& target) const;
    [[nodiscard]] QoDvState copyTo() const;
    /// Writes the fields to the debug output, except `uom`, which may hold a login.
    void toString() const;
};
