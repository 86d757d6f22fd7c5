#include "platform/JsonInput.h"

#include <nlohmann/json.hpp>

#include "platform/Excerpt.h"

namespace ma {

namespace {

using nlohmann::json;

struct NestedTooDeep {};

// The library's document builder with a bound on nesting, checked as each object or array
// opens. Its parser with a callback would do the same, but looks through the whole enclosing
// array each time a value in it ends: quadratic in a layout of thousands of props.
class BoundedDomParser {
public:
    explicit BoundedDomParser(json& document) : dom_(document, true) {}
    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return dom_.number_float(value, text);
    }
    bool string(json::string_t& value) { return dom_.string(value); }
    bool binary(json::binary_t& value) { return dom_.binary(value); }
    bool start_object(std::size_t elements) {
        Open();
        return dom_.start_object(elements);
    }
    bool key(json::string_t& value) { return dom_.key(value); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t elements) {
        Open();
        return dom_.start_array(elements);
    }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    template <typename Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& fault) {
        return dom_.parse_error(position, token, fault);
    }

private:
    void Open() {
        if (depth_ >= kMaxJsonDepth) throw NestedTooDeep{};
        ++depth_;
    }
    nlohmann::detail::json_sax_dom_parser<json> dom_;
    int depth_ = 0;
};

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
    try {
        json parsed;
        BoundedDomParser builder(parsed);
        json::sax_parse(text.begin(), text.end(), &builder);
        document = std::move(parsed);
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
