/*
 * Checks the reader of numeric options by direct calls, then runs the built program as a child
 * process and judges it from outside: exit status, printed text and the files it leaves. The
 * fixture gives a test its own temporary folder, and Start points the program's data directory
 * into it. Runs within one test therefore share a saved profile unless they pass --no-save or
 * --save-dir, so the order of the Start calls is part of what is tested. Lines and Objects cut the
 * captured output into pieces to compare.
 */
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

// POSIX leaves it to the program to declare this variable; Start copies the child's environment
// from it.
extern char** environ;

namespace ma {
namespace {

namespace fs = std::filesystem;

TEST(OptionRulesTest, OnlyFiniteNumbersInTheBoundsPassAndRefusalsSayWhatTheOptionTakes) {
    // The flag says whether only whole numbers pass, and the two numbers are inclusive bounds. The
    // upper bound here is the largest 32-bit signed integer.
    const cli::NumberRule index{"a build index", true, 0, 2147483647};
    const cli::NumberRule seconds{"a number of seconds", false, 0, 3600};
    struct Case {
        // A reference, so that the rule's address still tells which of the two rules a case uses
        // after the case is copied into the vector.
        const cli::NumberRule& rule;
        std::string text;
        std::optional<double> value;
    };
    // An empty optional means the text must be refused. "010" has to read as decimal 10, not octal
    // 8. "4294967297" is 2^32 + 1, which would wrap to a valid 1 if cut to 32 bits, and
    // "9223372036854775808" is one more than a signed 64-bit integer holds. A NaN compares false
    // with both bounds, so a test for "below or above" alone would let it pass. "1e-400" is too
    // small for a double and counts as 0, while "1e999" is too large and is refused.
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
        // The problem text is looked at only for refusals; what it holds after a success is left
        // open.
        if (c.value) continue;
        const std::string takes = &c.rule == &index
                                      ? "needs a build index, a whole number from 0 to 2147483647"
                                      : "needs a number of seconds from 0 to 3600";
        EXPECT_EQ(problem, takes + " (not \"" + c.text + "\")");
    }
}

// The exit code stays -1 when the program could not be started or was ended by a signal, so such a
// run matches none of the statuses 0, 1 and 2 that the tests expect.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, the same as an empty file. A test that
// compares two results has to check separately that there was something to read.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's in place, so it needs a writable string,
        // and the folder is known only after the call.
        std::string pattern = (fs::temp_directory_path() / "ma-program-XXXXXX").string();
        // A fatal failure here makes GoogleTest skip the test body, so no run starts with an empty
        // folder path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The built program with `args`, its output caught in files; the user's data folder unused.
    ProgramRun Start(std::vector<std::string> args) const {
        const std::string program = std::string(MA_TEST_HELPER_DIR) + "/monster-arena";
        // The names are the same for every run in a test, so a later run overwrites these files.
        // The text is copied into the ProgramRun before Start returns, which keeps earlier results
        // usable.
        const fs::path out = folder_ / "out.txt";
        const fs::path err = folder_ / "err.txt";
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // The child opens these files as its descriptors 1 and 2 before the program begins. With
        // files instead of pipes, the parent can simply wait: a child that fills a pipe nobody
        // reads would block, and waitpid with it. O_TRUNC drops the text of the run before.
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // The program's own path takes the place of argv[0]. This comes before the pointers are
        // gathered, because the insertion moves the strings and would leave earlier pointers
        // dangling.
        args.insert(args.begin(), program);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // Kept in a named string because the environment list below holds only a pointer to its
        // characters, which must stay valid until the spawn.
        const std::string data = "MONSTER_ARENA_DATA_DIR=" + (folder_ / "data").string();
        std::vector<char*> env;
        // A value the caller already has for the data directory is left out. Otherwise the child
        // would get the name twice, and which one it reads would be uncertain; a test could then
        // touch a real profile.
        for (char** e = environ; *e; ++e)
            if (!std::string_view(*e).starts_with("MONSTER_ARENA_DATA_DIR=")) env.push_back(*e);
        env.push_back(const_cast<char*>(data.c_str()));
        env.push_back(nullptr);
        pid_t child = 0;
        ProgramRun run;
        // posix_spawn returns an error number and not -1, so only 0 means that there is a child to
        // wait for.
        if (posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), env.data()) == 0) {
            int status = 0;
            waitpid(child, &status, 0);
            // WEXITSTATUS means something only for a normal exit; after a crash the code keeps its
            // -1.
            if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        }
        posix_spawn_file_actions_destroy(&files);
        // Read after waitpid has returned, when the child has written all it is going to write.
        run.out = ReadFile(out);
        run.err = ReadFile(err);
        return run;
    }

    // SetUp creates this folder but not the "data" folder inside it, so a test that prepares a
    // profile before the first run must create that one itself.
    fs::path folder_;
};

