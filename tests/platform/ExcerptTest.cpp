/*
 * Checks that text from outside is quoted readably and briefly in messages, whatever its size or
 * bytes. Excerpt is tested by itself first, then through ParseJson and DescribeJson, whose
 * messages must stay short even for huge input.
 */
#include "platform/Excerpt.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/JsonInput.h"

namespace ma {
namespace {

TEST(ExcerptTest, QuotesEscapesAndCutsOutsideTexts) {
    struct Case {
        std::string text;
        std::size_t max;
        std::string shown;
    };
    // The limit counts characters while the total in brackets counts bytes: four times ä is 8
    // bytes, of which three characters are shown. A text of exactly the limit is left whole.
    const std::vector<Case> cases = {
        {"Power", 60, R"("Power")"},
        {"", 60, R"("")"},
        {"say \"hi\"\\", 60, R"("say \"hi\"\\")"},
        {"two\nlines\tand\x01", 60, R"("two\nlines\tand\u0001")"},
        {"bad \xff byte", 60, R"("bad \xff byte")"},
        {"abcdef", 6, R"("abcdef")"},
        {"abcdefg", 6, R"("abcdef..." (7 bytes))"},
        // Cut between characters, never inside one.
        {"ääää", 3, "\"äää...\" (8 bytes)"},
        {std::string(3'000'000, 'k'), 4, R"("kkkk..." (3000000 bytes))"},
    };
    for (const Case& c : cases) EXPECT_EQ(Excerpt(c.text, c.max), c.shown) << c.text.size();
}

TEST(JsonInputTest, NestingIsBoundedAndQuotedTokensAreCut) {
    nlohmann::json document;
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // ParseJson returns nothing on success and a message on failure; the deepest permitted nesting
    // still parses.
    EXPECT_EQ(ParseJson(nested(kMaxJsonDepth), document), std::nullopt);
    EXPECT_EQ(ParseJson(nested(kMaxJsonDepth + 1), document),
              "values are nested deeper than 64 levels");
    EXPECT_EQ(ParseJson("{\"a\": " + nested(100'000) + "}", document),
              "values are nested deeper than 64 levels");

    // The bad byte follows a bracket, a quote and a million letters, hence column 1000003. The
    // parser's token is the quote, the letters and the byte spelled as the eight characters
    // <U+0002>, hence 1000009 bytes.
    const auto problem = ParseJson("[\"" + std::string(1'000'000, 'x') + "\x02\"]", document);
    ASSERT_TRUE(problem);
    EXPECT_LT(problem->size(), 300u) << *problem;
    EXPECT_NE(problem->find("line 1, column 1000003"), std::string::npos) << *problem;
    EXPECT_NE(problem->find("(1000009 bytes)"), std::string::npos) << *problem;
    // A 1 with 400 zeros is beyond the range of a double.
    const auto overflow = ParseJson("[1" + std::string(400, '0') + "]", document);
    ASSERT_TRUE(overflow);
    EXPECT_LT(overflow->size(), 200u) << *overflow;

    EXPECT_EQ(DescribeJson(nlohmann::json::parse(nested(1000))), "an array");
    EXPECT_EQ(DescribeJson(nlohmann::json::parse(R"({"a": 1})")), "an object");
    EXPECT_EQ(DescribeJson(nlohmann::json::parse("2")), "2");
    EXPECT_EQ(DescribeJson(std::string(100, 'y')), Excerpt(std::string(100, 'y')));
}

}  // namespace
}  // namespace ma
