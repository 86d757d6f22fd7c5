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
    // Next to the shipped list (the city at 1), a list of the user's with the city at 2, and the
    // game modes play it there.
    std::ofstream(content / "mine.json") << R"({"scenes": [
        {"buildIndex": 0, "name": "Menu", "kind": "menu"},
        {"buildIndex": 2, "name": "City", "kind": "location"}]})";
    nlohmann::json modes = nlohmann::json::parse(std::ifstream(content / "modes.json"));
    modes["tutorial"]["locations"] = {2};
    for (nlohmann::json& mode : modes["modes"]) mode["locations"] = {2};
    std::ofstream(content / "modes.json") << modes.dump(2);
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
    // be had, the result board follows, then the coins window, whose multiplier is one more
    // offer (collecting declines it), then the unlock screen; the match's points complete the
    // first skin to earn, so the player continues to the menu (with an interstitial on the way,
    // when one loads). The menu offers the skin bonus on the page of the skin being earned only,
    // and the headless player does not swipe there.
    const std::vector<Case> cases = {
        {"watch", "rewarded offers: 1 (watch pressed 1, declined 0), advertisements shown: 1"},
        {"skip", "rewarded offers: 3 (watch pressed 0, declined 2), advertisements shown: 1"},
        {"fail", "rewarded offers: 3 (watch pressed 2, declined 2), advertisements shown: 0"},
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

// What --play prints at its end: the result board, the player's place, the rank and stars.
struct PlayedMatch {
    std::vector<std::string> board;
    std::string place;
    std::string rank;
    std::vector<float> botPoints;
};

PlayedMatch ReadPlayed(const std::string& out) {
    PlayedMatch played;
    bool inBoard = false;
    for (const std::string& line : Lines(out)) {
        if (line == "  result board (position. points - nickname: stars paid):") {
            inBoard = true;
            continue;
        }
        if (inBoard && line.starts_with("    ")) {
            played.board.push_back(line);
            continue;
        }
        inBoard = false;
        if (line.starts_with("  player position: ")) played.place = line;
        if (line.starts_with("  rank after the match: ")) played.rank = line;
        if (line.starts_with("  bot ")) {
            // "  bot Gnasher: 225.1 points, 0 kills, 1 deaths"
            const std::size_t colon = line.find(": ");
            if (colon == std::string::npos) continue;
            played.botPoints.push_back(std::stof(line.substr(colon + 2)));
            EXPECT_NE(line.find(" kills, "), std::string::npos) << line;
            EXPECT_TRUE(line.ends_with(" deaths")) << line;
        }
    }
    return played;
}

// The stars the program says the match paid and the stars it says the player has.
int StarsPaid(const PlayedMatch& played) {
    const std::string label = "stars paid: ";
    const auto at = played.place.find(label);
    return at == std::string::npos ? -1 : std::stoi(played.place.substr(at + label.size()));
}
int StarsHeld(const PlayedMatch& played) {
    const std::string label = ", stars: ";
    const auto at = played.rank.find(label);
    return at == std::string::npos ? -1 : std::stoi(played.rank.substr(at + label.size()));
}

TEST_F(ProgramTest, PlayEndsWithTheResultBoardTheRankAndWhatEachBotDid) {
    const ProgramRun run = Start({"--play", "1", "--seconds", "120", "--no-save"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const PlayedMatch played = ReadPlayed(run.out);
    // One row per finishing position of the five bots and the player, with the stars of
    // ranks.json: "    1. 3673 - Wobblejaw: 25 stars".
    ASSERT_EQ(played.board.size(), 6u) << run.out;
    const std::vector<std::string> stars = {"25", "15", "10", "5", "2", "0"};
    float above = 1e9f;
    for (std::size_t i = 0; i < played.board.size(); ++i) {
        const std::string& row = played.board[i];
        EXPECT_TRUE(row.starts_with("    " + std::to_string(i + 1) + ". ")) << row;
        EXPECT_TRUE(row.ends_with(": " + stars[i] + " stars")) << row;
        const float points = std::stof(row.substr(row.find(". ") + 2));
        EXPECT_LE(points, above) << row;
        above = points;
    }
    // The player's row pays what the match paid; nothing was saved before.
    ASSERT_FALSE(played.place.empty()) << run.out;
    const int position = std::stoi(played.place.substr(played.place.find(": ") + 2));
    EXPECT_NE(played.board[position - 1].find(" - You: "), std::string::npos) << run.out;
    EXPECT_EQ(std::to_string(StarsPaid(played)), stars[position - 1]) << played.place;
    EXPECT_EQ(StarsHeld(played), StarsPaid(played)) << played.rank;
    EXPECT_NE(played.place.find(position == 1 ? "(won)" : "(lost)"), std::string::npos);

    ASSERT_EQ(played.botPoints.size(), 5u) << run.out;
    // The bots start with at most the power upgrade's value, 3 points; in two minutes they have
    // eaten, though one may have been eaten before it found anything.
    const auto fed = std::count_if(played.botPoints.begin(), played.botPoints.end(),
                                   [](float points) { return points > 3.0f; });
    EXPECT_GE(fed, 4) << run.out;
}

// A fresh profile meets the privacy window in the menu first; the player passes it, or leaves
// it closed and nothing is played. Upgrades are bought there while the coins last.
TEST_F(ProgramTest, TheMenuComesFirstWithThePrivacyWindowAndTheShop) {
    const std::string policy = "(https://www.example.com/monster-arena/privacy-policy)";
    const ProgramRun declined = Start({"--play", "1", "--seconds", "1", "--decline-privacy"});
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_NE(declined.err.find("privacy policy not accepted " + policy +
                                ": the game stays paused behind the privacy window, so no match "
                                "is played\n"),
              std::string::npos)
        << declined.err;
    EXPECT_EQ(declined.out.find("played"), std::string::npos) << declined.out;

    // The saved profile gets coins.
    const fs::path saved = folder_ / "data" / "preferences.json";
    nlohmann::json profile = nlohmann::json::parse(ReadFile(saved));
    profile["values"]["wallet"] = {{"int", 200}};
    std::ofstream(saved) << profile.dump();
    const ProgramRun bought =
        Start({"--play", "1", "--seconds", "1", "--buy", "power,Power", "--buy", "speed"});
    ASSERT_EQ(bought.exitCode, 0) << bought.err;
    EXPECT_NE(bought.out.find("privacy policy read, agreed to and accepted " + policy + "\n" +
                              "bought Power level 2 for 75 coins, 125 left\n"
                              "bought Power level 3 for 100 coins, 25 left\n"
                              "not bought Speed: it costs 60 coins, the wallet holds 25\n"
                              "played 1 s of scene 1\n"),
              std::string::npos)
        << bought.out;

    // Accepted for good: the window does not show again, so there is nothing to decline.
    const ProgramRun again = Start({"--play", "1", "--seconds", "1", "--decline-privacy"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out.find("privacy policy"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("played 1 s of scene 1"), std::string::npos) << again.out;

    const ProgramRun unsold = Start({"--play", "1", "--no-save", "--buy", "armour"});
    EXPECT_EQ(unsold.exitCode, 1);
    EXPECT_NE(
        unsold.err.find("--buy: the shop sells no upgrade \"armour\" (it sells Power, Speed)"),
        std::string::npos)
        << unsold.err;
}

// The stars and the rank live in the preferences file: the next run of the program goes on
// from them, and the rank panel raises the rank the stars have reached.
TEST_F(ProgramTest, StarsAndRankOutliveTheProgram) {
    const fs::path file = folder_ / "data" / "preferences.json";
    fs::create_directories(file.parent_path());
    // Two stars short of the second rank, which begins at 30.
    std::ofstream(file) << R"({"format": 1, "values": {
        "player_stars_amount": {"int": 28}, "player_previous_stars_amount": {"int": 28},
        "player_current_rank_id": {"int": 0}}})";
    const std::vector<std::string> args = {"--play", "1", "--seconds", "120"};
    const ProgramRun first = Start(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const PlayedMatch one = ReadPlayed(first.out);
    ASSERT_GE(StarsPaid(one), 2) << first.out;
    EXPECT_EQ(StarsHeld(one), 28 + StarsPaid(one)) << one.rank;
    EXPECT_TRUE(one.rank.starts_with("  rank after the match: 2,")) << one.rank;
    const auto saved = [&file](const char* key) {
        const nlohmann::json doc = nlohmann::json::parse(ReadFile(file), nullptr, false);
        return doc["values"][key]["int"].get<int>();
    };
    EXPECT_EQ(saved("player_stars_amount"), StarsHeld(one));
    EXPECT_EQ(saved("player_previous_stars_amount"), StarsHeld(one)) << "the panel showed it all";
    EXPECT_EQ(saved("player_current_rank_id"), 1);

    const ProgramRun second = Start(args);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const PlayedMatch two = ReadPlayed(second.out);
    EXPECT_EQ(StarsHeld(two), StarsHeld(one) + StarsPaid(two)) << second.out;
    EXPECT_EQ(saved("player_stars_amount"), StarsHeld(two));
    EXPECT_GE(saved("player_current_rank_id"), 1);
}

}  // namespace
}  // namespace ma
