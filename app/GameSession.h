#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/Log.h"

namespace ma {

class Engine;
struct GameContent;

namespace cli {

struct RunOptions;

// How a command uses the saved state.
enum class SavedState {
    // Reads and writes the preferences file; appends to the analytics log.
    Play,
    // Keeps both in memory (play --no-save).
    InMemory,
    // Reads the preferences file and never writes anything.
    Look,
};

// The game as one command runs it: the engine on the options' seed, clock and saved state, its
// log on the error stream, and the content of the options' scene list.
class GameSession {
public:
    // Nothing, with the reason on `err`, when the preferences file is damaged (it is left as it
    // is) or the content cannot be used (every fault is reported: file, place, problem).
    // `maximumFrameSeconds`: see EngineSettings (a window on the wall clock sets it).
    static std::unique_ptr<GameSession> Open(const RunOptions& options, SavedState saved,
                                             std::ostream& err, float maximumFrameSeconds = 0.0f);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine& engine() { return *engine_; }
    const GameContent& content() const { return *content_; }
    std::uint64_t seed() const { return seed_; }
    // The preferences file, or a note that the profile lives in memory.
    std::string where() const;
    const std::optional<std::filesystem::path>& analyticsFile() const { return analyticsFile_; }

private:
    // The game's log lines on the error stream: warnings and errors, information too if asked.
    class ErrorStreamSink : public LogSink {
    public:
        ErrorStreamSink(std::ostream& err, bool verbose) : err_(err), verbose_(verbose) {}
        void Write(LogLevel level, std::string_view message) override;

    private:
        std::ostream& err_;
        bool verbose_;
    };

    GameSession(std::ostream& err, bool verbose) : sink_(err, verbose) {}

    ErrorStreamSink sink_;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<const GameContent> content_;
    std::uint64_t seed_ = 0;
    std::optional<std::filesystem::path> analyticsFile_;
};

}  // namespace cli
}  // namespace ma
