#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

}  // namespace
}  // namespace ma
