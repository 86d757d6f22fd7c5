#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>

#include "ads/TavrineIntegration.h"
#include "app/MenuBeforePlay.h"
#include "app/OptionChecks.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/device/LoggedToast.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuVisit.h"
#include "scenes/PlaySession.h"
#include "scenes/PublisherServicesBuilder.h"
#include "scenes/SceneList.h"
#ifdef MA_DESKTOP
#include "desktop/RunWindow.h"
#include "desktop/WindowOptions.h"
#endif

namespace {

int Play(const std::filesystem::path& sceneList, int buildIndex, float seconds, bool save,
         ma::OfferChoice offers, const ma::MenuVisitChoices& menu) {
    ma::EngineSettings settings;
    ma::LocalServicesOptions services;
    services.failAdLoads = offers == ma::OfferChoice::Fail;
    if (save) {
        // Coins, upgrade levels and settings live in the user's preferences file, the analytics
        // lines beside it.
        ma::Log log;
        settings.preferencesFile = ma::Preferences::DefaultFile(log);
        services.analyticsFile = ma::JsonLinesAnalytics::DefaultFile(log);
    }
    ma::Engine engine(settings);
    // Headless, links are noted rather than opened and toasts are log lines.
    engine.device().SetToast(std::make_unique<ma::LoggedToast>(engine.log()));
    const auto content = ma::RegisterGameScenesFromList(engine, sceneList);
    if (!content) return 1;
    if (!engine.sceneRegistry().Find(buildIndex)) {
        std::cerr << "no scene with build index " << buildIndex << "\n";
        return 1;
    }
    // Once for the run, before the first scene; it survives every scene load.
    const ma::TavrineIntegration& facade =
        ma::BuildLocalPublisherServices(engine, content->services, services);
    if (!ma::VisitMenuBeforePlay(engine, *content, menu, std::cout, std::cerr)) return 1;
    const ma::PlaySummary summary =
        ma::PlayScene(engine, *content, buildIndex, seconds, 0.02f, offers);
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
    if (!summary.resultBoard.empty()) {
        std::cout << "  result board (position. points - nickname: stars paid):\n";
        for (const ma::ResultRow& row : summary.resultBoard) {
            std::cout << "    " << row.position << ". " << row.standing << ": " << row.stars
                      << " stars\n";
        }
        std::cout << "  player position: " << summary.playerPosition << " ("
                  << (summary.playerPosition == 1 ? "won" : "lost")
                  << "), stars paid: " << summary.starsPaid << "\n";
    } else if (!summary.standings.empty()) {
        std::cout << "  standings when the play stopped (points - nickname):\n";
        for (std::size_t i = 0; i < summary.standings.size(); ++i) {
            std::cout << "    " << i + 1 << ". " << summary.standings[i] << "\n";
        }
        std::cout << "  player position: " << summary.playerPosition << "\n";
    }
    for (const ma::BotSummary& bot : summary.bots) {
        std::cout << "  bot " << bot.nickname << ": " << bot.points << " points, " << bot.kills
                  << " kills, " << bot.deaths << " deaths\n";
    }
    if (summary.hasRanks) {
        std::cout << "  rank " << (summary.matchEnded ? "after the match: " : "now: ")
                  << summary.rankNumber << ", stars: " << summary.starsAmount << "\n";
    }
    std::cout << "  rewarded offers: " << summary.offers.offers << " (watch pressed "
              << summary.offers.watchPressed << ", declined " << summary.offers.declined
              << "), advertisements shown: " << summary.offers.advertisementsShown << "\n";
    std::cout << "  coins: " << summary.coins << " (+" << summary.coins - summary.coinsBefore
              << " this run)\n"
              << "  record of " << summary.gameMode << ": " << summary.record << "\n";
    if (const auto* analytics =
            dynamic_cast<const ma::JsonLinesAnalytics*>(facade.analyticsService())) {
        std::cout << "  analytics events: " << analytics->lines().size() << " ("
                  << (analytics->file() ? "appended to " + analytics->file()->string()
                                        : std::string("kept in memory"))
                  << ")\n";
    }
    // Leaving records the moment, from which the passive income counts.
    engine.ApplicationQuit();
    return 0;
}

ma::OfferChoice OfferChoiceNamed(const std::string& name) {
    return name == "watch"  ? ma::OfferChoice::Watch
           : name == "fail" ? ma::OfferChoice::Fail
                            : ma::OfferChoice::Skip;
}

// The window's options beside the headless ones; it runs where the desktop front end is built.
struct WindowCommand {
    CLI::App* command = nullptr;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    std::string screenshot;
    double seconds = 0.0;
    std::string mode;
    std::uint64_t seed = ma::EngineSettings{}.randomSeed;
    std::string saveDir;
    bool noSave = false;
    std::string ads = "skip";
};

void AddWindowCommand(CLI::App& app, WindowCommand& w) {
    w.command = app.add_subcommand("window", "play in a window, the mouse as the finger");
    ma::cli::AddNumberOption(*w.command, "--width", {"a width in pixels", true, 64.0, 16384.0},
                             w.width, "the window's width (default 540)");
    ma::cli::AddNumberOption(*w.command, "--height", {"a height in pixels", true, 64.0, 16384.0},
                             w.height, "the window's height (default 960)");
    w.command->add_flag("--fullscreen", w.fullscreen, "fill the screen");
    w.command->add_option("--screenshot", w.screenshot,
                          "play --seconds with the autopilot, write the last frame to this PNG");
    ma::cli::AddNumberOption(*w.command, "--seconds", {"a number of seconds", false, 0.0, 3600.0},
                             w.seconds,
                             "with --screenshot the seconds of play (default 10); else close "
                             "after so many seconds (default 0: when the window is closed)");
    w.command->add_option("--mode", w.mode, "with --screenshot, the game mode to play");
    w.command->add_option("--seed", w.seed, "the seed of the game's random source");
    w.command->add_option("--save-dir", w.saveDir,
                          "the folder of the preferences and analytics files (default: the "
                          "user's data folder)");
    w.command->add_flag("--no-save", w.noSave, "keep preferences in memory");
    w.command->add_option("--ads", w.ads, "what the autopilot does with rewarded offers")
        ->check(CLI::IsMember({"watch", "skip", "fail"}));
}

int Window(const std::filesystem::path& sceneList, const WindowCommand& w) {
#ifdef MA_DESKTOP
    ma::EngineSettings settings;
    settings.randomSeed = w.seed;
    settings.maximumFrameSeconds = ma::desktop::kMaximumFrameSeconds;
    ma::LocalServicesOptions services;
    services.failAdLoads = w.ads == "fail";
    if (!w.noSave) {
        ma::Log log;
        if (!w.saveDir.empty()) {
            const std::filesystem::path dir = std::filesystem::absolute(w.saveDir);
            settings.preferencesFile = dir / "preferences.json";
            services.analyticsFile = dir / "analytics.jsonl";
        } else {
            settings.preferencesFile = ma::Preferences::DefaultFile(log);
            services.analyticsFile = ma::JsonLinesAnalytics::DefaultFile(log);
        }
    }
    ma::Engine engine(settings);
    engine.device().SetToast(std::make_unique<ma::LoggedToast>(engine.log()));
    const auto content = ma::RegisterGameScenesFromList(engine, sceneList);
    if (!content) return 1;
    ma::BuildLocalPublisherServices(engine, content->services, services);
    ma::desktop::WindowOptions options;
    options.width = w.width;
    options.height = w.height;
    options.fullscreen = w.fullscreen;
    if (!w.screenshot.empty()) {
        options.screenshot = w.screenshot;
        options.seconds = w.seconds > 0 ? static_cast<float>(w.seconds) : 10.0f;
    } else {
        options.seconds = static_cast<float>(w.seconds);
    }
    options.mode = w.mode;
    options.offers = OfferChoiceNamed(w.ads);
    return ma::desktop::RunWindow(engine, *content, options);
#else
    (void)sceneList;
    (void)w;
    std::cerr << "window: this build has no desktop front end (configure with MA_DESKTOP=ON "
                 "after scripts/setup)\n";
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Monster Arena: the game logic, run headless"};
    bool version = false;
    std::string sceneList = ma::DefaultSceneListFile().string();
    int playIndex = -1;
    double seconds = 60.0;
    bool noSave = false;
    std::string ads = "skip";
    ma::MenuVisitChoices menu;
    bool declinePrivacy = false;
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
    app.add_option("--ads", ads,
                   "with --play, what the player does with rewarded offers: watch the "
                   "advertisement, skip the offer, or find no advertisement loaded (default skip)")
        ->check(CLI::IsMember({"watch", "skip", "fail"}));
    app.add_flag("--decline-privacy", declinePrivacy,
                 "with --play, leave the privacy policy unaccepted (the game then stays paused)");
    app.add_option("--buy", menu.purchases,
                   "with --play, buy these upgrades with coins in the menu first (NAME[,NAME])")
        ->delimiter(',');
    WindowCommand window;
    AddWindowCommand(app, window);
    CLI11_PARSE(app, argc, argv);
    menu.acceptPrivacy = !declinePrivacy;

    if (window.command->parsed()) return Window(sceneList, window);
    std::cout << "monster-arena " << MA_VERSION << "\n";
    if (version) return 0;
    if (playIndex >= 0) {
        const ma::OfferChoice offers = ads == "watch"  ? ma::OfferChoice::Watch
                                       : ads == "fail" ? ma::OfferChoice::Fail
                                                       : ma::OfferChoice::Skip;
        return Play(sceneList, playIndex, static_cast<float>(seconds), !noSave, offers, menu);
    }

    ma::Log log;
    const auto scenes = ma::LoadSceneList(sceneList, log);
    if (!scenes) return 1;
    std::cout << "scenes:\n";
    for (const ma::SceneEntry& s : *scenes) {
        std::cout << "  " << s.buildIndex << "  " << s.name << " (" << s.kind << ")\n";
    }
    return 0;
}
