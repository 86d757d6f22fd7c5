/*
 * Turns numbers, flags and text into strings and fills patterns whose placeholders hold an
 * argument index and an optional format after a colon. Format finds the placeholders and passes
 * each through FormatNumber, which picks plain text or a fixed layout. Numbers become decimal
 * digits first, and rounding, grouping and padding work on those digits. Malformed input does not
 * throw: it is kept as written or shown as plain text, and reported through `ok`.
 */
#include "platform/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace ma {
namespace {

// A finite value as decimal digits: value = 0.digits x 10^point. Every format below works on
// these digits, so integers stay exact and floats round the digits a reader sees.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; empty means zero
    // 12.5 is digits 125 with point 2; 0.05 is digit 5 with point -1.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
};

// Trailing zeros stay, unlike in FromReal: 1200 keeps all four digits, because ToText prints them
// without looking at the point.
Decimal FromInteger(bool negative, std::uint64_t magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    d.negative = negative;
    d.digits.assign(buffer, result.ptr);
    d.point = static_cast<int>(d.digits.size());
    return d;
}

// Parses the shortest scientific form ("d.ddde+XX") that std::to_chars gives.
template <typename Real>
Decimal FromReal(Real value) {
    Decimal d;
    // Negative zero also compares equal to 0, so it loses its sign here.
    if (value == 0) return d;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    // For 1234.5 the text is 1.2345e+03: digits 12345 and exponent 3, so the point becomes 4.
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // std::from_chars does not accept a leading plus sign, so it is stepped over; a minus is
    // parsed.
    const char* begin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(begin, exponentText.data() + exponentText.size(), exponent);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.negative = std::signbit(value);
    d.point = exponent + 1;
    return d;
}

std::optional<std::string> NonFiniteText(const FormatArg& value) {
    const double r = value.real();
    if (std::isnan(r)) return std::string("NaN");
    if (std::isinf(r)) return std::string(r < 0 ? "-Infinity" : "Infinity");
    return std::nullopt;
}

Decimal ToDecimal(const FormatArg& value) {
    switch (value.kind()) {
        case FormatArg::Kind::Integer:
            return FromInteger(value.negative(), value.magnitude());
        case FormatArg::Kind::Float:
            // Narrowed back to float so that the shortest digits are the float's own: 0.1f gives
            // 0.1, not the longer digits of its value as a double.
            return FromReal(static_cast<float>(value.real()));
        case FormatArg::Kind::Double:
            return FromReal(value.real());
        default:
            return {};
    }
}

// Digit i of the integer-and-fraction expansion, counting from the first integer digit.
char DigitAt(const Decimal& d, int position) {
    // Positions outside the stored digits read as zero, which supplies both the padding after the
    // last digit and the zeros between the point and a small fraction.
    if (position < 0 || position >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(position)];
}

// Keeps `decimals` digits after the point, halves away from zero.
Decimal RoundToDecimals(Decimal d, int decimals) {
    // The index of the first digit dropped. For 2.675 with 2 decimals it is 3; the digit there is
    // 5, so the result is 2.68.
    const int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return d;
    // The first dropped place lies before any stored digit, so the value rounds to zero: 0.004
    // with 1 decimal gives -1. An index of 0 can still round up, as 0.05 does to 0.1.
    if (keep < 0) return Decimal{};
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        // A carry runs left through nines. 9.96 with 1 decimal keeps 99, which turns to 00, gets a
        // 1 in front and moves the point from 1 to 2: 10.0.
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // A fresh value also drops the sign, so -0.04 with 1 decimal prints as 0.0.
    if (d.digits.empty()) return Decimal{};
    return d;
}

std::string IntegerDigits(const Decimal& d, int minimumDigits) {
    std::string out;
    // Digits 12 with point 4 give 1200. A point of zero or less gives no digits, and only the
    // minimum below adds zeros.
    for (int i = 0; i < d.point; ++i) out.push_back(DigitAt(d, i));
    if (static_cast<int>(out.size()) < minimumDigits)
        out.insert(0, static_cast<std::size_t>(minimumDigits) - out.size(), '0');
    return out;
}

