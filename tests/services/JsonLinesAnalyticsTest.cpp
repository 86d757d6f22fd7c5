/*
 * Checks the analytics service that writes each event as a line of JSON: its exact text, its
 * appending over several runs, its start-up time and its behaviour when the file cannot be
 * written. Each test gets a temporary folder, removed afterwards, and a wall clock set to a fixed
 * time, which makes the timestamps exact. Log entries are captured in memory instead of going to
 * the console.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameTime.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A file that cannot be opened gives no lines, and a last line without a line break still counts.
std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ma-analytics-XXXXXX").string();
        // mkdtemp makes the folder and writes its real name over the X characters in place, so
        // `pattern` holds the path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The "data" folder is not made here: the service has to make it before it can write.
        file = dir / "data" / JsonLinesAnalytics::kFileName;
        log.SetConsole(false);
        log.AddSink(&captured);
        // Half past nine in a zone two hours ahead: 07:30 UTC.
        wallClock.Set(DateTime(2026, 6, 1, 9, 30, 0, DateTimeKind::Local), 7200);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    fs::path file;
    GameTime clock;
    LocalClock wallClock;
    Log log;
    CapturingLogSink captured;
};

TEST_F(JsonLinesAnalyticsTest, WritesOneLinePerEventWithTypedParametersAndUserProperties) {
    // With a start-up time of 0 the service is ready right after Initialize, though nothing moves
    // `clock`.
    JsonLinesAnalytics analytics(file, clock, wallClock, log, 0.0f);
    analytics.Initialize("key");
    EXPECT_TRUE(analytics.IsReady());
    analytics.SetUserProperty("level_id", "3");
    analytics.LogEvent(
        "level_start",
        {{"level_id", std::string("3")}, {"time", std::int64_t{12}}, {"ratio", 0.5}});
    analytics.SetUserProperty("screen", "menu");
    // The time is cut to whole milliseconds: 1.2345 s after 07:30:00.000 is written as
    // 07:30:01.234.
    wallClock.Advance(1.2345);
    analytics.LogEvent("opt_lvl_5");

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    // Parameters keep the order of the call and name their type, an int64_t as "long". "screen" is
    // set after this event, so only the second line has it.
    EXPECT_EQ(lines[0], R"({"event":"level_start","timestamp":"2026-06-01T07:30:00.000Z",)"
                        R"("parameters":[{"name":"level_id","type":"string",)"
                        R"("value":"3"},{"name":"time","type":"long","value":12},{"name":"ratio",)"
                        R"("type":"double","value":0.5}],"user_properties":{"level_id":"3"}})");
    EXPECT_EQ(lines[1], R"({"event":"opt_lvl_5","timestamp":"2026-06-01T07:30:01.234Z",)"
                        R"("parameters":[],"user_properties":{"level_id":"3","screen":"menu"}})");
    EXPECT_EQ(analytics.lines(), lines);
}

TEST_F(JsonLinesAnalyticsTest, RunsAppendToOneFileAndALineTornByACrashStaysApart) {
    {
        JsonLinesAnalytics first(file, clock, wallClock, log, 0.0f);
        first.LogEvent("ad_offer", {{"reward_type", std::string("revive")}});
    }
    {
        std::ofstream torn(file, std::ios::app);
        // The fragment has no line break, so the next run must start a new line or its first event
        // would be glued to it.
        torn << R"({"event":"ad_wat)";
    }
    JsonLinesAnalytics second(file, clock, wallClock, log, 0.0f);
    // A text that is not UTF-8 still makes a valid line.
    second.LogEvent("unlock", {{"content_id", std::string("Bubble\xff")}});

    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "ad_offer");
    EXPECT_EQ(lines[1], R"({"event":"ad_wat)");
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, which takes the place of
    // the bad byte.
    EXPECT_EQ(nlohmann::json::parse(lines[2])["parameters"][0]["value"], "Bubble\xEF\xBF\xBD");
}

TEST_F(JsonLinesAnalyticsTest, BecomesReadyAfterItsStartUpTimeOnTheEngineClock) {
    test::TestEngine engine;
    // Without a file the events can still be read from lines(). The engine's clocks are used here,
    // because this test needs time to pass.
    JsonLinesAnalytics analytics(std::nullopt, engine.time(), engine.clock(), engine.log(), 0.5f);
    EXPECT_FALSE(analytics.IsReady());
    analytics.Initialize("key");
    // 0.48 s is just short of the 0.5 s start-up time, and the next frame reaches it.
    engine.Seconds(0.48f);
    EXPECT_FALSE(analytics.IsReady());
    engine.Frames(1);
    EXPECT_TRUE(analytics.IsReady());
    analytics.LogEvent("opt_rew_2");
    EXPECT_EQ(analytics.lines().size(), 1u);
}

TEST_F(JsonLinesAnalyticsTest, AFolderThatCannotBeWrittenIsReportedOnceAndTheRunGoesOn) {
    // The data folder's place is taken by a file.
    std::ofstream(dir / "data") << "not a folder";
    JsonLinesAnalytics analytics(file, clock, wallClock, log, 0.0f);
    analytics.LogEvent("opt_lvl_5");
    analytics.LogEvent("opt_lvl_10");
    // Two events are logged but only one error, and both events stay in lines().
    ASSERT_EQ(captured.entries().size(), 1u);
    EXPECT_EQ(captured.entries()[0].level, LogLevel::Error);
    EXPECT_THAT(captured.entries()[0].message, ::testing::HasSubstr(file.string()));
    EXPECT_EQ(analytics.lines().size(), 2u);
}

}  // namespace
}  // namespace ma
