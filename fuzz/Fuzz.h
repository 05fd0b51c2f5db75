#pragma once

#include <QByteArray>

#include <cstdint>

/// The entry point that each fuzzer defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Fuzz {

inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

/// Ends the run, so that the input is kept, when a rule is broken.
inline void require(bool holds, const char* rule)
{
    if (!holds)
        qFatal("Broken rule: %s", rule);
}

} // namespace Fuzz
