#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace ma {

class DateTime;
struct EngineSettings;
class Log;

namespace cli {

// The options every command takes.
struct RunOptions {
    // Seeds the random source and starts the simulated clock; none: a fresh seed, the real clock.
    std::optional<std::uint64_t> seed;
    // The simulated clock's first moment, "YYYY-MM-DDTHH:MM:SS" in UTC; empty: the default one
    // with a seed, the real clock without.
    std::string startTime;
    // Where the preferences file and the analytics log live; empty: the user's data folder.
    std::string saveDir;
    // The scene list; its folder holds the content.
    std::string scenes;
    // Machine-readable results.
    bool json = false;
    // The game's own information lines on standard error too, not only its warnings and errors.
    bool verbose = false;
};

inline constexpr const char* kDefaultStartTime = "2026-01-01T12:00:00";

// "2026-01-01T12:00:00", with an optional "Z", as a UTC moment; nothing, with `problem` set,
// for anything else.
std::optional<DateTime> ReadStartTime(const std::string& text, std::string& problem);

// Adds the common options to a command, one line each.
void AddRunOptions(CLI::App& command, RunOptions& options);

// The preferences file the options name, or none when the user's data folder cannot be told
// (logged).
std::optional<std::filesystem::path> PreferencesFile(const RunOptions& options, Log& log);
std::optional<std::filesystem::path> AnalyticsFile(const RunOptions& options, Log& log);

// The engine's settings for a run: the seed (or a fresh one) and, with a seed or a start time,
// the simulated clock. The start time was checked when the options were read. The seed used.
std::uint64_t ApplyRunOptions(const RunOptions& options, EngineSettings& settings);

}  // namespace cli
}  // namespace ma
