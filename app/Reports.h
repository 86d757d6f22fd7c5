#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "scenes/PlaySession.h"
#include "scenes/SavedProfile.h"

namespace ma {

class SceneRegistry;

namespace cli {

// One match as the play command reports it: what happened and the profile around it.
struct MatchRecord {
    int number = 0;
    // Coins of the passive income collected in the menu before the match.
    int income = 0;
    PlaySummary summary;
    SavedProfile before;
    SavedProfile after;
};

// The result board, then the changes of stars, rank, coins, skin progress and record, then
// the next match's mode and location.
void PrintMatch(std::ostream& out, const MatchRecord& match, const SceneRegistry& scenes);
nlohmann::ordered_json MatchJson(const MatchRecord& match, const SceneRegistry& scenes);

// Rank and stars, coins, upgrades, skins with their unlock progress, modes with their location
// progress and records. `where` names the preferences file, or says there is none.
void PrintStatus(std::ostream& out, const SavedProfile& profile, const std::string& where,
                 const SceneRegistry& scenes);
nlohmann::ordered_json StatusJson(const SavedProfile& profile, const std::string& where,
                                  const SceneRegistry& scenes);

}  // namespace cli
}  // namespace ma
