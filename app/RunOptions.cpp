/*
 * Declares the options the commands share and turns them into file paths and engine settings.
 * ReadStartTime serves twice: as the check while the command line is read, and again in
 * ApplyRunOptions, which therefore does not look at the problem text. Both path functions follow
 * one rule: with no save folder the platform's default file is used, otherwise a fixed name inside
 * that folder.
 */
#include "app/RunOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/OptionChecks.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Excerpt.h"
#include "platform/Preferences.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "scenes/SceneList.h"

namespace ma::cli {

namespace {

// A relative folder is resolved against the working directory at the moment of the call.
std::filesystem::path DataFolder(const RunOptions& options) {
    return std::filesystem::absolute(options.saveDir);
}

}  // namespace

std::optional<DateTime> ReadStartTime(const std::string& text, std::string& problem) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, read = 0;
    // The %n stores how many characters were read and does not count among the 6 fields. sscanf
    // alone would also take short fields: "2026-1-1T1:1:1" fills all six but has 14 characters and
    // fails the length test, which also has to come before text[4] and text[7] are read.
    const bool shaped =
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                    &second, &read) == 6 &&
        (static_cast<std::size_t>(read) == text.size() ||
         (static_cast<std::size_t>(read) + 1 == text.size() && text.back() == 'Z')) &&
        text.size() >= 19 && text[4] == '-' && text[7] == '-';
    if (shaped) {
        const DateTime moment(year, month, day, hour, minute, second, DateTimeKind::Utc);
        // Fields that carried over (month 13, hour 25) named another moment than the text.
        if (moment.Year() == year && moment.Month() == month && moment.Day() == day &&
            moment.Hour() == hour && moment.Minute() == minute && moment.Second() == second &&
            year >= 1) {
            return moment;
        }
    }
    problem = "needs a moment in UTC as YYYY-MM-DDTHH:MM:SS, such as " +
              std::string(kDefaultStartTime) + " (not " + Excerpt(text) + ")";
    return std::nullopt;
}

void AddRunOptions(CLI::App& command, RunOptions& options) {
    // The upper limit is 2^53 - 1; up to there a double holds each whole number exactly, so the
    // limits lose nothing by being doubles.
    AddNumberOption(command, "--seed", {"a seed", true, 0.0, 9007199254740991.0}, options.seed,
                    "seed the random source and simulate the clock from --start-time: the same "
                    "seed, content and options give the same output");
    command
        .add_option("--start-time", options.startTime,
                    std::string("the simulated clock's first moment in UTC (default ") +
                        kDefaultStartTime + " with --seed)")
        ->type_name("YYYY-MM-DDTHH:MM:SS")
        ->check(CLI::Validator(
            [](std::string& text) {
                std::string problem;
                // For CLI11 an empty result means the text is accepted; anything else is the error
                // message.
                return ReadStartTime(text, problem) ? std::string() : problem;
            },
            "", ""));
    command
        .add_option("--save-dir", options.saveDir,
                    "the folder of the preferences file and the analytics log (default: the "
                    "user's data folder)")
        ->type_name("DIR");
    command
        .add_option("--scenes", options.scenes,
                    "the scene list; the content is read from its folder (default: the "
                    "shipped content/scenes.json)")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
    command.add_flag("--json", options.json, "print machine-readable JSON instead of text");
    command.add_flag("--verbose", options.verbose,
                     "print the game's information lines on standard error too");
}

std::optional<std::filesystem::path> PreferencesFile(const RunOptions& options, Log& log) {
    if (options.saveDir.empty()) return Preferences::DefaultFile(log);
    return DataFolder(options) / "preferences.json";
}

std::optional<std::filesystem::path> AnalyticsFile(const RunOptions& options, Log& log) {
    if (options.saveDir.empty()) return JsonLinesAnalytics::DefaultFile(log);
    return DataFolder(options) / JsonLinesAnalytics::kFileName;
}

std::uint64_t ApplyRunOptions(const RunOptions& options, EngineSettings& settings) {
    // The seed is also returned, so a caller can learn which one a run without --seed was given.
    settings.randomSeed = options.seed ? *options.seed : std::random_device{}();
    // Either option alone starts the simulated clock. A start time without a seed fixes the clock
    // but still draws a fresh seed; a seed without a start time uses kDefaultStartTime.
    if (options.seed || !options.startTime.empty()) {
        std::string problem;
        settings.simulatedClockStart = ReadStartTime(
            options.startTime.empty() ? std::string(kDefaultStartTime) : options.startTime,
            problem);
    }
    return settings.randomSeed;
}

}  // namespace ma::cli
