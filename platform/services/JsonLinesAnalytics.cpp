/*
 * Turns each event into one line of JSON, keeps it in memory and appends it to the file. Both
 * LogEvent forms go through Write, which adds the time and the current user properties and then
 * calls Open, so the file is created by the first event rather than by Initialize. After a file
 * error failed_ stays set and later events are kept in memory only. Readiness is not checked here:
 * an event logged before IsReady is written too.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace ma {

namespace {

nlohmann::ordered_json ParameterJson(const AnalyticsParameter& parameter) {
    nlohmann::ordered_json entry;
    entry["name"] = parameter.name;
    if (const auto* text = std::get_if<std::string>(&parameter.value)) {
        entry["type"] = "string";
        entry["value"] = *text;
    } else if (const auto* number = std::get_if<std::int64_t>(&parameter.value)) {
        entry["type"] = "long";
        entry["value"] = *number;
    } else {
        entry["type"] = "double";
        entry["value"] = std::get<double>(parameter.value);
    }
    return entry;
}

// "2026-06-01T09:00:03.420Z".
std::string UtcTimestamp(const DateTime& utc) {
    char text[32];
    // The ticks within the second, cut down to milliseconds: 4,209,999 gives 420.
    const auto millis = static_cast<int>(utc.Ticks() % DateTime::kTicksPerSecond / 10'000);
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.Year(), utc.Month(),
                  utc.Day(), utc.Hour(), utc.Minute(), utc.Second(), millis);
    return text;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::optional<std::filesystem::path> file,
                                       const GameTime& clock, const LocalClock& wallClock, Log& log,
                                       float startupSeconds)
    : file_(std::move(file)),
      clock_(clock),
      wallClock_(wallClock),
      log_(log),
      startupMicros_(ToMicros(startupSeconds)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (stream_) std::fclose(stream_);
}

std::optional<std::filesystem::path> JsonLinesAnalytics::DefaultFile(Log& log) {
    const auto preferences = Preferences::DefaultFile(log);
    if (!preferences) return std::nullopt;
    return preferences->parent_path() / kFileName;
}

void JsonLinesAnalytics::Initialize(const std::string& /*key*/) {
    // Only the first call sets the time, so calling again does not put readiness off.
    if (!readyAt_) readyAt_ = clock_.unscaledTimeMicros() + startupMicros_;
}

bool JsonLinesAnalytics::IsReady() const {
    return readyAt_ && clock_.unscaledTimeMicros() >= *readyAt_;
}

void JsonLinesAnalytics::LogEvent(const std::string& name) {
    Write(name, {});
}

void JsonLinesAnalytics::LogEvent(const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameters) {
    Write(name, parameters);
}

void JsonLinesAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // Lines already written keep the old value, as each carries its own copy of the properties.
    userProperties_[name] = value;
}

// A line torn by a crash of an earlier run is closed first, so the next line stays whole.
bool JsonLinesAnalytics::Open() {
    if (stream_) return true;
    // A failure is final for the run, so the problem is logged once and not for every event.
    if (failed_ || !file_) return false;
    const auto fail = [this](const std::string& problem) {
        log_.Error("analytics: " + file_->string() + ": " + problem + "; events of this run " +
                   "are not written");
        failed_ = true;
        return false;
    };
    std::error_code error;
    if (file_->has_parent_path()) std::filesystem::create_directories(file_->parent_path(), error);
    // A folder that already exists is not an error.
    if (error) return fail("cannot create the folder (" + error.message() + ")");
    // Append mode with reading: the last byte can be checked below, while writes still go to the
    // end.
    stream_ = std::fopen(file_->c_str(), "a+b");
    if (!stream_) return fail(std::string("cannot open (") + std::strerror(errno) + ")");
    // In an empty file there is no byte to step back to, so the seek fails and the check is
    // skipped.
    if (std::fseek(stream_, -1, SEEK_END) == 0) {
        const int last = std::fgetc(stream_);
        // C requires a reposition between reading and writing on the same stream.
        std::fseek(stream_, 0, SEEK_END);
        if (last != '\n') std::fputc('\n', stream_);
    }
    return true;
}

void JsonLinesAnalytics::Write(const std::string& name,
                               const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json line;
    line["event"] = name;
    line["timestamp"] = UtcTimestamp(wallClock_.UtcNow());
    // Made before the loop, so an event without parameters has an empty array rather than no
    // field.
    line["parameters"] = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& parameter : parameters) {
        line["parameters"].push_back(ParameterJson(parameter));
    }
    line["user_properties"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : userProperties_) line["user_properties"][key] = value;
    // Texts that are not UTF-8 are written with replacement characters rather than lost.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // Kept without the line break and before the file is tried, so lines() has the event even when
    // writing fails.
    lines_.push_back(text);
    if (!Open()) return;
    text += '\n';
    // fwrite may only fill the buffer; a full disk can show up as late as the flush, so both are
    // checked.
    if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size() ||
        std::fflush(stream_) != 0) {
        log_.Error("analytics: " + file_->string() + ": cannot write (" + std::strerror(errno) +
                   "); events of this run are not written");
        std::fclose(stream_);
        // Cleared so that the destructor does not close the stream a second time.
        stream_ = nullptr;
        failed_ = true;
    }
}

}  // namespace ma
