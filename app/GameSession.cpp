/*
 * Builds what one command needs to run the game: settings from the options, then the engine, then
 * the content of the scene list. Open goes through these steps in order and returns a session only
 * when all of them succeed, so the accessors can dereference the engine and the content without a
 * check. One sink serves first a short-lived log and then the engine's own, so messages from both
 * stages reach the same error stream.
 */
#include "app/GameSession.h"

#include <ostream>

#include "app/RunOptions.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneList.h"

namespace ma::cli {

void GameSession::ErrorStreamSink::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info && !verbose_) return;
    err_ << '[' << ToString(level) << "] " << message << '\n';
}

// Defined here, where Engine is a complete type: the header only declares it, and unique_ptr needs
// the full type to delete it.
GameSession::~GameSession() = default;

std::unique_ptr<GameSession> GameSession::Open(const RunOptions& options, SavedState saved,
                                               std::ostream& err, float maximumFrameSeconds) {
    std::unique_ptr<GameSession> session(new GameSession(err, options.verbose));
    EngineSettings settings;
    settings.maximumFrameSeconds = maximumFrameSeconds;
    session->seed_ = ApplyRunOptions(options, settings);
    if (saved != SavedState::InMemory) {
        // Where the data folder cannot be told, the log says why and play goes on in memory.
        Log log;
        log.SetConsole(false);
        log.AddSink(&session->sink_);
        settings.preferencesFile = PreferencesFile(options, log);
        if (saved == SavedState::Play) session->analyticsFile_ = AnalyticsFile(options, log);
        settings.preferencesReadOnly = saved == SavedState::Look;
    }
    // Comes before the engine is built, so a damaged file ends the run before the engine receives
    // its path.
    if (settings.preferencesFile) {
        if (const auto damage = Preferences::FindDamage(*settings.preferencesFile)) {
            err << "preferences: " << settings.preferencesFile->string() << " is damaged ("
                << *damage << "); nothing was changed. Move it aside or delete it to start "
                << "from a fresh profile.\n";
            return nullptr;
        }
    }
    session->engine_ = std::make_unique<Engine>(settings);
    Log& log = session->engine_->log();
    log.SetConsole(false);
    // The log keeps a pointer to the sink. The sink is declared before the engine, so it is
    // destroyed after it.
    log.AddSink(&session->sink_);
    const std::filesystem::path list =
        options.scenes.empty() ? DefaultSceneListFile() : std::filesystem::path(options.scenes);
    session->content_ = RegisterGameScenesFromList(*session->engine_, list);
    if (!session->content_) return nullptr;
    return session;
}

std::string GameSession::where() const {
    const Preferences& preferences = engine_->preferences();
    return preferences.persistent() ? preferences.file().string() : std::string("kept in memory");
}

}  // namespace ma::cli
