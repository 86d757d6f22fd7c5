#include "platform/JsonInput.h"

#include <nlohmann/json.hpp>

#include "platform/Excerpt.h"

namespace ma {

namespace {

using nlohmann::json;

struct NestedTooDeep {};

// The parser's messages end with the token it stopped at, in single quotes ("...; last read:
// 'tok'", "number overflow parsing 'tok'"), which can be a whole string of the document.
std::string CutQuotedToken(std::string message) {
    for (const std::string_view marker : {"last read: '", "parsing '"}) {
        const std::size_t start = message.find(marker);
        if (start == std::string::npos) continue;
        const std::size_t tokenStart = start + marker.size();
        std::size_t tokenEnd = message.rfind("'; expected ");
        if (tokenEnd == std::string::npos || tokenEnd < tokenStart) {
            if (message.back() != '\'') continue;
            tokenEnd = message.size() - 1;
        }
        const std::string token = message.substr(tokenStart, tokenEnd - tokenStart);
        return message.substr(0, start) + std::string(marker.substr(0, marker.size() - 2)) + " " +
               Excerpt(token) + message.substr(tokenEnd + 1);
    }
    return message;
}

}  // namespace

std::optional<std::string> ParseJson(std::string_view text, nlohmann::json& document) {
    const json::parser_callback_t bound = [](int depth, json::parse_event_t event, json&) {
        const bool opens =
            event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) throw NestedTooDeep{};
        return true;
    };
    try {
        document = json::parse(text.begin(), text.end(), bound);
        return std::nullopt;
    } catch (const NestedTooDeep&) {
        return "values are nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } catch (const json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest says where.
        std::string problem = e.what();
        if (const auto tagEnd = problem.find("] "); tagEnd != std::string::npos)
            problem.erase(0, tagEnd + 2);
        return CutQuotedToken(std::move(problem));
    }
}

std::string DescribeJson(const nlohmann::json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    if (value.is_string()) return Excerpt(value.get_ref<const std::string&>());
    return value.dump();
}

}  // namespace ma
