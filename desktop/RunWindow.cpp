/*
 * Opens the window and drives the engine frame by frame, either live or for a screenshot.
 * RunWindow hands the window to a session and picks one of two loops: Play feeds the engine real
 * elapsed time, while Screenshot feeds it fixed steps and saves the last frame. Both pump events,
 * run a frame and present it, in that order. The exit status is 0 on success, 1 for a window,
 * run-time or file fault and 2 when there is no mode to play.
 */
#include "desktop/RunWindow.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "desktop/DesktopWindow.h"
#include "desktop/WindowOptions.h"
#include "desktop/WindowSession.h"
#include "platform/Engine.h"
#include "progression/GameMode.h"
#include "progression/GameModesCollection.h"
#include "scenes/Autopilot.h"
#include "scenes/GameContent.h"
#include "scenes/OfferPlayer.h"

namespace ma::desktop {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMenuBuildIndex = 0;
constexpr float kScreenshotFrameSeconds = 0.02f;

// The mode a screenshot run plays: the one named, or the picked one. Null, with the modes
// listed, when no mode has that name.
GameMode* ModeToPlay(const GameContent& content, const std::string& name) {
    GameModesCollection* modes = content.modes.collection;
    if (!modes) return nullptr;
    if (name.empty()) return &modes->PickedGameMode();
    std::string known;
    for (GameMode& mode : modes->GameModes()) {
        if (mode.Name() == name) {
            // A mode chosen by name also becomes the picked one, so code that asks the collection
            // sees the same mode.
            modes->SetPickedGameMode(&mode);
            return &mode;
        }
        known += (known.empty() ? "" : ", ") + mode.Name();
    }
    std::cerr << "window: no game mode named '" << name << "' (the modes: " << known << ")\n";
    return nullptr;
}

int Screenshot(Engine& engine, const GameContent& content, const WindowOptions& options,
               WindowSession& session) {
    GameMode* mode = ModeToPlay(content, options.mode);
    if (!mode) return 2;
    engine.BuildScene(mode->GetSceneBuildIndex());
    Autopilot autopilot(engine);
    OfferPlayer offers(engine, options.offers);
    // Rounded, since a quotient such as 0.3 / 0.02 can fall just short of 15 and would be cut to
    // 14. At least one frame runs, so there is a picture to save.
    const int frames =
        std::max(1, static_cast<int>(std::lround(options.seconds / kScreenshotFrameSeconds)));
    for (int i = 0; i < frames; ++i) {
        if (session.PumpEvents(false).quit) break;
        autopilot.BeforeFrame(kScreenshotFrameSeconds);
        offers.BeforeFrame();
        // Each frame advances the game by the same 0.02 s however long it takes to draw, so the
        // run does not depend on the machine's speed.
        session.Frame(ToMicros(kScreenshotFrameSeconds));
        // The last frame is not presented, because ReadPixels takes it from the back buffer, which
        // a swap would leave undefined.
        if (i + 1 < frames) session.Present();
    }
    const PixelImage image = session.ReadPixels();
    std::string error;
    if (!image.SavePng(*options.screenshot, error)) {
        std::cerr << "window: cannot write " << options.screenshot->string() << ": " << error
                  << "\n";
        return 1;
    }
    std::cout << "window: wrote " << options.screenshot->string() << " (" << image.width << "x"
              << image.height << ", " << options.seconds << " s of " << mode->Name() << ")\n";
    engine.ApplicationQuit();
    return 0;
}

// Frames paced by the display (when it waits for its refresh) and by the game's frame-rate
// target; the engine runs the fixed physics steps that fit each frame's real time.
int Play(Engine& engine, const WindowOptions& options, WindowSession& session) {
    engine.BuildScene(kMenuBuildIndex);
    const auto start = Clock::now();
    auto last = start;
    for (;;) {
        if (session.PumpEvents().quit) break;
        const auto now = Clock::now();
        const Micros delta =
            std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
        last = now;
        session.Frame(delta);
        session.Present();
        // A limit of zero or less means playing until the window is closed.
        if (options.seconds > 0 &&
            std::chrono::duration<float>(Clock::now() - start).count() >= options.seconds) {
            break;
        }
        if (const int target = engine.time().targetFrameRate(); target > 0) {
            // Counted from the frame's start, so the time spent working is part of the wait: at a
            // target of 60 the next frame begins 16666 microseconds after this one began, or at
            // once if the work took longer.
            std::this_thread::sleep_until(last + std::chrono::microseconds(1000000 / target));
        }
    }
    // Leaving records the moment; every preference is already in its file.
    engine.ApplicationQuit();
    return 0;
}

}  // namespace

int RunWindow(Engine& engine, const GameContent& content, const WindowOptions& options) {
    WindowSpec spec;
    spec.width = options.width;
    spec.height = options.height;
    spec.fullscreen = options.fullscreen;
    // A screenshot run has no one to pace for, so its swaps need not wait for the display.
    spec.vsync = options.vsync && !options.screenshot;
    std::string error;
    std::unique_ptr<DesktopWindow> window = DesktopWindow::Open(spec, error);
    if (!window) {
        std::cerr << "window: " << error << "\n";
        return 1;
    }
    try {
        // The session takes over the window and is built inside the try, so a runtime_error from
        // its set-up is reported like one from play.
        WindowSession session(engine, std::move(window));
        return options.screenshot ? Screenshot(engine, content, options, session)
                                  : Play(engine, options, session);
    } catch (const std::runtime_error& fault) {
        std::cerr << "window: " << fault.what() << "\n";
        return 1;
    }
}

}  // namespace ma::desktop
