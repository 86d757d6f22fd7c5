#pragma once

#include <string>
#include <vector>

#include "scenes/OfferPlayer.h"

namespace ma {

class Engine;
struct GameContent;

// One bot of a played match: its nickname, its points (as it died, if it is dead), how many
// monsters it killed and how often it died.
struct BotSummary {
    std::string nickname;
    float points = 0.0f;
    int kills = 0;
    int deaths = 0;
};

// One row of the result board as it shows: the finishing position, "<points> - <nickname>", and
// the stars the position pays.
struct ResultRow {
    int position = 0;
    std::string standing;
    std::string stars;
};

// What happened in a headless play of a scene.
struct PlaySummary {
    bool hasPlayer = false;
    float points = 0.0f;
    int level = 0;
    int eaten = 0;
    // By every monster, the player and the bots.
    int trafficCarsEaten = 0;
    int soldiersEaten = 0;
    bool matchEnded = false;
    // Why the match ended, when it did.
    std::string endReason;
    // The result board as it showed when the match ended, top row first; and the player's
    // position among all monsters, and the stars the match paid.
    std::vector<ResultRow> resultBoard;
    int playerPosition = 0;
    int starsPaid = 0;
    // When no result board showed: the standings as they stood when the play stopped, ranked by
    // points ("57 - Gnasher").
    std::vector<std::string> standings;
    // The player's rank (its number) and stars when the play stopped, as saved.
    bool hasRanks = false;
    int rankNumber = 0;
    int starsAmount = 0;
    // In roster order.
    std::vector<BotSummary> bots;
    // The rewarded offers met and what the player did with them.
    OfferPlayer::Counts offers;
    // The game mode picked as the scene was built, and its record after the play.
    std::string gameMode;
    float record = 0.0f;
    // The wallet before and after the play.
    int coinsBefore = 0;
    int coins = 0;
};

// Builds the registered scene `buildIndex` and runs it for `seconds` of real time in frames of
// `frameSeconds`, with the autopilot on the pointer and the player's choice on rewarded offers.
PlaySummary PlayScene(Engine& engine, const GameContent& content, int buildIndex, float seconds,
                      float frameSeconds = 0.02f, OfferChoice offers = OfferChoice::Skip);

}  // namespace ma
