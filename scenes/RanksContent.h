#pragma once

#include <nlohmann/json_fwd.hpp>

#include "scenes/HudContent.h"

namespace ma {

class LeaderboardStarsPrice;
class RanksCollection;
struct ContentAssets;

// ranks.json: the rank table, the stars each finishing position pays and the result board.
struct RanksContent {
    RanksCollection* ranks = nullptr;
    LeaderboardStarsPrice* starsPrice = nullptr;
    // One row per finishing position that pays.
    StandingsSettings resultBoard;
};

// ranks.json: ranks with rising stars prices from 0, the stars per position (a location may
// have no more monsters than positions listed), the result board with a row per position.
RanksContent ReadRanksFile(const nlohmann::json& doc, ContentAssets& assets);

}  // namespace ma
