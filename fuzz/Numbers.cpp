/*
 * Puts numbers read from text, and the input's first eight bytes taken as a raw double, through
 * the number helpers.
 */
#include "Core/Numbers.h"

#include "Fuzz.h"

#include <cstring>

namespace {

void check(double value)
{
    // Infinities are exempt from the round trip, but NaN is not, so same() has to accept NaN
    // against NaN.
    if (!std::isinf(value))
        Fuzz::require(Numbers::same(Numbers::toNumber(Numbers::toText(value)), value), "a number reads back");
    Numbers::toInt32(value);
    Numbers::exactInt(value);
    Numbers::roundToStep(21.4, value);
    Numbers::roundToStep(value, 0.1);
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(Fuzz::bytes(data, size));
    check(Numbers::toNumber(text));
    check(Numbers::leadingInteger(text));
    if (double raw = 0; size >= sizeof raw) {
        std::memcpy(&raw, data, sizeof raw);
        check(raw);
    }
    return 0;
}