// The line ends are dropped, and a final one adds no empty entry: "a\nb\n" gives "a" and "b".
// Blank lines in between are kept, so an index matches the line's place in the output.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The JSON objects a --json run prints, one a line.
std::vector<nlohmann::json> Objects(const std::string& out) {
    std::vector<nlohmann::json> objects;
    for (const std::string& line : Lines(out)) {
        // With exceptions off, a line that is no JSON becomes a discarded value. The check below
        // then reports that line, and the value still counts toward the size the caller compares.
        objects.push_back(nlohmann::json::parse(line, nullptr, false));
        EXPECT_TRUE(objects.back().is_object()) << line;
    }
    return objects;
}

TEST_F(ProgramTest, CommandsExplainThemselvesAndWrongCommandLinesExitWithTwo) {
    const ProgramRun help = Start({"help"});
    EXPECT_EQ(help.exitCode, 0);
    // The line break and indent before the name, and the space after it, demand an entry in the
    // list of commands; the word somewhere in a sentence is not enough.
    for (const char* command : {"play", "status", "scenes", "help"}) {
        EXPECT_NE(help.out.find(std::string("\n  ") + command + " "), std::string::npos)
            << help.out;
    }
    EXPECT_NE(help.out.find("Exit status: 0 done; 1 "), std::string::npos) << help.out;
    for (const std::vector<std::string>& asked :
         {std::vector<std::string>{"play", "--help"}, {"help", "play"}}) {
        const ProgramRun play = Start(asked);
        EXPECT_EQ(play.exitCode, 0);
        for (const char* option : {"--mode", "--matches", "--location", "--seconds", "--realtime",
                                   "--no-save", "--ads", "--seed", "--start-time", "--save-dir",
                                   "--json", "--decline-privacy", "--buy", "--rate"}) {
            EXPECT_NE(play.out.find(option), std::string::npos) << option << "\n" << play.out;
        }
    }

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string index =
        "--location: needs a build index, a whole number from 0 to 2147483647";
    const std::string seconds = "--seconds: needs a number of seconds from 0 to 3600";
    // Each message has to appear somewhere in the error output, which may hold more. Some values
    // get past the number rule and fail on their meaning: location 0 is within 0 to 2147483647 but
    // is the menu.
    const std::vector<Case> cases = {
        {{"play", "--seconds", "nan", "--no-save"}, seconds + " (not \"nan\")"},
        {{"play", "--seconds", "inf", "--no-save"}, seconds + " (not \"inf\")"},
        {{"play", "--location", "abc"}, index + " (not \"abc\")"},
        {{"play", "--location", "4294967297"}, index + " (not \"4294967297\")"},
        {{"play", "--matches", "0"},
         "--matches: needs a number of matches, a whole number from 1 to 100000 (not \"0\")"},
        {{"status", "--start-time", "2026-13-01T00:00:00"},
         "--start-time: needs a moment in UTC as YYYY-MM-DDTHH:MM:SS, such as "
         "2026-01-01T12:00:00 (not \"2026-13-01T00:00:00\")"},
        {{"play", "--ads", "later"}, "--ads: later not in {watch,skip,fail}"},
        {{"play", "--no-save", "--mode", "Tutorial"},
         "play: --mode: no game mode \"Tutorial\" to pick (the modes: Arena, Classic, "
         "Destruction; the tutorial comes first by itself)"},
        {{"play", "--no-save", "--location", "0"},
         "play: --location: 0 is the menu, not a location; `monster-arena scenes` lists them"},
        {{"help", "shop"},
         "help: no command \"shop\" (the commands: play, status, scenes, window)"},
        {{"fly"}, "The following argument was not expected: fly"},
        {{}, "A command is needed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ProgramRun run = Start(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("match 1"), std::string::npos) << run.out;
    }
    // Several of the cases above do not pass --no-save, so this shows that a refused command line
    // creates no profile.
    EXPECT_FALSE(fs::exists(folder_ / "data" / "preferences.json"));
}

TEST_F(ProgramTest, ScenesListsTheBuildAndPlayReadsTheListItIsGiven) {
    // The shipped list, as the file has it.
    const nlohmann::json shipped =
        nlohmann::json::parse(std::ifstream(fs::path(MA_CONTENT_DIR) / "scenes.json"));
    // The expected listing is built from the shipped file itself, so adding or renaming a scene
    // there does not break the test.
    std::string text = "scenes:\n";
    // The ordered kind keeps keys as inserted. The plain kind sorts them, which would put "kind"
    // before "name" and fail the byte comparison with the program's output.
    nlohmann::ordered_json json = {{"scenes", nlohmann::ordered_json::array()}};
    for (const nlohmann::json& scene : shipped["scenes"]) {
        text += "  " + std::to_string(scene["buildIndex"].get<int>()) + "  " +
                scene["name"].get<std::string>() + " (" + scene["kind"].get<std::string>() + ")\n";
        json["scenes"].push_back({{"buildIndex", scene["buildIndex"]},
                                  {"name", scene["name"]},
                                  {"kind", scene["kind"]}});
    }
    const ProgramRun listed = Start({"scenes"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out, text);
    EXPECT_EQ(Start({"scenes", "--json"}).out, json.dump() + "\n");

    // The modes are edited below, so the test works on a copy. Only the path of the list is passed
    // to the program, which is expected to take modes.json from the same folder.
    const fs::path content = folder_ / "content";
    fs::copy(MA_CONTENT_DIR, content);
    // Next to the shipped list (the city at 1), a list of the user's with the city at 2, and the
    // game modes play it there.
    std::ofstream(content / "mine.json") << R"({"scenes": [
        {"buildIndex": 0, "name": "Menu", "kind": "menu"},
        {"buildIndex": 2, "name": "City", "kind": "location"}]})";
    nlohmann::json modes = nlohmann::json::parse(std::ifstream(content / "modes.json"));
    // The tutorial stands apart from the array of modes, so both need the change. The user's list
    // has no scene 1, and a mode that names a scene missing from the list stops the run.
    modes["tutorial"]["locations"] = {2};
    for (nlohmann::json& mode : modes["modes"]) mode["locations"] = {2};
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the program starts.
    std::ofstream(content / "modes.json") << modes.dump(2);
    const std::string list = (content / "mine.json").string();

    // Each match left after a tenth of a second for the menu, and the location again.
    const ProgramRun played = Start({"play", "--scenes", list, "--location", "2", "--seconds",
                                     "0.1", "--matches", "2", "--no-save"});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    for (const char* match : {"match 1", "match 2"}) {
        EXPECT_NE(played.out.find(std::string(match) +
                                  ": Tutorial at City (scene 2)\n  left after 0 s of play"),
                  std::string::npos)
            << played.out;
    }
    // Location 1 exists in the shipped list but not in the user's, so the refusal shows that the
    // given list replaces the shipped one instead of adding to it.
    const ProgramRun missing =
        Start({"play", "--scenes", list, "--location", "1", "--seconds", "0.1", "--no-save"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err,
              "play: --location: 1 is no scene of the scene list; `monster-arena "
              "scenes` lists them\n");
}

