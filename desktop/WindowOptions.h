#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "scenes/OfferPlayer.h"

namespace ma::desktop {

// The longest frame the window lets the game follow, in real seconds (see
// EngineSettings::maximumFrameSeconds): after a stall the game goes on slowed, not leaping.
constexpr float kMaximumFrameSeconds = 0.1f;

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // Off: frames as fast as they draw (benchmarks), but for the game's frame-rate target.
    bool vsync = true;
    // Set: play `seconds` with the autopilot in the game mode `mode` (empty: the picked one)
    // and write the last frame here as a PNG, then quit.
    std::optional<std::filesystem::path> screenshot;
    std::string mode;
    // Of play; 0 with no screenshot: until the window is closed.
    float seconds = 0.0f;
    // What the autopilot does with rewarded offers.
    OfferChoice offers = OfferChoice::Skip;
};

}  // namespace ma::desktop
