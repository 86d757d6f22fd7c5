#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <limits>

#include "app/OptionChecks.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "scenes/GameScenes.h"
#include "scenes/PlaySession.h"
#include "scenes/SceneList.h"

namespace {

int Play(const std::filesystem::path& sceneList, int buildIndex, float seconds, bool save) {
    ma::EngineSettings settings;
    if (save) {
        // Coins, upgrade levels and settings live in the user's preferences file.
        ma::Log log;
        settings.preferencesFile = ma::Preferences::DefaultFile(log);
    }
    ma::Engine engine(settings);
    const auto content = ma::RegisterGameScenesFromList(engine, sceneList);
    if (!content) return 1;
    if (!engine.sceneRegistry().Find(buildIndex)) {
        std::cerr << "no scene with build index " << buildIndex << "\n";
        return 1;
    }
    const ma::PlaySummary summary = ma::PlayScene(engine, *content, buildIndex, seconds);
    std::cout << "played " << seconds << " s of scene " << buildIndex << "\n";
    if (summary.hasPlayer) {
        std::cout << "  player points: " << summary.points << "\n"
                  << "  player level: " << summary.level << "\n"
                  << "  collectibles eaten: " << summary.eaten << "\n";
    } else {
        std::cout << "  no player in this scene\n";
    }
    std::cout << "  match: "
              << (summary.matchEnded ? "ended, " + summary.endReason : std::string("not ended"))
              << "\n";
    if (!summary.standings.empty()) {
        std::cout << "  final standings (points - nickname):\n";
        for (std::size_t i = 0; i < summary.standings.size(); ++i) {
            std::cout << "    " << i + 1 << ". " << summary.standings[i] << "\n";
        }
        std::cout << "  player position: " << summary.playerPosition << "\n";
    }
    for (const ma::BotSummary& bot : summary.bots) {
        std::cout << "  bot " << bot.nickname << ": " << bot.points << " points, " << bot.kills
                  << " kills, " << bot.deaths << " deaths\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Monster Arena: the game logic, run headless"};
    bool version = false;
    std::string sceneList = ma::DefaultSceneListFile().string();
    int playIndex = -1;
    double seconds = 60.0;
    bool noSave = false;
    app.add_flag("--version", version, "print the version and exit");
    app.add_option("--scenes", sceneList, "the scene list file")->check(CLI::ExistingFile);
    ma::cli::AddNumberOption(
        app, "--play",
        {"a build index", true, 0.0, static_cast<double>(std::numeric_limits<int>::max())},
        playIndex, "build the scene with this build index (0 to 2147483647) and play it");
    ma::cli::AddNumberOption(
        app, "--seconds", {"a number of seconds", false, 0.0, 3600.0}, seconds,
        "seconds of play with --play, 0 to 3600 (default 60; frames of 0.02 s)");
    app.add_flag("--no-save", noSave,
                 "with --play, keep preferences in memory instead of the user's preferences file");
    CLI11_PARSE(app, argc, argv);

    std::cout << "monster-arena " << MA_VERSION << "\n";
    if (version) return 0;
    if (playIndex >= 0) return Play(sceneList, playIndex, static_cast<float>(seconds), !noSave);

    ma::Log log;
    const auto scenes = ma::LoadSceneList(sceneList, log);
    if (!scenes) return 1;
    std::cout << "scenes:\n";
    for (const ma::SceneEntry& s : *scenes) {
        std::cout << "  " << s.buildIndex << "  " << s.name << " (" << s.kind << ")\n";
    }
    return 0;
}
