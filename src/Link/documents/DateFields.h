#pragma once

#include "Core/CivilDateTime.h"

#include <QString>

#include <optional>

/// Dates and times as they travel: "2024;03;05" and "09;07".
namespace DateFields {

QString dateText(CivilDateTime date);
QString timeText(CivilDateTime date);

/// `base` with the date, or the hour and minute, of `text`; nothing when a field is missing or is
/// not a number.
std::optional<CivilDateTime> withDate(CivilDateTime base, const QString& text);
std::optional<CivilDateTime> withTime(CivilDateTime base, const QString& text);

} // namespace DateFields
