#pragma once

#include <string>
#include <vector>

#include "scenes/OfferPlayer.h"

namespace ma {

class Engine;
struct GameContent;

// One bot of a played match: its provisional nickname, its points (as it died, if it is dead),
// how many monsters it killed and how often it died.
struct BotSummary {
    std::string nickname;
    float points = 0.0f;
    int kills = 0;
    int deaths = 0;
};

// What happened in a headless play of a scene.
struct PlaySummary {
    bool hasPlayer = false;
    float points = 0.0f;
    int level = 0;
    int eaten = 0;
    bool matchEnded = false;
    // Why the match ended, when it did.
    std::string endReason;
    // The final standings as the board shows them, top row first ("57 - Gnasher"), as the match
    // left them; and the player's position among all monsters.
    std::vector<std::string> standings;
    int playerPosition = 0;
    // In roster order.
    std::vector<BotSummary> bots;
    // The rewarded offers met and what the player did with them.
    OfferPlayer::Counts offers;
};

// Builds the registered scene `buildIndex` and runs it for `seconds` of real time in frames of
// `frameSeconds`, with the autopilot on the pointer and the player's choice on rewarded offers.
PlaySummary PlayScene(Engine& engine, const GameContent& content, int buildIndex, float seconds,
                      float frameSeconds = 0.02f, OfferChoice offers = OfferChoice::Skip);

}  // namespace ma
