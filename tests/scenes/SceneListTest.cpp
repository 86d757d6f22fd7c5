/*
 * Loads the shipped scene list, then a table of faulty lists, each written to a temporary file
 * first. The loader must refuse each faulty list with a single log entry that names the file and
 * the place of the fault. The entries are read from a sink in memory, which is cleared before each
 * case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "scenes/SceneList.h"

namespace ma {
namespace {

class SceneListTest : public ::testing::Test {
protected:
    void SetUp() override { log.SetConsole(false), log.AddSink(&sink); }
    // The running test's name is part of the file name, so the tests here do not share a file. The
    // cases of one test do use the same path one after another.
    std::filesystem::path Write(const std::string& text) {
        const auto path =
            std::filesystem::temp_directory_path() /
            ("scenes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the path is handed out.
        std::ofstream(path) << text;
        return path;
    }
    Log log;
    CapturingLogSink sink;
};

TEST_F(SceneListTest, ShippedListHasTheMenuFirst) {
    const auto scenes = LoadSceneList(DefaultSceneListFile(), log);
    ASSERT_TRUE(scenes);
    EXPECT_EQ(scenes->front().buildIndex, 0);
    EXPECT_EQ(scenes->front().kind, "menu");
}

TEST_F(SceneListTest, FaultsNameTheFileAndThePlace) {
    struct Case {
        std::string text;
        std::string message;
    };
    const auto list = [](const std::string& scenes) { return "{\"scenes\": [" + scenes + "]}"; };
    const std::string menu = R"({"buildIndex": 0, "name": "Menu", "kind": "menu"})";
    // The index comes as text, so that numbers too big for any integer type here can still be put
    // into the JSON.
    const auto location = [](const std::string& index) {
        return R"({"buildIndex": )" + index + R"(, "name": "City", "kind": "location"})";
    };
    // 4294967297 is 2^32 + 1, which cut down to 32 bits would pass as index 1. 9223372036854775808
    // is one more than a signed 64-bit number can hold.
    const std::vector<Case> cases = {
        {"{", "is not valid JSON (parse error at line 1, column 2"},
        {"{\"scenes\": 3}", "scenes: must be an array"},
        {list(R"({"buildIndex": 0, "name": "Menu"})"), "scenes[0].kind: is missing"},
        {list(menu + "," + location("0")), "scenes[1].buildIndex: 0 is used twice"},
        {list(location("1")), "scenes: has no scene at build index 0 (the menu)"},
        // Out of the 32-bit range, never cut down to a small index.
        {list(menu + "," + location("4294967297")),
         "scenes[1].buildIndex: must be a whole number between 0 and 2147483647 (is 4294967297)"},
        {list(menu + "," + location("9223372036854775808")),
         "scenes[1].buildIndex: must be a whole number between 0 and 2147483647 (is "
         "9223372036854775808)"},
        {list(location("-1")),
         "scenes[0].buildIndex: must be a whole number between 0 and 2147483647 (is -1)"},
        // The menu's place is 0, and only the menu's.
        {list(location("0")), "scenes[0].kind: build index 0 is the menu's, not a location's"},
        {list(menu + R"(, {"buildIndex": 3, "name": "Menu 2", "kind": "menu"})"),
         "scenes[1].kind: the menu belongs at build index 0"},
        {list(menu + R"(, {"buildIndex": 1, "name": "City", "kind": ")" +
              std::string(3'000'000, 'k') + "\"}"),
         "scenes[1].kind: \"" + std::string(60, 'k') +
             "...\" (3000000 bytes) is neither \"menu\" nor \"location\""},
        {list(std::string(100'000, '[') + std::string(100'000, ']')),
         "is not valid JSON (values are nested deeper than 64 levels)"},
    };
    for (const Case& c : cases) {
        // Cut to 100 characters, because one text is over three million bytes long.
        SCOPED_TRACE(c.text.substr(0, 100));
        sink.Clear();
        const auto path = Write(c.text);
        EXPECT_FALSE(LoadSceneList(path, log));
        // Stops the test on any other count, since the lines below read entry 0.
        ASSERT_EQ(sink.entries().size(), 1u);
        // 13 is the 12 characters of "scene list: " and the colon after the path.
        EXPECT_EQ(sink.entries()[0].message.substr(0, 13 + path.string().size()),
                  "scene list: " + path.string() + ":");
        EXPECT_NE(sink.entries()[0].message.find(c.message), std::string::npos)
            << sink.entries()[0].message;
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace ma
