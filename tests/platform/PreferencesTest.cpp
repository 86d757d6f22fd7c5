/*
 * Runs the JSON-backed preference store against real files in a fresh temporary folder for each
 * test. The usual path is to change values through one store, then build a second store on the
 * same file or read its raw bytes, so that what reached the disk is checked apart from what is
 * held in memory. The fixture's log feeds a capturing sink, which shows how many errors an
 * operation reported and what they said. Forked children supply what a single process cannot: a
 * separate writer, a dead or living process id, a fatal signal and a kill in the middle of a save.
 */
#include "platform/Preferences.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace ma {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be opened gives an empty string, just as an empty file does, so a test for
// absence needs fs::exists instead. Binary mode keeps the bytes exactly as stored, which the
// before-and-after comparisons rely on.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a store opens it. Existing content is replaced. The parent folder must exist already,
// since a failed open goes unreported here.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Looks at the folder's direct entries and compares names, not contents. The iterator's order is
// unspecified, so callers check the count or search the result and index it only after asserting a
// single match. A missing folder throws.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    return found;
}

using test::RunInChildProcess;

// GoogleTest builds a new fixture for each test, so folder, log and captured entries start fresh.
// Tests that loop over cases share one fixture across the loop and have to separate the cases
// themselves, with sink_.Clear() and often a subfolder per case.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
        // pattern holds the real path only after the call. The unique name keeps test processes
        // running side by side out of each other's files. The preferences file itself is not
        // created, so a test begins with a missing file.
        std::string pattern = (fs::temp_directory_path() / "ma-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ / "preferences.json";
        log_.SetConsole(false);
        log_.AddSink(&sink_);
    }
    // Runs after the test body has returned, when the stores it held as locals are already
    // destroyed. Symbolic links inside the folder are removed themselves, not followed.
    void TearDown() override { fs::remove_all(folder_); }

    // Returns copies of the error messages captured since the start or the last sink_.Clear().
    // Warnings are left out, so an empty result does not mean that nothing was logged.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& entry : sink_.entries())
            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
        return errors;
    }

    fs::path folder_;
    fs::path file_;
    Log log_;
    CapturingLogSink sink_;
};

TEST_F(PreferencesTest, KeepsEachTypeExactlyInTheDocumentedFormat) {
    {
        Preferences prefs(log_, file_);
        EXPECT_TRUE(prefs.SetInt("wallet", 120));
        EXPECT_TRUE(prefs.SetString("vibration_state", "True"));
        EXPECT_TRUE(prefs.SetFloat("x", 0.5f));
    }
    // Comparing parsed documents leaves key order and white space free to change, while names,
    // nesting and value types stay fixed.
    EXPECT_EQ(json::parse(ReadBytes(file_)), json::parse(R"({"format": 1, "values": {
        "wallet": {"int": 120}, "vibration_state": {"string": "True"}, "x": {"float": 0.5}}})"));

    const std::vector<std::int32_t> ints = {0, -1, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
    // These values break easily in decimal text: 0.1f has no exact binary form, -0.0f can lose its
    // sign, and the smallest and largest floats can underflow or overflow when converted through
    // too few digits or too narrow a range.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       3.14159274f,
                                       123456.789f,
                                       1e-30f,
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest()};
    // The explicit length of 10 counts three letters, the zero byte and six more letters. Built
    // from the literal alone, the string would end at the zero byte and the embedded case would go
    // untested.
    const std::vector<std::string> texts = {"", "False", "Ünïcødé ✓ 🐉",
                                            "quote \" backslash \\ newline \n tab \t",
                                            std::string("nul\0inside", 10)};
    {
        Preferences prefs(log_, file_);
        for (std::size_t i = 0; i < ints.size(); ++i)
            prefs.SetInt("int" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i)
            prefs.SetFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < texts.size(); ++i)
            prefs.SetString("text" + std::to_string(i), texts[i]);
        prefs.SetInt("ключ ✓", 7);
    }
    Preferences reread(log_, file_);
    // The fallbacks 42 and "?" appear in none of the lists, so a key that was lost or stored under
    // another type cannot pass by returning its default.
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(reread.GetInt("int" + std::to_string(i), 42), ints[i]);
    // Bits are compared because -0.0f == 0.0f is true, which would hide a lost sign.
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reread.GetFloat("float" + std::to_string(i), 42)),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << "float " << floats[i];
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(reread.GetString("text" + std::to_string(i), "?"), texts[i]);
    EXPECT_EQ(reread.GetInt("ключ ✓"), 7);
    // Written by the first store and not touched by the second, so this shows that a later store's
    // saves carry over the entries it found in the file.
    EXPECT_EQ(reread.GetInt("wallet"), 120);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PreferencesTest, ValuesWrittenByAnotherProcessAreReadBack) {
    // The child works on its own copy of memory, so nothing it logs or stores there reaches the
    // fixture. The file and the exit code are the two ways back, and && turns the first failed
    // setter into exit code 1.
    const int exitCode = RunInChildProcess([&] {
        Log log;
        log.SetConsole(false);
        Preferences prefs(log, file_);
        const bool stored = prefs.SetInt("wallet", 120) && prefs.SetFloat("volume", 0.25f) &&
                            prefs.SetString("vibration_state", "False");
        return stored ? 0 : 1;
    });
    ASSERT_EQ(exitCode, 0);

    // Built after the child has finished, so these values can have come from the file alone.
    Preferences prefs(log_, file_);
    EXPECT_EQ(prefs.GetInt("wallet"), 120);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("vibration_state"), "False");
}

