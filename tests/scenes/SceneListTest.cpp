#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "scenes/SceneList.h"

namespace ma {
namespace {

class SceneListTest : public ::testing::Test {
protected:
    void SetUp() override { log.SetConsole(false), log.AddSink(&sink); }
    std::filesystem::path Write(const std::string& text) {
        const auto path =
            std::filesystem::temp_directory_path() /
            ("scenes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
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
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"{", "is not valid JSON"},
        {"{\"scenes\": 3}", "expected an object with a \"scenes\" array"},
        {"{\"scenes\": [{\"buildIndex\": 0, \"name\": \"Menu\"}]}", "scenes[0] needs"},
        {"{\"scenes\": [{\"buildIndex\": 0, \"name\": \"M\", \"kind\": \"menu\"}, {\"buildIndex\": "
         "0, \"name\": \"L\", \"kind\": \"location\"}]}",
         "scenes[1] has a negative or repeated build index 0"},
        {"{\"scenes\": [{\"buildIndex\": 1, \"name\": \"L\", \"kind\": \"location\"}]}",
         "no scene at build index 0"},
    };
    for (const Case& c : cases) {
        sink.Clear();
        const auto path = Write(c.text);
        EXPECT_FALSE(LoadSceneList(path, log)) << c.text;
        ASSERT_EQ(sink.entries().size(), 1u) << c.text;
        EXPECT_NE(sink.entries()[0].message.find(path.string()), std::string::npos) << c.text;
        EXPECT_NE(sink.entries()[0].message.find(c.message), std::string::npos)
            << sink.entries()[0].message;
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace ma
