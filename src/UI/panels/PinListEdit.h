#pragma once

#include <QString>

#include <array>
#include <variant>

/// The rules by which typed changes turn the server's PIN list into the one sent back.
namespace PinListEdit {

/// The master, users 1 to 16, Web and Mobile.
inline constexpr int rowCount = 19;

struct Row {
    QString oldPin;
    QString newPin;
};
using Rows = std::array<Row, rowCount>;

struct Accepted {
    QString pinList;
    int changedRows = 0;
};

/// Of the first row that fails.
struct Refused {
    enum Reason { WrongOldPin, InvalidNewPin };
    Reason reason;
    int row;
};

std::variant<Accepted, Refused> apply(const QString& received, const Rows& rows);

} // namespace PinListEdit
