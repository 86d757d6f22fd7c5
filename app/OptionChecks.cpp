/*
 * Reads numeric options under a rule and words the refusal when a value breaks it. ReadNumber does
 * the parsing and the bounds check; the AddNumberOption overloads share one template that calls it
 * twice, once to validate the text and once to store the value. Both calls use the same rule, so
 * what passes the check can be read again.
 */
#include "app/OptionChecks.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/Excerpt.h"

namespace ma::cli {

namespace {

// With no precision given, to_chars writes the shortest digits that read back as the same value,
// so 3600.0 becomes "3600". The result has to fit the 32 characters of the buffer.
std::string NumberText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

// For the rule of --matches this gives "needs a number of matches, a whole number from 1 to
// 100000".
std::string Accepted(const NumberRule& rule) {
    return "needs " + rule.what + (rule.whole ? ", a whole number" : "") + " from " +
           NumberText(rule.minimum) + " to " + NumberText(rule.maximum);
}

template <typename Number>
CLI::Option* AddChecked(CLI::App& app, const std::string& name, const NumberRule& rule,
                        Number& value, const std::string& description) {
    // A validator reports success with an empty string; other text is the error message. The rule
    // is captured by copy because the caller's is often a temporary.
    const CLI::Validator check(
        [rule](std::string& text) {
            std::string problem;
            return ReadNumber(rule, text, problem) ? std::string() : problem;
        },
        "", "");
    // CLI11 runs the check before this callback, which is why the result is dereferenced untested.
    // The value is held by reference and must live until the parse is over.
    return app
        .add_option_function<std::string>(
            name,
            [rule, &value](const std::string& text) {
                std::string unused;
                value = static_cast<Number>(*ReadNumber(rule, text, unused));
            },
            description)
        ->check(check)
        ->type_name(rule.whole ? "INT" : "NUMBER");
}

}  // namespace

std::optional<double> ReadNumber(const NumberRule& rule, std::string_view text,
                                 std::string& problem) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    double number = 0.0;
    bool read = false;
    if (rule.whole) {
        long long whole = 0;
        // from_chars stops at the first character it cannot use, so the comparison with the end
        // refuses "12x" and "1.5" here.
        const auto [ptr, error] = std::from_chars(begin, end, whole);
        // Beyond the 64-bit range is beyond any bound too.
        read = ptr == end && error == std::errc();
        number = static_cast<double>(whole);
    } else {
        const auto [ptr, error] = std::from_chars(begin, end, number);
        // Too large or too small for a double: strtod tells which (infinity or about 0).
        if (ptr == end && error == std::errc::result_out_of_range)
            number = std::strtod(std::string(text).c_str(), nullptr);
        // An out-of-range error alone does not refuse the text: "1e-400" goes on as about 0 to the
        // bounds check, while "1e999" became infinity and fails the finite test.
        read = ptr == end && (error == std::errc() || error == std::errc::result_out_of_range) &&
               std::isfinite(number);
    }
    if (read && !text.empty() && number >= rule.minimum && number <= rule.maximum) return number;
    problem = Accepted(rule) + " (not " + Excerpt(text) + ")";
    return std::nullopt;
}

CLI::Option* AddNumberOption(CLI::App& app, const std::string& name, const NumberRule& rule,
                             double& value, const std::string& description) {
    return AddChecked(app, name, rule, value, description);
}

CLI::Option* AddNumberOption(CLI::App& app, const std::string& name, const NumberRule& rule,
                             int& value, const std::string& description) {
    return AddChecked(app, name, rule, value, description);
}

CLI::Option* AddNumberOption(CLI::App& app, const std::string& name, const NumberRule& rule,
                             std::optional<std::uint64_t>& value, const std::string& description) {
    return AddChecked(app, name, rule, value, description);
}

}  // namespace ma::cli
