#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ma {

class MonsterUIPreset;
struct ContentAssets;

// roster.json: who the monsters of a match are and how dead bots come back.
struct RosterContent {
    // The bots draw their nicknames and colours from these, each once per match.
    MonsterUIPreset* botIdentities = nullptr;
    // The player wears the first nickname and colour.
    MonsterUIPreset* playerIdentity = nullptr;
    // Seconds of game time before a dead bot comes back, with this share of its points.
    float respawnSeconds = 5.0f;
    float respawnPointsShare = 0.7f;
};

// roster.json: the bots' nicknames and colours, each used once (a location may have no more
// bots than either list holds), the player's, and the respawn.
RosterContent ReadRosterFile(const nlohmann::json& doc, ContentAssets& assets);

}  // namespace ma
