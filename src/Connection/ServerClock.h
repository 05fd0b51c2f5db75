#pragma once

#include "Core/CivilDateTime.h"

#include <QString>

/// Applies the server's date and time states to the client's copy of its clock. A field that is
/// missing or out of range comes from this machine's clock; the year has rules of its own.
namespace ServerClock {

/// `text` is "year;month;day".
CivilDateTime withDate(CivilDateTime clock, const QString& text);
/// `text` is "hour;minute". The seconds become 0.
CivilDateTime withTime(CivilDateTime clock, const QString& text);

} // namespace ServerClock
