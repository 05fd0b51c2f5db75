#pragma once

#include "Link/TreeBuilder.h"

#include <string_view>

/// Reads the plain XML that servers write, several times faster than Qt's reader, which reads the rest:
/// whatever this one is not sure of, it leaves to that one, malformed documents included.
namespace PlainReader {

enum class Result { Read, PassesALimit, Unsure };

Result read(std::string_view text, TreeBuilder& tree);

} // namespace PlainReader
