#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameTime.h"
#include "platform/services/AnalyticsService.h"

namespace ma {

class GameTime;
class LocalClock;
class Log;

// The local analytics service: one JSON line per event, appended to a file and flushed at
// once, so two runs add to one file and a crash loses at most the line being written:
//   {"event":"level_start","timestamp":"2026-06-01T09:00:03.420Z","parameters":[{"name":
//    "level_id","type":"string","value":"1"},{"name":"time","type":"long","value":12}],
//    "user_properties":{"screen":"menu"}}
// (one line in the file). The timestamp is the moment of the event in UTC, by the device's
// clock, to the millisecond. Parameter types are "string", "long" and "double"; the user
// properties are those set before the event. It becomes ready `startupSeconds` of real time
// after Initialize, by the engine's clock.
class JsonLinesAnalytics : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // No file: the lines are kept in memory only (see lines()).
    JsonLinesAnalytics(std::optional<std::filesystem::path> file, const GameTime& clock,
                       const LocalClock& wallClock, Log& log, float startupSeconds);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    // analytics.jsonl beside the preferences file, in the user's data folder; none when that
    // folder cannot be told (the problem is logged).
    static std::optional<std::filesystem::path> DefaultFile(Log& log);

    void Initialize(const std::string& key) override;
    bool IsReady() const override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // The lines written by this run, in order.
    const std::vector<std::string>& lines() const { return lines_; }
    const std::optional<std::filesystem::path>& file() const { return file_; }

private:
    void Write(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    bool Open();

    std::optional<std::filesystem::path> file_;
    const GameTime& clock_;
    const LocalClock& wallClock_;
    Log& log_;
    Micros startupMicros_;
    std::optional<Micros> readyAt_;
    std::map<std::string, std::string> userProperties_;
    std::vector<std::string> lines_;
    std::FILE* stream_ = nullptr;
    bool failed_ = false;
};

}  // namespace ma
