#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/OptionChecks.h"

extern char** environ;

namespace ma {
namespace {

namespace fs = std::filesystem;

TEST(OptionRulesTest, OnlyFiniteNumbersInTheBoundsPassAndRefusalsSayWhatTheOptionTakes) {
    const cli::NumberRule index{"a build index", true, 0, 2147483647};
    const cli::NumberRule seconds{"a number of seconds", false, 0, 3600};
    struct Case {
        const cli::NumberRule& rule;
        std::string text;
        std::optional<double> value;
    };
    const std::vector<Case> cases = {
        {index, "0", 0},
        {index, "2147483647", 2147483647},
        {index, "010", 10},
        {index, "abc", {}},
        {index, "-1", {}},
        {index, "", {}},
        {index, "1.5", {}},
        {index, "1e3", {}},
        {index, "0x10", {}},
        {index, " 1", {}},
        {index, "2147483648", {}},
        {index, "4294967297", {}},
        {index, "9223372036854775808", {}},
        {seconds, "0", 0},
        {seconds, "3600", 3600},
        {seconds, "0.02", 0.02},
        {seconds, "1e-400", 0},
        {seconds, "nan", {}},
        {seconds, "-nan", {}},
        {seconds, "inf", {}},
        {seconds, "-infinity", {}},
        {seconds, "1e999", {}},
        {seconds, "3600.0001", {}},
        {seconds, "-0.5", {}},
        {seconds, "12s", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        EXPECT_EQ(cli::ReadNumber(c.rule, c.text, problem), c.value);
        if (c.value) continue;
        const std::string takes = &c.rule == &index
                                      ? "needs a build index, a whole number from 0 to 2147483647"
                                      : "needs a number of seconds from 0 to 3600";
        EXPECT_EQ(problem, takes + " (not \"" + c.text + "\")");
    }
}

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ma-program-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The built program with `args`, its output caught in files; the user's data folder unused.
    ProgramRun Start(std::vector<std::string> args) const {
        const std::string program = std::string(MA_TEST_HELPER_DIR) + "/monster-arena";
        const fs::path out = folder_ / "out.txt";
        const fs::path err = folder_ / "err.txt";
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        args.insert(args.begin(), program);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string data = "MONSTER_ARENA_DATA_DIR=" + (folder_ / "data").string();
        std::vector<char*> env;
        for (char** e = environ; *e; ++e)
            if (!std::string_view(*e).starts_with("MONSTER_ARENA_DATA_DIR=")) env.push_back(*e);
        env.push_back(const_cast<char*>(data.c_str()));
        env.push_back(nullptr);
        pid_t child = 0;
        ProgramRun run;
        if (posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), env.data()) == 0) {
            int status = 0;
            waitpid(child, &status, 0);
            if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        }
        posix_spawn_file_actions_destroy(&files);
        run.out = ReadFile(out);
        run.err = ReadFile(err);
        return run;
    }

    fs::path folder_;
};

TEST_F(ProgramTest, BadNumbersAreRefusedNamingTheOptionAndWhatItTakes) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string index = "--play: needs a build index, a whole number from 0 to 2147483647";
    const std::string seconds = "--seconds: needs a number of seconds from 0 to 3600";
    const std::vector<Case> cases = {
        {{"--seconds", "nan", "--play", "1", "--no-save"}, seconds + " (not \"nan\")"},
        {{"--seconds", "inf", "--play", "1", "--no-save"}, seconds + " (not \"inf\")"},
        {{"--play", "abc"}, index + " (not \"abc\")"},
        {{"--play", "-1"}, index + " (not \"-1\")"},
        {{"--play", "4294967297"}, index + " (not \"4294967297\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const ProgramRun run = Start(c.args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message) << run.err;
        EXPECT_EQ(run.out.find("played"), std::string::npos) << run.out;
    }
}

TEST_F(ProgramTest, PlayReadsTheScenesOfTheListItIsGiven) {
    const fs::path content = folder_ / "content";
    fs::copy(MA_CONTENT_DIR, content);
    // Next to the shipped list (the city at 1), a list of the user's with the city at 2.
    std::ofstream(content / "mine.json") << R"({"scenes": [
        {"buildIndex": 0, "name": "Menu", "kind": "menu"},
        {"buildIndex": 2, "name": "City", "kind": "location"}]})";
    const std::string list = (content / "mine.json").string();

    const ProgramRun played =
        Start({"--scenes", list, "--play", "2", "--seconds", "0.1", "--no-save"});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find("played 0.1 s of scene 2"), std::string::npos) << played.out;
    const ProgramRun missing =
        Start({"--scenes", list, "--play", "1", "--seconds", "0.1", "--no-save"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "no scene with build index 1\n");
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The count the program prints after "analytics events: ".
int AnalyticsEvents(const std::string& out) {
    const std::string label = "analytics events: ";
    const auto at = out.find(label);
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + label.size()));
}

