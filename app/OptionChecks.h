#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace ma::cli {

// What a numeric option accepts: a thing a person knows ("a build index", "a number of
// seconds"), whole numbers only or any, and the bounds, both included. Text that is not a
// number, is not finite (nan, inf), is not whole where it must be, or lies outside the bounds is
// refused with a message that says what the option takes, in these words.
struct NumberRule {
    std::string what;
    bool whole = false;
    double minimum = 0.0;
    double maximum = 0.0;
};

// The value of `text` under `rule`, or nothing with `problem` set to "needs <what> ... (not
// <text>)". Decimal only: "010" is ten, "0x10" is refused.
std::optional<double> ReadNumber(const NumberRule& rule, std::string_view text,
                                 std::string& problem);

// Adds a numeric option whose text is checked by `rule` (a refused value stops the parse with
// "<option>: <problem>") and stored into `value`.
CLI::Option* AddNumberOption(CLI::App& app, const std::string& name, const NumberRule& rule,
                             double& value, const std::string& description);
CLI::Option* AddNumberOption(CLI::App& app, const std::string& name, const NumberRule& rule,
                             int& value, const std::string& description);
CLI::Option* AddNumberOption(CLI::App& app, const std::string& name, const NumberRule& rule,
                             std::optional<std::uint64_t>& value, const std::string& description);

}  // namespace ma::cli