TEST_F(PreferencesTest, KeyHoldsOneTypeAndGettersNeverStoreTheirDefault) {
    Preferences prefs(log_, file_);
    EXPECT_EQ(prefs.GetInt("missing", 5), 5);
    EXPECT_EQ(prefs.GetString("missing", "dflt"), "dflt");
    EXPECT_FALSE(prefs.HasKey("missing"));
    EXPECT_FALSE(fs::exists(file_)) << "reading must not write anything";

    prefs.SetString("vibration_state", "True");
    prefs.SetInt("wallet", 120);
    prefs.SetFloat("volume", 0.5f);
    // Asking for the wrong type acts like asking for a missing key: the caller's default comes
    // back and nothing is converted. The float 0.5 read as an int gives 3 here, not 0.
    EXPECT_EQ(prefs.GetInt("vibration_state", 7), 7);
    EXPECT_EQ(prefs.GetFloat("wallet", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("volume", "dflt"), "dflt");
    EXPECT_EQ(prefs.GetInt("volume", 3), 3);

    // Setting another type replaces the key's type.
    prefs.SetInt("vibration_state", 1);
    EXPECT_EQ(prefs.GetString("vibration_state", "dflt"), "dflt");
    EXPECT_EQ(prefs.GetInt("vibration_state"), 1);

    EXPECT_TRUE(prefs.DeleteKey("wallet"));
    // Deleting an absent key succeeds, because the key is gone afterwards as requested. False is
    // left for requests that are refused or cannot be saved.
    EXPECT_TRUE(prefs.DeleteKey("never_there"));
    EXPECT_FALSE(prefs.HasKey("wallet"));
    {
        // Opened while prefs is still alive, so the changes must be on disk when their calls
        // return, not just once the first store is destroyed.
        Preferences reread(log_, file_);
        EXPECT_FALSE(reread.HasKey("wallet"));
        EXPECT_TRUE(reread.HasKey("volume"));
        EXPECT_EQ(reread.GetInt("vibration_state"), 1);
    }
    EXPECT_TRUE(prefs.DeleteAll());
    EXPECT_FALSE(prefs.HasKey("volume"));
    Preferences reread(log_, file_);
    EXPECT_FALSE(reread.HasKey("volume"));
    EXPECT_FALSE(reread.HasKey("vibration_state"));
}

// A refused change has to return false, log exactly one error and leave both memory and file
// untouched. The store holds a valid wallet value beforehand, so a setter that erased the old
// value before checking the new one would be caught.
TEST_F(PreferencesTest, RejectedChangesLeaveStoreAndFileAsTheyWere) {
    struct Case {
        const char* name;
        std::function<bool(Preferences&)> change;
    };
    // The UTF-8 rows cover different ways to be malformed: \xc0\xaf spends two bytes on a slash
    // that fits in one, \xed\xa0\x80 encodes the surrogate U+D800, and \xe2\x9c is a three-byte
    // sequence without its last byte. JSON has no way to write NaN or infinity, so those floats
    // are refused as well.
    const std::vector<Case> cases = {
        {"empty key, int", [](Preferences& p) { return p.SetInt("", 1); }},
        {"empty key, float", [](Preferences& p) { return p.SetFloat("", 1); }},
        {"empty key, string", [](Preferences& p) { return p.SetString("", "a"); }},
        {"empty key, delete", [](Preferences& p) { return p.DeleteKey(""); }},
        {"key not UTF-8", [](Preferences& p) { return p.SetInt("wallet\xff", 1); }},
        {"text overlong UTF-8", [](Preferences& p) { return p.SetString("wallet", "\xc0\xaf"); }},
        {"text surrogate", [](Preferences& p) { return p.SetString("wallet", "\xed\xa0\x80"); }},
        {"text cut sequence", [](Preferences& p) { return p.SetString("wallet", "ab\xe2\x9c"); }},
        {"float NaN",
         [](Preferences& p) {
             return p.SetFloat("wallet", std::numeric_limits<float>::quiet_NaN());
         }},
        {"float infinity",
         [](Preferences& p) {
             return p.SetFloat("wallet", -std::numeric_limits<float>::infinity());
         }},
    };
    Preferences prefs(log_, file_);
    prefs.SetInt("wallet", 120);
    const std::string before = ReadBytes(file_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, errors from earlier rows would add up and the count of one below would
        // fail from the second row on.
        sink_.Clear();
        EXPECT_FALSE(c.change(prefs));
        EXPECT_EQ(Errors().size(), 1u);
        EXPECT_EQ(prefs.GetInt("wallet"), 120);
        EXPECT_FALSE(prefs.HasKey(""));
        EXPECT_EQ(ReadBytes(file_), before);
    }
    // Memory and bytes were checked inside the loop; this confirms that the file left behind still
    // loads.
    Preferences reread(log_, file_);
    EXPECT_EQ(reread.GetInt("wallet"), 120);
}

// Loading a file that cannot be fully understood must lose nothing: the store reports it once,
// renames it with its bytes intact and starts empty. Each row gives the file's bytes and a
// fragment of the message that names the problem.
TEST_F(PreferencesTest, DamagedFileIsReportedMovedAsideIntactAndReplacedByDefaults) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // The numeric rows sit just past the limits or well beyond them: 2147483648 is one more than
    // the largest 32-bit int, and 1e39 exceeds the largest float, about 3.4e38. An int written as
    // text or as 1.5 is refused, not converted.
    const std::vector<Case> cases = {
        {"truncated", R"({"format": 1, "values": {"wallet": {"int": 12)", "parse error"},
        {"garbled", "\x89PNG\r\n\x1a\n\x01\x02 garbage", "parse error"},
        {"empty", "", "parse error"},
        {"not UTF-8", "{\"format\": 1, \"values\": {\"w\xff\": {\"int\": 1}}}", "parse error"},
        {"not an object", "[1, 2, 3]", "the top level is not an object"},
        {"no values", R"({"format": 1})", "no \"values\" entry"},
        {"newer format", R"({"format": 2, "values": {}})", "unsupported format 2"},
        {"values a list", R"({"format": 1, "values": []})", "\"values\" is not an object"},
        {"int as text", R"({"format": 1, "values": {"wallet": {"int": "120"}}})",
         "value \"wallet\": int is not a whole number"},
        {"int as fraction", R"({"format": 1, "values": {"wallet": {"int": 1.5}}})",
         "value \"wallet\": int is not a whole number"},
        {"int too large", R"({"format": 1, "values": {"wallet": {"int": 2147483648}}})",
         "value \"wallet\": int 2147483648 is out of 32-bit range"},
        {"float too large", R"({"format": 1, "values": {"wallet": {"float": 1e39}}})",
         "out of 32-bit range"},
        {"unknown type", R"({"format": 1, "values": {"wallet": {"bool": true}}})",
         "value \"wallet\": unknown type \"bool\""},
        {"two types", R"({"format": 1, "values": {"wallet": {"int": 1, "string": "a"}}})",
         "value \"wallet\" is not an object with one of"},
        // One bad entry condemns the whole file, good entries included.
        {"one bad among good",
         R"({"format": 1, "values": {"a_good": {"int": 1}, "wallet": {"string": 5}}})",
         "value \"wallet\": string is not a text"},
        // What the file holds is never echoed whole nor walked without a bound.
        {"format nested 100,000 deep",
         "{\"format\": " + std::string(100000, '[') + std::string(100000, ']') +
             ", \"values\": {}}",
         "values are nested deeper than 64 levels"},
        {"format a long text",
         R"({"format": ")" + std::string(3'000'000, 'f') + R"(", "values": {}})",
         "unsupported format \"ffff"},
        {"key 3 MB long",
         R"({"format": 1, "values": {")" + std::string(3'000'000, 'k') + R"(": {"int": "1"}}})",
         "kkk...\" (3000000 bytes): int is not a whole number"},
        {"3 MB text with a raw control character",
         R"({"format": 1, "values": {"skin": {"string": ")" + std::string(3'000'000, 's') +
             "\x01\"}}}",
         "control character U+0001 (SOH) must be escaped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per row keeps the moved-aside files apart, so exactly one can be expected
        // below.
        const fs::path folder = folder_ / c.name;
        const fs::path file = folder / "preferences.json";
        fs::create_directories(folder);
        WriteBytes(file, c.bytes);
        sink_.Clear();

        Preferences prefs(log_, file);
        // Has to be an ASSERT, since the next line indexes the first error and would read past the
        // end of an empty list.
        ASSERT_EQ(Errors().size(), 1u);
        const std::string error = Errors()[0];
        EXPECT_NE(error.find(file.string() + " is damaged ("), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        EXPECT_NE(error.find("starting from defaults"), std::string::npos) << error;
        // The message holds two paths, the original and the moved-aside one, and 400 bytes are
        // left for the rest. Echoing a 3 MB key or text from the file would break this bound at
        // once.
        EXPECT_LT(error.size(), 2 * file.string().size() + 400) << error;

        const auto aside = FilesStartingWith(folder, "preferences.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(error.find("moved aside to " + aside[0].string()), std::string::npos) << error;
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
        // Starting from defaults does not write a file; the next one appears with the first
        // successful change below.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_FALSE(prefs.HasKey("wallet"));
        EXPECT_FALSE(prefs.HasKey("a_good"));

        EXPECT_TRUE(prefs.SetInt("wallet", 5));
        Preferences reread(log_, file);
        EXPECT_EQ(reread.GetInt("wallet"), 5);
        // Still the one error from the first load: neither the save nor the second load may add
        // another.
        EXPECT_EQ(Errors().size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
    }
}

TEST_F(PreferencesTest, MovingAsideNeverReplacesAnEarlierDamagedFile) {
    // Occupy the names for this second and the next two, so the store has to pick another.
    std::vector<std::pair<fs::path, std::string>> earlier;
    // Damaged files are named after the local time in seconds, so two in the same second would
    // clash. Three names in a row are taken because the clock may tick between this call and the
    // store's own reading of it.
    const std::time_t now = std::time(nullptr);
    for (int offset = 0; offset < 3; ++offset) {
        const std::time_t moment = now + offset;
        std::tm local{};
        localtime_r(&moment, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        const fs::path name = file_.string() + ".damaged-" + stamp;
        earlier.emplace_back(name, "earlier damage " + std::to_string(offset));
        WriteBytes(name, earlier.back().second);
    }
    WriteBytes(file_, "{ not json");

    Preferences prefs(log_, file_);
    const auto aside = FilesStartingWith(folder_, "preferences.json.damaged-");
    // Three earlier files plus the new one. A store that overwrote a taken name would leave three.
    ASSERT_EQ(aside.size(), 4u);
    for (const auto& [name, bytes] : earlier) EXPECT_EQ(ReadBytes(name), bytes);
    // Searched by content because the test does not fix which free name the store picks.
    const auto added = std::find_if(aside.begin(), aside.end(), [&](const fs::path& p) {
        return ReadBytes(p) == "{ not json";
    });
    ASSERT_NE(added, aside.end());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("moved aside to " + added->string()), std::string::npos);
}

TEST_F(PreferencesTest, FailedWriteKeepsTheOldFileAndTheValueInMemoryUntilSaved) {
    Preferences prefs(log_, file_);
    ASSERT_TRUE(prefs.SetInt("wallet", 120));
    const std::string before = ReadBytes(file_);
    const std::string big(4096, 'x');

    // A file size limit makes the write fail the way a full disk does, even for root.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Crossing the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with EFBIG instead, whose text is the "File too large" looked for
    // below.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowering just the soft limit lets the process raise it again without privileges. The
    // 4096-byte value cannot fit in 1024 bytes, while the existing small file stays under the
    // limit.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    // Results go into locals and are checked after the limit is lifted. An assertion that returned
    // early in between would leave the limit and the ignored signal in force for later tests, and
    // test output sent to a file could hit the limit too.
    const bool stored = prefs.SetString("skin", big);
    const bool savedWhileFull = prefs.Save();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(stored);
    EXPECT_FALSE(savedWhileFull);
    // One error from SetString and one from Save, so a repeated failure is reported again.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_NE(Errors()[0].find("cannot save " + file_.string()), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find("File too large"), std::string::npos) << Errors()[0];
    EXPECT_EQ(ReadBytes(file_), before);
    EXPECT_EQ(prefs.GetString("skin"), big);
    EXPECT_TRUE(FilesStartingWith(folder_, "preferences.json.tmp.").empty());

    // No setter is called between the failure and this save, so the value that reaches the file
    // must be the one kept in memory.
    EXPECT_TRUE(prefs.Save());
    Preferences reread(log_, file_);
    EXPECT_EQ(reread.GetString("skin"), big);
    EXPECT_EQ(reread.GetInt("wallet"), 120);
}

TEST_F(PreferencesTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProcess) {
    {
        Preferences prefs(log_, file_);
        ASSERT_TRUE(prefs.SetInt("wallet", 120));
    }
    const std::string before = ReadBytes(file_);
    // As under "ulimit -f 1", with the default action of SIGXFSZ, which ends the process.
    const int exitCode = RunInChildProcess([&] {
        // A child inherits its parent's signal handling, so the default is set explicitly. Signal
        // and limit are both in place before the store is built, which leaves it to the store to
        // keep the signal from ending the process. The hard limit is lowered too, which is
        // harmless in a child that is about to exit.
        signal(SIGXFSZ, SIG_DFL);
        rlimit small{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &small);
        Log log;
        log.SetConsole(false);
        CapturingLogSink sink;
        log.AddSink(&sink);
        Preferences prefs(log, file_);
        const std::string big(4096, 'x');
        // The exit codes tell the steps apart: 2 if the save claimed success, 3 if memory lost a
        // value, 4 if no error named the cause.
        if (prefs.SetString("skin", big)) return 2;
        if (prefs.GetString("skin") != big || prefs.GetInt("wallet") != 120) return 3;
        const bool reported =
            std::any_of(sink.entries().begin(), sink.entries().end(), [](auto& e) {
                return e.level == LogLevel::Error &&
                       e.message.find("File too large") != std::string::npos;
            });
        return reported ? 0 : 4;
    });
    EXPECT_EQ(exitCode, 0) << "-1: the process was ended by a signal";
    EXPECT_EQ(ReadBytes(file_), before);
    EXPECT_TRUE(FilesStartingWith(folder_, "preferences.json.tmp.").empty());
}

TEST_F(PreferencesTest, AStartRemovesTheTemporaryFilesOfSavesThatWereCutOff) {
    // Forking a child that exits at once yields a process id known to have ended. waitpid is
    // needed because an unreaped child still occupies its id and would look alive.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const pid_t running = fork();
    if (running == 0) {
        pause();
        _exit(0);
    }
    const std::string temporary = file_.string() + ".tmp.";
    // The names follow the pattern target, ".tmp.", process id, dot, number. The row with this
    // process's own id matters because that process is alive, so a check for a living process
    // would not be enough to remove it.
    const std::vector<fs::path> stale = {temporary + std::to_string(ended) + ".0",
                                         temporary + std::to_string(ended) + ".17",
                                         temporary + std::to_string(getpid()) + ".3"};
    // The name has to match completely before a file is removed: the id must be a number, nothing
    // may follow the last number, and the part in front must be this store's file name.
    const std::vector<fs::path> kept = {
        temporary + std::to_string(running) + ".0",  // a save in progress elsewhere
        temporary + "notapid.1",
        temporary + std::to_string(ended) + ".0.bak",
        folder_ / ("other.json.tmp." + std::to_string(ended) + ".0"),
    };
    for (const auto& path : stale) WriteBytes(path, "{\"format\": 1, \"val");
    for (const auto& path : kept) WriteBytes(path, "kept");
    WriteBytes(file_, R"({"format": 1, "values": {"wallet": {"int": 7}}})");

    // The cleanup happens in the constructor, so the paused child must still be alive here.
    // Killing it earlier would make its file stale and the first kept row would fail.
    Preferences prefs(log_, file_);
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    EXPECT_EQ(prefs.GetInt("wallet"), 7);
    for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    for (const auto& path : kept) EXPECT_EQ(ReadBytes(path), "kept") << path;
    EXPECT_TRUE(Errors().empty());
}

// Saving by renaming a new file over the path would replace a link with a plain file and leave its
// target outdated. The rows check that the store finds the end of the link first and does its work
// there, temporary and moved-aside files included.
TEST_F(PreferencesTest, AFileThatIsALinkIsWrittenThroughAndStaysALink) {
    struct Case {
        const char* name;
        // Makes the link at `link`, returns the file it ends at.
        std::function<fs::path(const fs::path& link, const fs::path& real)> prepare;
        const char* before;  // the target's bytes, none for a link to a missing file
    };
    const char* saved = R"({"format": 1, "values": {"wallet": {"int": 7}}})";
    const std::vector<Case> cases = {
        {"relative link",
         [](const fs::path& link, const fs::path&) {
             // A relative target counts from the folder that holds the link, not from the working
             // directory: data/../real/target.json ends in real.
             fs::create_symlink("../real/target.json", link);
             return link.parent_path().parent_path() / "real" / "target.json";
         },
         saved},
        {"chain of two links",
         [](const fs::path& link, const fs::path& real) {
             fs::create_symlink(real / "middle.json", link);
             fs::create_symlink("target.json", real / "middle.json");
             return real / "target.json";
         },
         saved},
        {"link to a file not made yet",
         [](const fs::path& link, const fs::path& real) {
             fs::create_symlink(real / "target.json", link);
             return real / "target.json";
         },
         nullptr},
        {"link to a damaged file",
         [](const fs::path& link, const fs::path& real) {
             fs::create_symlink(real / "target.json", link);
             return real / "target.json";
         },
         "{ damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = folder_ / c.name;
        const fs::path real = folder / "real";
        const fs::path link = folder / "data" / "preferences.json";
        // Both folders must exist before prepare runs, because create_symlink does not make
        // missing parents.
        fs::create_directories(real);
        fs::create_directories(link.parent_path());
        const fs::path target = c.prepare(link, real);
        if (c.before) WriteBytes(target, c.before);
        // read_symlink returns the path stored in the link without resolving it, so equal results
        // before and after show that the link was left as it was.
        const auto linkAt = [&] { return fs::read_symlink(link); };
        const fs::path pointsAt = linkAt();
        sink_.Clear();

        Preferences prefs(log_, link);
        // This compares pointers, which works because the rows hold the very pointer saved. The
        // rows with a damaged or missing target fall back to the default 0.
        EXPECT_EQ(prefs.GetInt("wallet"), c.before == saved ? 7 : 0);
        EXPECT_TRUE(prefs.SetInt("wallet", 9));
        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(linkAt(), pointsAt);
        EXPECT_EQ(json::parse(ReadBytes(target))["values"]["wallet"]["int"], 9);
        EXPECT_EQ(Preferences(log_, link).GetInt("wallet"), 9);
        // The new file was made beside the target; nothing is left beside the link.
        EXPECT_EQ(std::distance(fs::directory_iterator(link.parent_path()), {}), 1);
        EXPECT_TRUE(FilesStartingWith(real, "target.json.tmp.").empty());
        if (c.before && std::string_view(c.before) == "{ damaged") {
            const auto aside = FilesStartingWith(real, "target.json.damaged-");
            // The moved-aside file lies beside the target and carries the target's name, not the
            // link's.
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(ReadBytes(aside[0]), c.before);
            EXPECT_EQ(Errors().size(), 1u);
        } else {
            EXPECT_TRUE(Errors().empty());
        }
    }
}

// When the path cannot serve as a file, the store reports it once, keeps working in memory and
// leaves the obstacle alone.
TEST_F(PreferencesTest, UnusableFileKeepsValuesInMemoryAndTouchesNothing) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& folder)> prepare;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"file is a folder",
         [](const fs::path& folder) {
             // The folder has something inside, so it cannot be removed or replaced as an empty
             // one could.
             fs::create_directories(folder / "preferences.json" / "inside");
             return folder / "preferences.json";
         },
         "not a regular file"},
        {"folder is a file",
         [](const fs::path& folder) {
             WriteBytes(folder / "data", "plain file");
             return folder / "data" / "preferences.json";
         },
         "cannot create the folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = folder_ / c.name;
        fs::create_directories(folder);
        const fs::path file = c.prepare(folder);
        sink_.Clear();

        Preferences prefs(log_, file);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find(c.problem), std::string::npos) << Errors()[0];
        EXPECT_NE(Errors()[0].find("kept in memory only"), std::string::npos) << Errors()[0];
        EXPECT_FALSE(prefs.persistent());
        // Setting succeeds although nothing reaches the disk; persistent() is how a caller learns
        // that the values will not outlast the store.
        EXPECT_TRUE(prefs.SetInt("wallet", 3));
        EXPECT_EQ(prefs.GetInt("wallet"), 3);
        // The obstacle is still the folder's one entry, so no temporary or moved-aside file was
        // made next to it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

TEST_F(PreferencesTest, WriterKilledAtAnyMomentLeavesAWholeEarlierState) {
    // Each round the child goes on from the file's counter: padding for the next value first,
    // then the counter, reporting every counter it stored. The padding makes each write long
    // enough for kills to land inside it.
    constexpr std::size_t kPadding = 20000;
    // The seed differs between runs to vary the delays and is put in the trace so that a failure
    // shows it. Reusing it repeats the delays, but not the exact point of each kill, which depends
    // on scheduling.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 15000);
    int progress = 0;

    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int reported = 0;
        {
            // The store lives in its own scope and is gone before the fork. Starting reported at
            // the file's counter keeps the bounds below valid when the child is killed before it
            // reports anything.
            Preferences before(log_, file_);
            reported = before.GetInt("counter");
        }
        const int start = reported;
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            Log log;
            log.SetConsole(false);
            Preferences prefs(log, file_);
            for (int i = prefs.GetInt("counter") + 1;; ++i) {
                // Two saves per step give two valid states. For i = 13 the file first holds
                // padding '3' with counter 12, then padding '3' with counter 13. _exit skips the
                // cleanup the child inherited from the test program.
                if (!prefs.SetString("padding", std::string(kPadding, char('0' + i % 10))) ||
                    !prefs.SetInt("counter", i))
                    _exit(1);
                // An int is far below the size up to which pipe writes are atomic, so the parent
                // does not see half a number. It is sent after the save, so a reported counter is
                // already in the file.
                if (write(channel[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        // The parent must give up its write end, or the draining loop below would wait forever for
        // an end of file after the child has died.
        close(channel[1]);
        // On a loaded machine every kill may land before the first save; the last round then
        // waits for one, so that a writer that never gets through is told from a slow one.
        if (round == kRounds - 1 && progress == 0) {
            int first = 0;
            if (read(channel[0], &first, sizeof first) == sizeof first) reported = first;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        // Data already in the pipe outlives its writer, so this reads up to the last counter
        // reported before the kill.
        for (int value = 0; read(channel[0], &value, sizeof value) == sizeof value;)
            reported = value;
        close(channel[0]);

        if (!fs::exists(file_)) {
            EXPECT_EQ(reported, 0);
            continue;
        }
        const json document = json::parse(ReadBytes(file_));  // throws if torn
        // The counter is missing when the kill came after the first padding save and before the
        // first counter save. It then counts as 0, with padding '1'.
        const int counter = document["values"].value("counter", json{{"int", 0}})["int"];
        EXPECT_GE(counter, reported);
        // The kill can fall between saving a counter and reporting it, so with 12 reported the
        // file may hold 12 or 13, but no more.
        EXPECT_LE(counter, reported + 1);
        if (document["values"].contains("padding")) {
            const std::string padding = document["values"]["padding"]["string"];
            ASSERT_EQ(padding.size(), kPadding);
            EXPECT_EQ(padding.find_first_not_of(padding[0]), std::string::npos);
            // With counter 12 the padding is '2' if step 12 was the last to save anything, or '3'
            // if the padding for 13 got through. Another digit would mean that saves were lost or
            // reordered.
            EXPECT_TRUE(padding[0] == '0' + counter % 10 || padding[0] == '0' + (counter + 1) % 10)
                << "padding " << padding[0] << " with counter " << counter;
        }
        progress += counter - start;
    }
    EXPECT_GT(progress, 0) << "the writer never got a write through";
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(FilesStartingWith(folder_, "preferences.json.damaged-").empty());
    // The killed writers' unfinished temporary files go with the next start.
    Preferences next(log_, file_);
    EXPECT_TRUE(FilesStartingWith(folder_, "preferences.json.tmp.").empty());
}

// Sets or unsets environment variables for the length of a scope and then puts back what was
// there. The environment belongs to the whole process, so other threads must not use it meanwhile.
// The names are kept as pointers and must outlive the object, and a name should be listed once,
// since restoring runs in list order.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(
        std::vector<std::pair<const char*, std::optional<std::string>>> set) {
        for (const auto& [name, value] : set) {
            const char* old = std::getenv(name);
            // The old value is copied because setenv and unsetenv may invalidate the pointer from
            // getenv. A variable that was unset is kept as nullopt, so it is removed again later
            // and not left empty.
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            Apply(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) Apply(name, value);
    }

private:
    static void Apply(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(PreferencesTest, DefaultFileFollowsTheDataFolderVariables) {
    using Env = std::optional<std::string>;
    struct Case {
        Env own, xdg, home;
        std::optional<std::string> expected;
        std::optional<LogLevel> logged;
    };
    // The rows fix the order of precedence: the game's own variable, then XDG_DATA_HOME, then
    // HOME. An empty own variable counts as unset. A relative XDG_DATA_HOME is skipped with a
    // warning, but a relative own variable is an error without a fallback, and "~" is not
    // expanded.
    const std::vector<Case> cases = {
        {"/data/ma", "/xdg", "/home/u", "/data/ma/preferences.json", {}},
        {"", "/xdg", "/home/u", "/xdg/monster-arena/preferences.json", {}},
        {{}, {}, "/home/u", "/home/u/.local/share/monster-arena/preferences.json", {}},
        {{},
         "xdg/relative",
         "/home/u",
         "/home/u/.local/share/monster-arena/preferences.json",
         LogLevel::Warning},
        {"relative/dir", "/xdg", "/home/u", {}, LogLevel::Error},
        {"~/games", "/xdg", "/home/u", {}, LogLevel::Error},
        {{}, {}, {}, {}, LogLevel::Error},
        {{}, {}, "home/relative", {}, LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own.value_or("(unset)") + " " + c.xdg.value_or("(unset)") + " " +
                     c.home.value_or("(unset)"));
        // Declared inside the loop, so one row's variables are restored before the next row sets
        // its own.
        ScopedEnvironment env(
            {{"MONSTER_ARENA_DATA_DIR", c.own}, {"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}});
        sink_.Clear();
        const auto file = Preferences::DefaultFile(log_);
        EXPECT_EQ(file ? std::optional<std::string>(file->string()) : std::nullopt, c.expected);
        ASSERT_EQ(sink_.entries().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(sink_.entries()[0].level, *c.logged);
        }
    }
}

TEST_F(PreferencesTest, DefaultStoreCreatesItsDataFolder) {
    // Neither "new" nor "data" exists yet, so the store has to create more than one level. The
    // path lies in the fixture's folder and is removed with it.
    const fs::path data = folder_ / "new" / "data";
    ScopedEnvironment env({{"MONSTER_ARENA_DATA_DIR", data.string()}});
    Preferences prefs(log_);
    EXPECT_EQ(prefs.file(), data / "preferences.json");
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(prefs.SetInt("wallet", 9));
    // A second store without a path must arrive at the same file through the variable.
    EXPECT_EQ(Preferences(log_).GetInt("wallet"), 9);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace ma
