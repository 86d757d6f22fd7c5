#pragma once

#include <string>

namespace ma {

class Engine;
struct GameContent;

// What happened in a headless play of a scene.
struct PlaySummary {
    bool hasPlayer = false;
    float points = 0.0f;
    int level = 0;
    int eaten = 0;
    bool matchEnded = false;
    // Why the match ended, when it did.
    std::string endReason;
};

// Builds the registered scene `buildIndex` and runs it for `seconds` of real time in frames of
// `frameSeconds`, with the autopilot on the pointer.
PlaySummary PlayScene(Engine& engine, const GameContent& content, int buildIndex, float seconds,
                      float frameSeconds = 0.02f);

}  // namespace ma
