#include "Link/documents/DateFields.h"

#include "Core/Numbers.h"

#include <QStringTokenizer>

#include <array>
#include <cmath>

namespace {

template <std::size_t Count>
std::optional<std::array<int, Count>> leadingFields(const QString& text)
{
    std::array<int, Count> fields{};
    std::size_t count = 0;
    for (const QStringView field : qTokenize(text, u';')) {
        const double value = Numbers::toNumber(field);
        if (!std::isfinite(value))
            break;
        fields[count] = Numbers::clampedInt(value);
        if (++count == Count)
            return fields;
    }
    return std::nullopt;
}

} // namespace

QString DateFields::dateText(CivilDateTime date)
{
    return QString::number(date.year()) + ';' + Numbers::twoDigits(date.month()) + ';' +
           Numbers::twoDigits(date.day());
}

QString DateFields::timeText(CivilDateTime date)
{
    return Numbers::twoDigits(date.hour()) + ';' + Numbers::twoDigits(date.minute());
}

std::optional<CivilDateTime> DateFields::withDate(CivilDateTime base, const QString& text)
{
    const auto fields = leadingFields<3>(text);
    if (!fields)
        return std::nullopt;
    const auto [year, month, day] = *fields;
    return base.withDate(year, month, day);
}

std::optional<CivilDateTime> DateFields::withTime(CivilDateTime base, const QString& text)
{
    const auto fields = leadingFields<2>(text);
    if (!fields)
        return std::nullopt;
    const auto [hour, minute] = *fields;
    return base.withTime(hour, minute, base.second());
}