TEST_F(ProgramTest, TwoRunsAppendTheirAnalyticsLinesToOneFileInTheDataFolder) {
    const fs::path file = folder_ / "data" / "analytics.jsonl";
    const std::vector<std::string> args = {"--play", "1", "--seconds", "110", "--ads", "watch"};
    const ProgramRun first = Start(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> afterFirst = Lines(ReadFile(file));
    EXPECT_EQ(static_cast<int>(afterFirst.size()), AnalyticsEvents(first.out)) << first.out;
    ASSERT_FALSE(afterFirst.empty());

    const ProgramRun second = Start(args);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::vector<std::string> afterSecond = Lines(ReadFile(file));
    ASSERT_EQ(afterSecond.size(), afterFirst.size() + AnalyticsEvents(second.out));
    EXPECT_TRUE(std::equal(afterFirst.begin(), afterFirst.end(), afterSecond.begin()));
    for (const std::string& line : afterSecond) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(event.is_object()) << line;
        EXPECT_TRUE(event["event"].is_string()) << line;
        EXPECT_TRUE(event["parameters"].is_array()) << line;
        EXPECT_TRUE(event["user_properties"].is_object()) << line;
    }
    EXPECT_NE(first.out.find("appended to " + file.string()), std::string::npos) << first.out;
}

TEST_F(ProgramTest, TheAdsChoiceDecidesWhatThePlayerDoesWithOffers) {
    struct Case {
        std::string choice;
        std::string offers;
    };
    // Time is up at 96 s: the extra-time offer. Watched, the match goes on. Skipped or not to
    // be had, the unlock screen follows; the match's points complete the first skin to earn, so
    // the player continues to the menu (with an interstitial on the way, when one loads). The
    // menu offers the skin bonus on the page of the skin being earned only, and the headless
    // player does not swipe there.
    const std::vector<Case> cases = {
        {"watch", "rewarded offers: 1 (watch pressed 1, declined 0), advertisements shown: 1"},
        {"skip", "rewarded offers: 2 (watch pressed 0, declined 1), advertisements shown: 1"},
        {"fail", "rewarded offers: 2 (watch pressed 1, declined 1), advertisements shown: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        const ProgramRun run =
            Start({"--play", "1", "--seconds", "110", "--no-save", "--ads", c.choice});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(c.offers), std::string::npos) << run.out;
    }
    const ProgramRun refused = Start({"--play", "1", "--no-save", "--ads", "later"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.err.find("--ads"), std::string::npos) << refused.err;
}

TEST_F(ProgramTest, PlayEndsWithTheFinalStandingsAndWhatEachBotDid) {
    const ProgramRun run = Start({"--play", "1", "--seconds", "120", "--no-save"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> standings;
    std::vector<float> botPoints;
    bool inStandings = false;
    for (std::string line; std::getline(lines, line);) {
        if (line == "  final standings (points - nickname):") {
            inStandings = true;
            continue;
        }
        if (inStandings && line.starts_with("    ")) {
            standings.push_back(line);
            continue;
        }
        inStandings = false;
        if (line.starts_with("  bot ")) {
            // "  bot Gnasher: 225.1 points, 0 kills, 1 deaths"
            const std::size_t colon = line.find(": ");
            ASSERT_NE(colon, std::string::npos) << line;
            botPoints.push_back(std::stof(line.substr(colon + 2)));
            EXPECT_NE(line.find(" kills, "), std::string::npos) << line;
            EXPECT_TRUE(line.ends_with(" deaths")) << line;
        }
    }
    // One line per board row: "    1. 2082 - You".
    ASSERT_EQ(standings.size(), 5u) << run.out;
    EXPECT_TRUE(standings[0].starts_with("    1. ")) << standings[0];
    EXPECT_NE(run.out.find("  player position: "), std::string::npos) << run.out;
    ASSERT_EQ(botPoints.size(), 5u) << run.out;
    // The bots start with at most the power upgrade's value, 3 points; in two minutes they have
    // eaten, though one may have been eaten before it found anything.
    const auto fed = std::count_if(botPoints.begin(), botPoints.end(),
                                   [](float points) { return points > 3.0f; });
    EXPECT_GE(fed, 4) << run.out;
}

}  // namespace
}  // namespace ma
