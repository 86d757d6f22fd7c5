#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ma {

// Characters of an outside text that a message shows at most.
inline constexpr std::size_t kExcerptCharacters = 60;

// An outside text (a key, a name, a value read from a file or a command line) as a message
// shows it: in double quotes, with quotes, backslashes and control characters escaped and bytes
// that are not UTF-8 shown as \xNN, so a line stays one readable line; a text longer than
// `maxCharacters` is cut, marked with "..." and followed by its full length in bytes.
std::string Excerpt(std::string_view text, std::size_t maxCharacters = kExcerptCharacters);

}  // namespace ma
