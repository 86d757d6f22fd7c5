#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "scenes/SceneList.h"

namespace ma {

class GameMode;
class GameModesCollection;
struct ContentAssets;

// What a mode keeps as its record, and so which record display its matches show.
enum class ModeRecord { Kills, Points, Destroyed };

// How a location plays in a mode: what the record counts and, in destruction matches, the
// share of the collectibles that wins.
struct GameModeRules {
    ModeRecord record = ModeRecord::Points;
    float destroyShare = 0.9f;
};

// The game modes (modes.json): the catalogue with the tutorial, and each mode's rules.
struct GameModesContent {
    GameModesCollection* collection = nullptr;
    GameModeRules tutorial;
    // As the catalogue's modes, in order.
    std::vector<GameModeRules> modes;

    // The rules of a mode of the catalogue (the tutorial's for any other).
    const GameModeRules& RulesOf(const GameMode& mode) const;
};

// modes.json: the tutorial and at least two selectable modes (the choice defaults to the
// second), each with a name of its own (its progress and record are saved under it), its
// pictures, its record and its locations: build indexes of location scenes of `scenes`, each once.
GameModesContent ReadGameModesFile(const nlohmann::json& doc, ContentAssets& assets,
                                   const std::vector<SceneEntry>& scenes);

}  // namespace ma