// A new profile: the privacy window, then the tutorial; the match's end in text, then the next
// run goes on from what was saved, in the mode it names.
TEST_F(ProgramTest, PlayShowsEachMatchsEndAndTheNextRunGoesOnFromTheSavedProfile) {
    // Arena is asked for, but a new profile has to win the tutorial first; the choice is saved and
    // comes into force in the later run. The seed is fixed because the rest of the test needs a
    // win.
    const ProgramRun first = Start({"play", "--seed", "3", "--mode", "Arena"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> lines = Lines(first.out);
    ASSERT_GE(lines.size(), 20u) << first.out;
    EXPECT_EQ(lines[0],
              "privacy policy read, agreed to and accepted "
              "(https://www.example.com/monster-arena/privacy-policy)");
    EXPECT_EQ(lines[1],
              "the tutorial comes first: a new profile plays the Tutorial's locations "
              "(0 of 1 won) before Arena");
    EXPECT_EQ(lines[2], "match 1: Tutorial at City (scene 1)");
    EXPECT_TRUE(lines[3].starts_with("  ended after ")) << lines[3];
    EXPECT_EQ(lines[4], "  result board:");
    // One row per finishing position of the five bots and the player, with the stars of
    // ranks.json, by points.
    const std::vector<std::string> stars = {"25", "15", "10", "5", "2", "0"};
    int position = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string& row = lines[5 + i];
        EXPECT_TRUE(row.starts_with("    " + std::to_string(i + 1) + ". ")) << row;
        EXPECT_TRUE(row.ends_with(" points, " + stars[i] + " stars")) << row;
        if (row.find(". You: ") != std::string::npos) position = static_cast<int>(i) + 1;
    }
    // Position 0 means no row was the player's. Stopping here keeps stars[position - 1] below from
    // reading outside the table.
    ASSERT_GE(position, 1) << first.out;
    const bool won = position == 1;
    EXPECT_EQ(lines[11],
              "  position " + std::to_string(position) + " of 6: " + (won ? "won" : "lost"));
    EXPECT_TRUE(lines[12].starts_with("  points ")) << lines[12];
    EXPECT_TRUE(lines[13].starts_with("  eaten by all monsters: ")) << lines[13];
    EXPECT_TRUE(lines[13].ends_with(" soldiers")) << lines[13];
    // The stars paid must be those of the player's row: first place on a new profile reads "0 ->
    // 25 (+25)".
    EXPECT_EQ(lines[14],
              "  stars: 0 -> " + stars[position - 1] + " (+" + stars[position - 1] + ")");
    EXPECT_TRUE(lines[15].starts_with("  rank: 1 -> ")) << lines[15];
    EXPECT_TRUE(lines[16].starts_with("  coins: 0 -> ")) << lines[16];
    EXPECT_TRUE(lines[17].starts_with("  skin progress: Chomper 0% -> ")) << lines[17];
    EXPECT_TRUE(lines[18].starts_with("  record of Tutorial: 0 points -> ")) << lines[18];
    EXPECT_EQ(lines[19],
              std::string("  locations of Tutorial won: 0 -> ") + (won ? "1" : "0") + " of 1");
    EXPECT_TRUE(lines[20].starts_with(won ? "  next match: Arena at "
                                          : "  next match: Tutorial at City (scene 1)"))
        << lines[20];
    // Fatal, because what follows relies on the win: 25 stars, a completed tutorial, and Arena as
    // the next mode.
    ASSERT_TRUE(won) << "the seeded autopilot lost the tutorial; pick another seed";

    // The profile as saved, in one JSON object.
    const ProgramRun status = Start({"status", "--json"});
    ASSERT_EQ(status.exitCode, 0) << status.err;
    const nlohmann::json profile = nlohmann::json::parse(status.out);
    EXPECT_EQ(profile["profile"], (folder_ / "data" / "preferences.json").string());
    EXPECT_EQ(profile["stars"], 25);
    EXPECT_EQ(profile["pickedMode"], "Arena");
    EXPECT_EQ(profile["tutorialCompleted"], true);
    EXPECT_EQ(profile["matchNumber"], 2);
    EXPECT_EQ(profile["modes"][0]["name"], "Tutorial");
    EXPECT_EQ(profile["modes"][0]["won"], 1);
    EXPECT_GT(profile["modes"][0]["record"].get<float>(), 0.0f);
    EXPECT_EQ(profile["upgrades"][0]["name"], "Power");
    EXPECT_EQ(profile["skins"][0]["unlocked"], true);

    // The second run picks nothing: Arena, the saved choice, in JSON, one object per match. It
    // starts three hours after the first began, so the passive income (60 coins an hour) pays
    // for the time since the first run left, and the menu collects it before the match.
    const ProgramRun second = Start(
        {"play", "--seed", "4", "--matches", "2", "--json", "--start-time", "2026-01-01T15:00:00"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::vector<nlohmann::json> matches = Objects(second.out);
    ASSERT_EQ(matches.size(), 2u) << second.out;
    EXPECT_EQ(matches[0]["match"], 1);
    EXPECT_EQ(matches[0]["mode"], "Arena");
    EXPECT_EQ(matches[0]["stars"]["before"], 25);
    // At 60 coins an hour, three full hours would pay 180. The clock of the income starts when the
    // first run leaves, so the lower bound of 170 allows that run up to ten simulated minutes.
    const int income = matches[0]["income"];
    EXPECT_GE(income, 170);
    EXPECT_LE(income, 180);
    // The income is already in the wallet when the match takes its "before" value: 40 saved coins
    // and an income of 175 would give 215.
    EXPECT_EQ(matches[0]["coins"]["before"], profile["coins"].get<int>() + income);
    EXPECT_EQ(matches[1]["income"], 0) << "collected: the next exit is recorded when it leaves";
    EXPECT_EQ(matches[0]["matchNumber"]["before"], 2);
    EXPECT_EQ(matches[0]["record"]["kind"], "kills");
    EXPECT_EQ(matches[1]["stars"]["before"], matches[0]["stars"]["after"]);
    EXPECT_EQ(matches[1]["coins"]["before"], matches[0]["coins"]["after"]);
    for (const nlohmann::json& match : matches) {
        EXPECT_EQ(match["ended"], true);
        EXPECT_EQ(match["won"], match["position"] == 1);
        EXPECT_EQ(match["stars"]["after"].get<int>() - match["stars"]["before"].get<int>(),
                  match["stars"]["paid"].get<int>());
        // A match pays half its points, with the fraction cut before the halving and again after
        // it: 101.9 points become 101 and pay 50 coins.
        EXPECT_EQ(match["coins"]["after"].get<int>() - match["coins"]["before"].get<int>(),
                  static_cast<int>(match["player"]["points"].get<float>()) / 2);
    }
    // Looking changes nothing.
    const std::string after = ReadFile(folder_ / "data" / "preferences.json");
    Start({"status"});
    EXPECT_EQ(ReadFile(folder_ / "data" / "preferences.json"), after);
}

// The same seed, content and options: the same output, analytics lines and saved profile, byte
// for byte, in two folders of their own; the lines carry the simulated clock's moments.
TEST_F(ProgramTest, TwoRunsWithTheSameSeedGiveTheSameOutputAnalyticsAndProfile) {
    std::vector<std::string> outs;
    std::vector<std::string> analytics;
    std::vector<std::string> profiles;
    for (const char* name : {"one", "two"}) {
        const fs::path dir = folder_ / name;
        const ProgramRun run = Start({"play", "--seed", "11", "--matches", "2", "--ads", "watch",
                                      "--save-dir", dir.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        outs.push_back(run.out + run.err);
        analytics.push_back(ReadFile(dir / "analytics.jsonl"));
        profiles.push_back(ReadFile(dir / "preferences.json"));
    }
    EXPECT_EQ(outs[0], outs[1]);
    EXPECT_EQ(analytics[0], analytics[1]);
    EXPECT_EQ(profiles[0], profiles[1]);
    EXPECT_FALSE(fs::exists(folder_ / "data")) << "--save-dir is where the profile lives";
    const std::vector<std::string> lines = Lines(analytics[0]);
    // Two missing files would also compare as equal, so the match of the analytics proves
    // something only if there are lines.
    ASSERT_FALSE(lines.empty());
    int starts = 0;
    // The timestamps have a fixed width and run from year to second, so comparing them as strings
    // compares them in time. The empty start value sorts before any of them. Equal moments are
    // allowed.
    std::string last;
    for (const std::string& line : lines) {
        const nlohmann::json event = nlohmann::json::parse(line);
        const std::string moment = event["timestamp"];
        EXPECT_TRUE(moment.starts_with("2026-01-01T12:")) << line;
        EXPECT_GE(moment, last) << line;
        last = moment;
        if (event["event"] == "level_start") ++starts;
    }
    EXPECT_EQ(starts, 2);
    // Another start time moves every moment.
    const ProgramRun later = Start({"play", "--seed", "11", "--start-time", "2027-03-04T05:06:07",
                                    "--save-dir", (folder_ / "three").string()});
    ASSERT_EQ(later.exitCode, 0) << later.err;
    const nlohmann::json first =
        nlohmann::json::parse(Lines(ReadFile(folder_ / "three" / "analytics.jsonl"))[0]);
    EXPECT_TRUE(first["timestamp"].get<std::string>().starts_with("2027-03-04T05:06:")) << first;
}

TEST_F(ProgramTest, TheAdsChoiceDecidesWhatThePlayerDoesWithOffers) {
    struct Case {
        std::string choice;
        // The counts overlap and need not add up to the offers: with "fail", 2 pressed and 2
        // declined make 4 out of 3 offers, so an offer can be pressed and then declined when no
        // advertisement comes.
        int offers, watchPressed, declined, shown;
    };
    // Time is up (with this seed the match runs its whole length): the extra-time offer. Watched,
    // the match goes on and the bonus of the unlock screen and the coins are offered later. Skipped
    // or not to be had, the result board follows, then the coins window, whose multiplier is one
    // more offer (collecting declines it), then the unlock screen: this tutorial match of a fresh
    // profile completes the skin, and that screen is left without pressing or declining its offer.
    const std::vector<Case> cases = {
        {"skip", 3, 0, 2, 1},
        {"fail", 3, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        const ProgramRun run = Start(
            {"play", "--seed", "2", "--location", "1", "--no-save", "--json", "--ads", c.choice});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<nlohmann::json> matches = Objects(run.out);
        ASSERT_EQ(matches.size(), 1u);
        const nlohmann::json& offers = matches[0]["offers"];
        EXPECT_EQ(offers["offers"], c.offers) << offers;
        EXPECT_EQ(offers["watchPressed"], c.watchPressed) << offers;
        EXPECT_EQ(offers["declined"], c.declined) << offers;
        EXPECT_EQ(offers["advertisementsShown"], c.shown) << offers;
    }
    const ProgramRun watched =
        Start({"play", "--seed", "2", "--location", "1", "--no-save", "--json", "--ads", "watch"});
    ASSERT_EQ(watched.exitCode, 0) << watched.err;
    const nlohmann::json match = Objects(watched.out).at(0);
    EXPECT_GE(match["offers"]["advertisementsShown"], 2) << match;
    // Three deposits of half the points after the advertisement.
    EXPECT_EQ(match["coins"]["after"].get<int>(),
              3 * (static_cast<int>(match["player"]["points"].get<float>()) / 2))
        << match;
}

// A fresh profile meets the privacy window in the menu first; the player passes it, or leaves
// it closed and nothing is played. Upgrades are bought there while the coins last.
TEST_F(ProgramTest, TheMenuComesFirstWithThePrivacyWindowAndTheShop) {
    const std::string policy = "(https://www.example.com/monster-arena/privacy-policy)";
    // Declining is a valid command line whose play cannot go ahead, hence status 1 and not the 2
    // of a wrong command line.
    const ProgramRun declined = Start({"play", "--seconds", "1", "--decline-privacy"});
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_NE(declined.err.find("privacy policy not accepted " + policy +
                                ": the game stays paused behind the privacy window, so no match "
                                "is played\n"),
              std::string::npos)
        << declined.err;
    EXPECT_EQ(declined.out.find("match 1"), std::string::npos) << declined.out;

    // The saved profile gets coins.
    const fs::path saved = folder_ / "data" / "preferences.json";
    // The declined run has already written a preferences file, and the test changes only the
    // wallet in it. Acceptance is still open, so the next run meets the window again.
    nlohmann::json profile = nlohmann::json::parse(ReadFile(saved));
    profile["values"]["wallet"] = {{"int", 200}};
    std::ofstream(saved) << profile.dump();
    // Names may be joined by commas and differ in case, so "power,Power" buys the same upgrade
    // twice: 200 - 75 = 125, then 125 - 100 = 25. Speed costs 60 and is passed over, yet the run
    // goes on and ends with 0.
    const ProgramRun bought = Start(
        {"play", "--location", "1", "--seconds", "1", "--buy", "power,Power", "--buy", "speed"});
    ASSERT_EQ(bought.exitCode, 0) << bought.err;
    EXPECT_NE(bought.out.find("privacy policy read, agreed to and accepted " + policy + "\n" +
                              "bought Power level 2 for 75 coins, 125 left\n"
                              "bought Power level 3 for 100 coins, 25 left\n"
                              "not bought Speed: it costs 60 coins, the wallet holds 25\n"),
              std::string::npos)
        << bought.out;
    EXPECT_NE(bought.out.find("match 1: Tutorial at City (scene 1)\n  left after 1 s of play"),
              std::string::npos)
        << bought.out;

    // Accepted for good: the window does not show again, so there is nothing to decline.
    const ProgramRun again =
        Start({"play", "--location", "1", "--seconds", "1", "--decline-privacy"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out.find("privacy policy"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("match 1: "), std::string::npos) << again.out;

    // An upgrade the shop does not know ends the run with status 1, unlike one that is merely too
    // expensive.
    const ProgramRun unsold = Start({"play", "--no-save", "--buy", "armour"});
    EXPECT_EQ(unsold.exitCode, 1);
    EXPECT_NE(
        unsold.err.find("--buy: the shop sells no upgrade \"armour\" (it sells Power, Speed)"),
        std::string::npos)
        << unsold.err;
}

// After a win the rating window stands in front of the menu: the headless player answers it
// with its own buttons, reminded by default, or with the stars it is told.
TEST_F(ProgramTest, TheRatingWindowIsAnsweredAsTheRateOptionSays) {
    const fs::path file = folder_ / "data" / "preferences.json";
    // Writes a whole new profile with the privacy policy accepted and level_id one ahead of
    // last_level_id, the state in which the next run shows the rating window. Whatever earlier
    // runs saved there is lost.
    const auto wonOnce = [&file] {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << R"({"format": 1, "values": {
            "privacy_policy_agree": {"string": "True"}, "level_id": {"int": 2},
            "last_level_id": {"int": 1}}})";
    };
    // Reads the file anew at each call, so it shows what the latest run left. The values are
    // returned as a copy, since the parsed document ends with the call.
    const auto saved = [&file] { return nlohmann::json::parse(ReadFile(file))["values"]; };
    const std::vector<std::string> play = {"play", "--location", "1", "--seconds", "0.1"};
    const auto with = [&play](std::vector<std::string> more) {
        more.insert(more.begin(), play.begin(), play.end());
        return more;
    };
    wonOnce();
    const ProgramRun reminded = Start(play);
    ASSERT_EQ(reminded.exitCode, 0) << reminded.err;
    EXPECT_NE(reminded.out.find("rating window: asked to be reminded after the next win\n"),
              std::string::npos)
        << reminded.out;
    // Being reminded raises last_level_id to level_id, which closes the gap that wonOnce had set
    // up.
    EXPECT_EQ(saved()["last_level_id"]["int"], 2);

    // Opens that gap again; the reminder has just closed it.
    wonOnce();
    const ProgramRun rated = Start(with({"--rate", "5"}));
    ASSERT_EQ(rated.exitCode, 0) << rated.err;
    EXPECT_NE(rated.out.find("rating window: rated 5 stars, the store page opened "
                             "(https://store.example.com/apps/monster-arena)\n"),
              std::string::npos)
        << rated.out;
    const std::string events = ReadFile(folder_ / "data" / "analytics.jsonl");
    const std::size_t at = events.find(R"("event":"rate_us")");
    ASSERT_NE(at, std::string::npos) << events;
    // Cuts the text from the event's name to the end of its line, so the parameters found next
    // belong to this event and not to a later one. They are compared as raw text, which also fixes
    // the order of the keys.
    const std::string line = events.substr(at, events.find('\n', at) - at);
    EXPECT_NE(line.find(R"("parameters":[{"name":"stars_amount","type":"long","value":5}])"),
              std::string::npos)
        << line;
    EXPECT_EQ(saved()["is_allow_to_show"]["string"], "False");
    // wonOnce is not called before this run, because it would overwrite the stored answer that is
    // being tested.
    const ProgramRun again = Start(with({"--rate", "2"}));
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out.find("rating window"), std::string::npos) << again.out;

    // Six stars are refused as a wrong command line, with status 2, before any window could ask.
    const ProgramRun refused = Start({"play", "--no-save", "--rate", "6"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("--rate"), std::string::npos) << refused.err;
}

// A damaged preferences file and broken content stop every command with a message naming the
// file, the place and the problem, exit status 1, and nothing saved is changed or moved.
TEST_F(ProgramTest, DamagedPreferencesAndBrokenContentStopWithoutTouchingTheSavedProfile) {
    const fs::path data = folder_ / "data";
    fs::create_directories(data);
    // One closing brace is missing: three are opened and two closed, so the text breaks off in the
    // middle of the document.
    const std::string damaged = R"({"format": 1, "values": {"wallet": {"int": 12}})";
    std::ofstream(data / "preferences.json") << damaged;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"play"}, {"status"}, {"play", "--location", "1"}}) {
        SCOPED_TRACE(args[0]);
        const ProgramRun run = Start(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.starts_with("preferences: " + (data / "preferences.json").string() +
                                        " is damaged ("))
            << run.err;
        EXPECT_NE(run.err.find("nothing was changed"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(ReadFile(data / "preferences.json"), damaged);
    // The damaged file must be the only entry in the folder: no backup beside it, no renamed copy
    // and no analytics.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1);

    // A sound profile, and content whose mode names a scene the list does not have.
    const std::string sound = R"({"format": 1, "values": {"wallet": {"int": 12}}})";
    std::ofstream(data / "preferences.json") << sound;
    const fs::path content = folder_ / "content";
    fs::copy(MA_CONTENT_DIR, content);
    nlohmann::json modes = nlohmann::json::parse(std::ifstream(content / "modes.json"));
    // Both files are valid JSON by themselves. The fault appears only when the mode's location 7
    // is looked up in the scene list.
    modes["modes"][1]["locations"] = {7};
    std::ofstream(content / "modes.json") << modes.dump(2);
    // The copied list is unchanged; passing its path makes the program read the edited modes.json
    // next to it.
    const std::string list = (content / "scenes.json").string();
    for (const char* command : {"play", "status"}) {
        SCOPED_TRACE(command);
        const ProgramRun run = Start({command, "--scenes", list});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("modes.json"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("7"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(ReadFile(data / "preferences.json"), sound);
    EXPECT_FALSE(fs::exists(data / "analytics.jsonl"));
}

// The stars and the rank live in the preferences file: the next run of the program goes on
// from them, and the rank panel raises the rank the stars have reached.
TEST_F(ProgramTest, StarsAndRankOutliveTheProgram) {
    const fs::path file = folder_ / "data" / "preferences.json";
    fs::create_directories(file.parent_path());
    // Two stars short of the second rank, which begins at 30.
    std::ofstream(file) << R"({"format": 1, "values": {
        "player_stars_amount": {"int": 28}, "player_previous_stars_amount": {"int": 28},
        "player_current_rank_id": {"int": 0}, "privacy_policy_agree": {"string": "True"}}})";
    const ProgramRun first = Start({"play", "--seed", "2", "--json"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const nlohmann::json one = Objects(first.out).at(0);
    // Last place pays 0 stars and would leave the profile at 28, below the 30 of the second rank.
    // Fifth place, with 2, is just enough, so the seed must give at least that.
    ASSERT_GE(one["stars"]["paid"].get<int>(), 2) << one;
    EXPECT_EQ(one["stars"]["after"].get<int>(), 28 + one["stars"]["paid"].get<int>());
    // The report counts ranks from 1 and the preferences file from 0, so ranks 1 and 2 here are
    // the saved ids 0 and 1.
    EXPECT_EQ(one["rank"]["before"], 1);
    EXPECT_EQ(one["rank"]["after"], 2);
    const auto saved = [&file](const char* key) {
        const nlohmann::json doc = nlohmann::json::parse(ReadFile(file), nullptr, false);
        return doc["values"][key]["int"].get<int>();
    };
    // These checks have to come before the second run, which saves its own values over them.
    EXPECT_EQ(saved("player_stars_amount"), one["stars"]["after"]);
    EXPECT_EQ(saved("player_previous_stars_amount"), one["stars"]["after"])
        << "the panel showed it all";
    EXPECT_EQ(saved("player_current_rank_id"), 1);

    const ProgramRun second = Start({"play", "--seed", "3", "--json"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const nlohmann::json two = Objects(second.out).at(0);
    EXPECT_EQ(two["stars"]["before"], one["stars"]["after"]);
    EXPECT_EQ(saved("player_stars_amount"), two["stars"]["after"]);
}

}  // namespace
}  // namespace ma
