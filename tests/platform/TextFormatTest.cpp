/*
 * Checks number and text formatting as tables of actual and expected strings. Format fills indexed
 * placeholders, FormatNumber applies a single format to one number, and ToText gives a value its
 * default text. Format and FormatNumber can also report through a bool whether the pattern or
 * format was understood; unusable input still yields text. The tests share no state, so each table
 * can be read and extended alone.
 */
#include "platform/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace ma {
namespace {

using Case = std::pair<std::string, std::string>;  // actual, expected

// The caller builds the whole list first, so every formatting call has run before the first
// comparison. EXPECT_EQ lets the loop go on after a mismatch. Failures are reported at this line
// and not at the table row, so find the row by its strings.
void ExpectAll(std::initializer_list<Case> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// Tripled braces read from the left as an escaped brace, the placeholder {0} and another escaped
// brace, so the argument 1 gives {1}. 45.25 is exact in binary and lies halfway, so 45.3 instead
// of 45.2 pins rounding away from zero.
TEST(TextFormatTest, GamePatternsFillPlaceholdersByIndex) {
    const std::string nickname = "Bob";
    ExpectAll({
        {Format("{0}", {5}), "5"},
        {Format("{0}%", {42}), "42%"},
        {Format("{0}\nKILLS", {12.0f}), "12\nKILLS"},
        {Format("Adding {0} stars", {3}), "Adding 3 stars"},
        {Format("Level Start: {0},{1},{2},{3}", {7, true, "Dragon", 12.5f}),
         "Level Start: 7,True,Dragon,12.5"},
        {Format("{0:0} - {1}", {2.5f, nickname}), "3 - Bob"},
        {Format("{0}{1:0}{2}", {std::string_view("+"), 9.6f, " pts"}), "+10 pts"},
        {Format("{0:00}:{1:00}", {1, 15}), "01:15"},
        {Format("{0:0.0}%", {45.25f}), "45.3%"},
        {Format("{1}-{0}-{1}", {"a", "b"}), "b-a-b"},
        {Format("{{0}} is {0}, {{{0}}}", {1}), "{0} is 1, {1}"},
        {Format("no placeholders", {}), "no placeholders"},
    });
}

// A number format on a text or a flag is skipped without changing the value. A colon with nothing
// after it counts as no format, so 2.5 is not rounded to 3.
TEST(TextFormatTest, TextsAndFlagsIgnoreNumberFormats) {
    ExpectAll({
        {Format("{0:0.0}", {"abc"}), "abc"},
        {Format("{0:N0}", {false}), "False"},
        {Format("{0:}", {2.5f}), "2.5"},
    });
}

// A faulty placeholder is copied through unchanged while the valid ones around it are still
// filled. In "{0{0}" everything up to the closing brace counts as one faulty placeholder, so the
// inner {0} is not filled.
TEST(TextFormatTest, FaultyPlaceholdersStayAsWrittenAndAreReported) {
    const Case cases[] = {
        {"a {1} b {0}", "a {1} b 5"},  // index past the arguments
        {"{0:X} {0}", "{0:X} 5"},      // unknown format
        {"{0:#.#}", "{0:#.#}"},
        {"{0,5}", "{0,5}"},  // alignment is not supported
        {"{} {0}", "{} 5"},
        {"{-1}", "{-1}"},
        {"{ 0}", "{ 0}"},
        {"{0", "{0"},  // no closing brace
        {"x {0} {1", "x 5 {1"},
        {"x } y {0}", "x } y 5"},  // lone closing brace
        {"{0{0}", "{0{0}"},
    };
    for (const auto& [pattern, expected] : cases) {
        // Preset to the opposite of the expected result, so the check fails if Format leaves the
        // flag alone.
        bool ok = true;
        EXPECT_EQ(Format(pattern, {5}, &ok), expected) << pattern;
        EXPECT_FALSE(ok) << pattern;
    }
    bool ok = false;
    EXPECT_EQ(Format("{0} {{}}", {5}, &ok), "5 {}");
    EXPECT_TRUE(ok);
}

// The sign does not count towards the padding, so -5 becomes -05. The halves used here are exact
// in binary, and 9.96 carries into a new digit. The smallest 64-bit integer has no positive
// counterpart, so its digits cannot be had by simply negating it.
TEST(TextFormatTest, CustomFormatsPadAndRoundHalvesAwayFromZero) {
    ExpectAll({
        {FormatNumber(5, "00"), "05"},
        {FormatNumber(75, "00"), "75"},
        {FormatNumber(123, "00"), "123"},
        {FormatNumber(-5, "00"), "-05"},
        {FormatNumber(0, "00"), "00"},
        {FormatNumber(2.5f, "0"), "3"},
        {FormatNumber(-2.5f, "0"), "-3"},
        {FormatNumber(0.5f, "0"), "1"},
        {FormatNumber(1.5f, "0"), "2"},
        {FormatNumber(0.49f, "0"), "0"},
        {FormatNumber(99.5f, "0"), "100"},
        {FormatNumber(1234567, "0"), "1234567"},
        {FormatNumber(0.25f, "0.0"), "0.3"},
        {FormatNumber(9.96f, "0.0"), "10.0"},
        {FormatNumber(3, "0.0"), "3.0"},
        {FormatNumber(3.14159f, "0.00"), "3.14"},
        {FormatNumber(0.5f, ".0"), ".5"},
        {FormatNumber(1.25, "0."), "1"},
        {FormatNumber(1e20f, "0"), "100000000000000000000"},
        {FormatNumber(std::numeric_limits<std::int64_t>::min(), "0"), "-9223372036854775808"},
        {FormatNumber(std::nanf(""), "0.0"), "NaN"},
    });
}

// Binary floats sit just below or above these decimals; the formats round what a reader sees.
TEST(TextFormatTest, CustomFormatsRoundTheShortestDecimalForm) {
    // The double nearest to 2.675 is about 2.6749999999999998, so rounding the binary value would
    // give 2.67. Rounding the shortest decimal form, 2.675, gives 2.68. The stored values of 1.005
    // and 0.45f also lie just below what is written.
    ExpectAll({
        {FormatNumber(0.15f, "0.0"), "0.2"},
        {FormatNumber(0.45f, "0.0"), "0.5"},
        {FormatNumber(2.675, "0.00"), "2.68"},
        {FormatNumber(1.005, "0.00"), "1.01"},
    });
}

// The sign depends on the rounded digits: -0.4 becomes 0 and loses its minus, while -0.05 becomes
// 0.1 and keeps it.
TEST(TextFormatTest, NegativeValuesRoundingToZeroHaveNoSign) {
    ExpectAll({
        {FormatNumber(-0.4f, "0"), "0"},
        {FormatNumber(-0.04f, "0.0"), "0.0"},
        {FormatNumber(-0.0f, "0.00"), "0.00"},
        {FormatNumber(-0.2, "N0"), "0"},
        {FormatNumber(-0.05f, "0.0"), "-0.1"},
    });
}

// Separators are placed after rounding: 999.5 first becomes 1000 and only then gets its comma. N
// without a digit count means two decimals, and the letter may be lower case.
TEST(TextFormatTest, GroupedFormatSeparatesThousands) {
    ExpectAll({
        {FormatNumber(1234567, "N0"), "1,234,567"},
        {FormatNumber(999, "N0"), "999"},
        {FormatNumber(1000, "N0"), "1,000"},
        {FormatNumber(100000, "N0"), "100,000"},
        {FormatNumber(-1234, "N0"), "-1,234"},
        {FormatNumber(0, "N0"), "0"},
        {FormatNumber(1234.5f, "N0"), "1,235"},
        {FormatNumber(999.5f, "N0"), "1,000"},
        {FormatNumber(1234.567, "N2"), "1,234.57"},
        {FormatNumber(123456, "N1"), "123,456.0"},
        {FormatNumber(1.5, "N"), "1.50"},
        {FormatNumber(0.25, "n1"), "0.3"},
    });
}

// A format must match as a whole, so even a stray space before or after a valid one makes it
// unknown. The number is still shown, in its default form.
TEST(TextFormatTest, UnknownFormatsGiveTheDefaultTextAndAreReported) {
    for (const char* spec : {"X", "#", "0#", "0.0.0", "N100", "N-1", "C2", "0,0", " 0", "00 "}) {
        bool ok = true;
        EXPECT_EQ(FormatNumber(2.5f, spec, &ok), "2.5") << spec;
        EXPECT_FALSE(ok) << spec;
    }
    bool ok = false;
    EXPECT_EQ(FormatNumber(2.5f, "", &ok), "2.5");
    EXPECT_TRUE(ok);
}

// The digits are the fewest that read back as the same value in its own type. 1/3 as a float needs
// 0.33333334, and the double 0.1 + 0.2 needs all 17 digits because it differs from 0.3. A float
// must not be widened first, or 0.1f would show extra digits.
TEST(TextFormatTest, DefaultTextIsTheShortestRoundTripForm) {
    ExpectAll({
        {ToText(2.5f), "2.5"},
        {ToText(1.0f), "1"},
        {ToText(0.1f), "0.1"},
        {ToText(-3.25f), "-3.25"},
        {ToText(1.0f / 3.0f), "0.33333334"},
        {ToText(123456.7f), "123456.7"},
        {ToText(16777216.0f), "16777216"},
        {ToText(0.0f), "0"},
        {ToText(-0.0f), "0"},
        {ToText(0.1 + 0.2), "0.30000000000000004"},
        {ToText(0.1), "0.1"},
        {ToText(std::numeric_limits<float>::infinity()), "Infinity"},
        {ToText(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {ToText(std::nan("")), "NaN"},
    });
}

// Size alone does not decide the form. 1E+15 switches to an exponent, yet 1234567890123456, of the
// same magnitude, stays plain because all its digits are significant. For floats the switch shows
// between 1e8 and 1e9. Exponents carry a sign and at least two digits.
TEST(TextFormatTest, DefaultTextSwitchesToExponentFormAtTheThresholds) {
    ExpectAll({
        {ToText(0.0001f), "0.0001"},
        {ToText(1e-5f), "1E-05"},
        {ToText(1.5e-7f), "1.5E-07"},
        {ToText(-2.5e-5), "-2.5E-05"},
        {ToText(1e8f), "100000000"},
        {ToText(1e9f), "1E+09"},
        {ToText(1e10f), "1E+10"},
        {ToText(1.5e10f), "1.5E+10"},
        {ToText(1e14), "100000000000000"},
        {ToText(1e15), "1E+15"},
        {ToText(1234567890123456.0), "1234567890123456"},
        {ToText(1e100), "1E+100"},
    });
}

// The largest unsigned value would turn into -1 if it passed through a signed type. A C string
// needs handling of its own too, since a pointer converts to bool and would otherwise print as
// True.
TEST(TextFormatTest, DefaultTextOfIntegersFlagsAndTexts) {
    ExpectAll({
        {ToText(0), "0"},
        {ToText(-42), "-42"},
        {ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {ToText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {ToText(static_cast<short>(-7)), "-7"},
        {ToText(true), "True"},
        {ToText(false), "False"},
        {ToText("text"), "text"},
        {ToText(static_cast<const char*>(nullptr)), ""},
    });
}

}  // namespace
}  // namespace ma
