#pragma once

#include <string>

#include "scenes/OfferPlayer.h"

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
    // The rewarded offers met and what the player did with them.
    OfferPlayer::Counts offers;
};

// Builds the registered scene `buildIndex` and runs it for `seconds` of real time in frames of
// `frameSeconds`, with the autopilot on the pointer and the player's choice on rewarded offers.
PlaySummary PlayScene(Engine& engine, const GameContent& content, int buildIndex, float seconds,
                      float frameSeconds = 0.02f, OfferChoice offers = OfferChoice::Skip);

}  // namespace ma
