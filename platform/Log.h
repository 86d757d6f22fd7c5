#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ma {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

// Writes each line to standard error, prefixed by its level.
class ConsoleLogSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override;
};

// Keeps every line; tests read it.
class CapturingLogSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
        bool operator==(const Entry&) const = default;
    };

    void Write(LogLevel level, std::string_view message) override;
    const std::vector<Entry>& entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view message) const;
    bool Contains(std::string_view message) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

// The engine's log: info, warning and error lines, handed to every attached sink in order.
class Log {
public:
    Log();
    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message);

    // Sinks are not owned; the console sink is attached until SetConsole(false).
    void AddSink(LogSink* sink);
    void RemoveSink(LogSink* sink);
    void SetConsole(bool enabled);

private:
    ConsoleLogSink console_;
    std::vector<LogSink*> sinks_;
};

}  // namespace ma
