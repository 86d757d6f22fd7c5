#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ma {

// One argument of a composite format: an integer, a float, a double, a flag or a text. Texts are
// viewed, not copied, so an argument lives only as long as the call it is passed to.
class FormatArg {
public:
    enum class Kind { Integer, Float, Double, Bool, Text };

    // Character types are left out on purpose: a char is neither clearly a number nor a text.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
             !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
             !std::same_as<T, char32_t>) constexpr FormatArg(T value)
        : kind_(Kind::Integer) {
        if constexpr (std::signed_integral<T>) {
            negative_ = value < 0;
            // Negating in unsigned arithmetic keeps the most negative value exact.
            magnitude_ = negative_ ? 0 - static_cast<std::uint64_t>(value)
                                   : static_cast<std::uint64_t>(value);
        } else {
            magnitude_ = value;
        }
    }
    constexpr FormatArg(float value) : kind_(Kind::Float), real_(value) {}
    constexpr FormatArg(double value) : kind_(Kind::Double), real_(value) {}
    constexpr FormatArg(bool value) : kind_(Kind::Bool), flag_(value) {}
    constexpr FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    constexpr FormatArg(const char* value)
        : kind_(Kind::Text), text_(value ? std::string_view(value) : std::string_view()) {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
    // Any other pointer would silently become a bool.
    FormatArg(const volatile void*) = delete;

    Kind kind() const { return kind_; }
    bool IsNumber() const {
        return kind_ == Kind::Integer || kind_ == Kind::Float || kind_ == Kind::Double;
    }
    bool negative() const { return negative_; }
    std::uint64_t magnitude() const { return magnitude_; }
    double real() const { return real_; }
    bool flag() const { return flag_; }
    std::string_view text() const { return text_; }

private:
    Kind kind_;
    bool negative_ = false;
    std::uint64_t magnitude_ = 0;
    double real_ = 0.0;  // a float argument is held exactly and formatted as a float
    bool flag_ = false;
    std::string_view text_;
};

// Composite formats as the game writes them: "{0}", "Level Start: {0},{1}", "{0:0.0}%", with
// "{{" and "}}" for literal braces. A placeholder is an argument index, optionally followed by
// ':' and a number format (see FormatNumber); texts and flags ignore the number format.
//
// Faulty input never throws: a placeholder with a bad index or an unknown format, a '{' without
// its '}', or a lone '}' is copied to the result as it stands, and *ok (when given) is set to
// false. Otherwise *ok is set to true.
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args,
                   bool* ok = nullptr);

// The default text form of a value:
// - integers in decimal;
// - floats and doubles in their shortest form that reads back to the same value ("2.5", "1",
//   "0.1", "0.30000000000000004"), switching to exponent form ("1E+10", "1.5E-05") when the
//   decimal exponent is below -4 or when the integer part would need more digits than the
//   shortest form has and more than 9 (float) or 15 (double); so 1e8f prints "100000000" but
//   1e9f "1E+09", 1e14 "100000000000000" but 1e15 "1E+15";
// - negative zero as "0"; "NaN", "Infinity", "-Infinity";
// - flags as "True" / "False"; texts as they are.
std::string ToText(FormatArg value);

// Number formats:
// - "0", "00", "0.0", "0.00", ".0", ...: the zeros before the '.' give the minimum number of
//   integer digits (zero padded), the zeros after it the exact number of decimals; no separators.
// - "N" followed by 0 to 99 decimals ("N0": "1,234,567"; a bare "N" means two decimals), with
//   "," between thousands.
// Both round halves away from zero (2.5 -> "3", -2.5 -> "-3", 0.25 -> "0.3"), and they round the
// decimal digits of the value's shortest form, not its binary expansion: 0.15f with "0.0" gives
// "0.2" as a reader expects, although the float is slightly below 0.15. A value that rounds to
// zero prints without a minus sign ("0", not "-0"). Integers are formatted exactly.
// An empty spec gives the default text form. An unknown spec also gives the default text form
// and sets *ok (when given) to false.
std::string FormatNumber(FormatArg value, std::string_view spec, bool* ok = nullptr);

}  // namespace ma
