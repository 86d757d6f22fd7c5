#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ma {

// The deepest nesting of objects and arrays a document from outside may have. Ours need a few
// levels; the bound keeps every later walk over a document (a copy, a comparison, a dump) from
// running out of stack on a hostile one.
inline constexpr int kMaxJsonDepth = 64;

// Parses one JSON document from outside (a data file, the preferences file) into `document`.
// Returns nothing, or what is wrong: where the parser stopped and why, with any text it quotes
// cut short, or that the values are nested deeper than kMaxJsonDepth.
std::optional<std::string> ParseJson(std::string_view text, nlohmann::json& document);

// A value as a message shows it: a number, true, false or null as written, a text as an
// Excerpt, an object or an array only by its kind. Never walks into a container.
std::string DescribeJson(const nlohmann::json& value);

}  // namespace ma
