/*
 * Passes each line to the attached sinks in list order, before Write returns. The list holds plain
 * pointers, so a sink must outlive its attachment. The console sink is a member listed like the
 * others, which lets SetConsole work by removing and inserting it.
 */
#include "platform/Log.h"

#include <algorithm>
#include <iostream>

namespace ma {

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the three enumerators.
    return "info";
}

void ConsoleLogSink::Write(LogLevel level, std::string_view message) {
    std::cerr << '[' << ToString(level) << "] " << message << '\n';
}

void CapturingLogSink::Write(LogLevel level, std::string_view message) {
    // Copies the text, since the view may not outlive the call.
    entries_.push_back({level, std::string(message)});
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.level == level && e.message == message; });
}

bool CapturingLogSink::Contains(std::string_view message) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.message == message; });
}

Log::Log() {
    sinks_.push_back(&console_);
}

void Log::Write(LogLevel level, std::string_view message) {
    for (LogSink* sink : sinks_) sink->Write(level, message);
}

void Log::AddSink(LogSink* sink) {
    // Duplicates are kept: a sink added twice gets each line twice, and RemoveSink drops one entry
    // per call.
    sinks_.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    const auto it = std::find(sinks_.begin(), sinks_.end(), sink);
    if (it != sinks_.end()) sinks_.erase(it);
}

void Log::SetConsole(bool enabled) {
    // Removing first keeps repeated enabling from listing the console twice.
    RemoveSink(&console_);
    if (enabled) sinks_.insert(sinks_.begin(), &console_);
}

}  // namespace ma