std::string GroupThousands(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes before a digit when a multiple of three digits remains, itself included:
        // 1234567 gets one with 6 left and one with 3 left.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

struct NumberSpec {
    int integerDigits = 1;
    int decimals = 0;
    bool grouped = false;
};

std::optional<NumberSpec> ParseSpec(std::string_view spec) {
    if (spec.empty()) return std::nullopt;
    NumberSpec result;
    if (spec.front() == 'N' || spec.front() == 'n') {
        result.grouped = true;
        const std::string_view count = spec.substr(1);
        if (count.empty()) {
            result.decimals = 2;
            return result;
        }
        if (count.size() > 2 ||
            !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        std::from_chars(count.data(), count.data() + count.size(), result.decimals);
        return result;
    }
    const std::size_t dot = spec.find('.');
    const std::string_view before = spec.substr(0, dot);
    const std::string_view after =
        dot == std::string_view::npos ? std::string_view() : spec.substr(dot + 1);
    auto allZeros = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
    };
    // A second dot lands in the part after the first and fails the zero test; a lone dot asks for
    // no digits and is refused too.
    if (!allZeros(before) || !allZeros(after) || before.size() + after.size() == 0)
        return std::nullopt;
    result.integerDigits = static_cast<int>(before.size());
    result.decimals = static_cast<int>(after.size());
    return result;
}

std::string ApplySpec(const FormatArg& value, const NumberSpec& spec) {
    if (value.kind() == FormatArg::Kind::Float || value.kind() == FormatArg::Kind::Double) {
        if (auto special = NonFiniteText(value)) return *special;
    }
    // Rounding comes before the integer part is taken, since a carry can lengthen it: 999.95 as N1
    // becomes 1,000.0.
    const Decimal d = RoundToDecimals(ToDecimal(value), spec.decimals);
    std::string integer = IntegerDigits(d, spec.grouped ? 1 : spec.integerDigits);
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    out += spec.grouped ? GroupThousands(integer) : integer;
    if (spec.decimals > 0) {
        out.push_back('.');
        // For 0.05 the point is -1, so the first decimal reads position -1, a zero, and the second
        // reads the 5.
        for (int i = 0; i < spec.decimals; ++i) out.push_back(DigitAt(d, d.point + i));
    }
    return out;
}

std::string RealText(const FormatArg& value, int precision) {
    if (auto special = NonFiniteText(value)) return *special;
    const Decimal d = ToDecimal(value);
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    const int count = static_cast<int>(d.digits.size());
    // The precision only sets where exponent form begins; no digit is rounded away. As doubles,
    // 1e14 has point 15 and is written out, while 1e15 has point 16 and becomes 1E+15. At the
    // small end 0.0001 is written out and 0.00001 becomes 1E-05.
    if (d.point > std::max(count, precision) || d.point < -3) {
        out.push_back(d.digits.front());
        if (count > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        const int exponent = d.point - 1;
        out += exponent < 0 ? "E-" : "E+";
        const std::string magnitude = std::to_string(std::abs(exponent));
        if (magnitude.size() < 2) out.push_back('0');
        return out + magnitude;
    }
    if (d.point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.point), '0');
        return out + d.digits;
    }
    out += IntegerDigits(d, 1);
    if (count > d.point) {
        out.push_back('.');
        out.append(d.digits, static_cast<std::size_t>(d.point));
    }
    return out;
}

std::optional<std::string> FormatPlaceholder(std::string_view body,
                                             std::initializer_list<FormatArg> args) {
    const std::size_t colon = body.find(':');
    const std::string_view index = body.substr(0, colon);
    // Nine digits at most, so the index always fits the parsed type; signs and spaces are refused.
    if (index.empty() || index.size() > 9 ||
        !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::size_t position = 0;
    std::from_chars(index.data(), index.data() + index.size(), position);
    if (position >= args.size()) return std::nullopt;
    const std::string_view spec =
        colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
    bool ok = true;
    std::string text = FormatNumber(*(args.begin() + position), spec, &ok);
    if (!ok) return std::nullopt;
    return text;
}

}  // namespace

std::string ToText(FormatArg value) {
    switch (value.kind()) {
        case FormatArg::Kind::Integer: {
            const Decimal d = FromInteger(value.negative(), value.magnitude());
            return d.IsZero() ? "0" : (d.negative ? "-" : "") + d.digits;
        }
        case FormatArg::Kind::Float:
            return RealText(value, 9);
        case FormatArg::Kind::Double:
            return RealText(value, 15);
        case FormatArg::Kind::Bool:
            return value.flag() ? "True" : "False";
        case FormatArg::Kind::Text:
            return std::string(value.text());
    }
    return {};
}

std::string FormatNumber(FormatArg value, std::string_view spec, bool* ok) {
    if (ok) *ok = true;
    if (spec.empty()) return ToText(value);
    // Parsed before the kind is looked at, so a bad format is reported for text and flags as well,
    // though a good one leaves them unchanged.
    const std::optional<NumberSpec> parsed = ParseSpec(spec);
    if (!parsed) {
        if (ok) *ok = false;
        return ToText(value);
    }
    return value.IsNumber() ? ApplySpec(value, *parsed) : ToText(value);
}

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args, bool* ok) {
    bool allGood = true;
    std::string out;
    out.reserve(pattern.size() + 8 * args.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // A doubled brace stands for one literal brace. With argument 7, {{{0}}} gives {7}: the
        // first pair, the placeholder, then the last pair.
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if (c == '{' && !doubled) {
            const std::size_t close = pattern.find('}', i + 1);
            if (close == std::string_view::npos) {
                // Without a closing brace the rest of the pattern is copied as it stands and the
                // scan ends.
                out.append(pattern.substr(i));
                allGood = false;
                break;
            }
            if (auto text = FormatPlaceholder(pattern.substr(i + 1, close - i - 1), args)) {
                out += *text;
            } else {
                // A refused placeholder stays in the output with its braces, and the scan goes on
                // after it.
                out.append(pattern.substr(i, close - i + 1));
                allGood = false;
            }
            i = close + 1;
        } else if ((c == '{' || c == '}') && doubled) {
            out.push_back(c);
            i += 2;
        } else {
            if (c == '}') allGood = false;
            out.push_back(c);
            ++i;
        }
    }
    if (ok) *ok = allGood;
    return out;
}

}  // namespace ma
