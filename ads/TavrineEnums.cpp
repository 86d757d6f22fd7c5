/*
 * Translates enumerators into the names sent to the services and, for rewarded placements, names
 * back into enumerators. Each enumeration has a table indexed by its numeric value, so the names
 * must stand in value order, starting at 0 and without gaps.
 */
#include "ads/TavrineEnums.h"

#include <iterator>

namespace ma {

namespace {

// The sign is checked before the cast to an unsigned type. LevelFinishedResult 1 gives "lose",
// while 3 is past the end of its table and gives "3".
template <class Enum, std::size_t N>
std::string NameOf(Enum value, const char* const (&names)[N]) {
    const auto index = static_cast<std::int32_t>(value);
    if (index >= 0 && static_cast<std::size_t>(index) < N) return names[index];
    return std::to_string(index);
}

constexpr const char* kAdRewardTypeNames[] = {
    "revive",         "multiply",     "skin",          "skin_1",        "skin_2",
    "skin_3",         "coins_1",      "coins_2",       "coins_3",       "bonus_level",
    "upgrade_attack", "upgrade_def",  "upgrade_speed", "upgrade_spawn", "upgrade_hp",
    "upgrade_income", "other",        "menu_skin_20",  "menu_skin_40",  "menu_skin_60",
    "menu_skin_80",   "game_skin_20", "game_skin_40",  "game_skin_60",  "game_skin_80",
    "menu_bigger",    "game_bigger"};
// Checks the length only, and relies on game_bigger having the highest value; the order of the
// names has to be kept by hand.
static_assert(std::size(kAdRewardTypeNames) ==
              static_cast<std::size_t>(AdRewardType::game_bigger) + 1);

constexpr const char* kLevelFinishedResultNames[] = {"win", "lose", "manual_restart"};
constexpr const char* kInterstitialTypesNames[] = {"game", "menu"};
constexpr const char* kChangeConditionNames[] = {"milestone", "buy", "ad_watch"};

}  // namespace

std::string ToString(AdRewardType value) {
    return NameOf(value, kAdRewardTypeNames);
}

std::string ToString(LevelFinishedResult value) {
    return NameOf(value, kLevelFinishedResultNames);
}

std::string ToString(InterstitialTypes value) {
    return NameOf(value, kInterstitialTypesNames);
}

std::string ToString(ChangeCondition value) {
    return NameOf(value, kChangeConditionNames);
}

// Matches names only: the text "26" finds nothing, although 26 is the value of game_bigger.
std::optional<AdRewardType> AdRewardTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kAdRewardTypeNames); ++i) {
        if (name == kAdRewardTypeNames[i]) return static_cast<AdRewardType>(i);
    }
    return std::nullopt;
}

}  // namespace ma
