#pragma once

#include <cstddef>
#include <string_view>

namespace ma {

// The length in bytes of the strict UTF-8 sequence at `offset` (no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t offset);

// Strict UTF-8 throughout.
bool IsUtf8(std::string_view text);

}  // namespace ma
