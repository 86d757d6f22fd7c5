/*
 * Declares the options of the window command and runs it. In a desktop build it opens a game
 * session, sets up local services and a logged toast on its engine, translates the options and
 * hands everything to RunWindow, whose result becomes the exit status. In other builds the options
 * are still accepted, but running the command prints a message and fails.
 */
#include "app/WindowCommand.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

#include "app/ExitStatus.h"
#include "app/GameSession.h"
#include "app/OptionChecks.h"
#include "app/RunOptions.h"
#include "platform/Engine.h"
#include "platform/device/LoggedToast.h"
#include "scenes/GameContent.h"
#include "scenes/PublisherServicesBuilder.h"
#ifdef MA_DESKTOP
#include "desktop/RunWindow.h"
#include "desktop/WindowOptions.h"
#endif

namespace ma::cli {

namespace {
// Seconds of play for a screenshot when --seconds is absent or 0.
constexpr float kScreenshotSeconds = 10.0f;
}  // namespace

void AddWindowOptions(CLI::App& window, WindowCommandOptions& options) {
    AddNumberOption(window, "--width", {"a width in pixels", true, 64.0, 16384.0}, options.width,
                    "the window's width (default 540)");
    AddNumberOption(window, "--height", {"a height in pixels", true, 64.0, 16384.0}, options.height,
                    "the window's height (default 960)");
    window.add_flag("--fullscreen", options.fullscreen, "fill the screen");
    window
        .add_option("--screenshot", options.screenshot,
                    "play --seconds with the autopilot, write the last frame to this PNG, quit")
        ->type_name("FILE");
    AddNumberOption(window, "--seconds", {"a number of seconds", false, 0.0, 3600.0},
                    options.seconds,
                    "with --screenshot the seconds of play (default 10); otherwise close after "
                    "so many seconds (default 0: when the window is closed)");
    window.add_option("--mode", options.mode, "with --screenshot, the game mode to play")
        ->type_name("NAME");
    window.add_flag("--no-save", options.noSave,
                    "keep the profile in memory instead of the preferences file");
    window
        .add_option("--ads", options.ads,
                    "with --screenshot, what the autopilot does with rewarded offers (default "
                    "skip)")
        ->type_name("watch|skip|fail")
        ->check(CLI::IsMember({"watch", "skip", "fail"}).description(""));
}

int RunWindowCommand(const RunOptions& run, const WindowCommandOptions& window, std::ostream& out,
                     std::ostream& err) {
#ifdef MA_DESKTOP
    (void)out;
    // The session is held here until RunWindow returns, because the engine and the content used
    // below are references obtained from it. With --no-save it opens on a state in memory.
    const auto session =
        GameSession::Open(run, window.noSave ? SavedState::InMemory : SavedState::Play, err,
                          desktop::kMaximumFrameSeconds);
    if (!session) return kExitFailed;
    Engine& engine = session->engine();
    LocalServicesOptions services;
    // "fail" acts in two places: here it makes the advertisement loads fail, and further down it
    // selects the matching OfferChoice.
    services.failAdLoads = window.ads == "fail";
    services.analyticsFile = session->analyticsFile();
    BuildLocalPublisherServices(engine, session->content().services, services);
    engine.device().SetToast(std::make_unique<LoggedToast>(engine.log()));
    desktop::WindowOptions options;
    options.width = window.width;
    options.height = window.height;
    options.fullscreen = window.fullscreen;
    // The same 0 means two things: with a screenshot it becomes 10 seconds of play, without one it
    // is passed on as 0 and the window stays until it is closed.
    if (!window.screenshot.empty()) {
        options.screenshot = window.screenshot;
        options.seconds =
            window.seconds > 0 ? static_cast<float>(window.seconds) : kScreenshotSeconds;
    } else {
        options.seconds = static_cast<float>(window.seconds);
    }
    options.mode = window.mode;
    // The option check lets only three words through, so the last branch stands for "skip", which
    // is also the default.
    options.offers = window.ads == "watch"  ? OfferChoice::Watch
                     : window.ads == "fail" ? OfferChoice::Fail
                                            : OfferChoice::Skip;
    return desktop::RunWindow(engine, session->content(), options);
#else
    (void)run;
    (void)window;
    (void)out;
    err << "window: this build has no desktop front end (install what scripts/setup names and "
           "configure with -DMA_DESKTOP=ON)\n";
    return kExitFailed;
#endif
}

}  // namespace ma::cli
