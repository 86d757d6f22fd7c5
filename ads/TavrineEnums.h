#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The enumerations of the publisher services. Wherever an enumerator reaches the advertising or
// analytics service it goes as its name, exactly as written here (ToString).
namespace ma {

// The rewarded placements.
enum class AdRewardType : std::int32_t {
    revive = 0,
    multiply = 1,
    skin = 2,
    skin_1 = 3,
    skin_2 = 4,
    skin_3 = 5,
    coins_1 = 6,
    coins_2 = 7,
    coins_3 = 8,
    bonus_level = 9,
    upgrade_attack = 10,
    upgrade_def = 11,
    upgrade_speed = 12,
    upgrade_spawn = 13,
    upgrade_hp = 14,
    upgrade_income = 15,
    other = 16,
    menu_skin_20 = 17,
    menu_skin_40 = 18,
    menu_skin_60 = 19,
    menu_skin_80 = 20,
    game_skin_20 = 21,
    game_skin_40 = 22,
    game_skin_60 = 23,
    game_skin_80 = 24,
    menu_bigger = 25,
    game_bigger = 26,
};

enum class LevelFinishedResult : std::int32_t { win = 0, lose = 1, manual_restart = 2 };

enum class InterstitialTypes : std::int32_t { game = 0, menu = 1 };

enum class ChangeCondition : std::int32_t { milestone = 0, buy = 1, ad_watch = 2 };

// The enumerator's name; a value without one is written as its number.
std::string ToString(AdRewardType value);
std::string ToString(LevelFinishedResult value);
std::string ToString(InterstitialTypes value);
std::string ToString(ChangeCondition value);

// The placement of that name, exactly as written; none for any other text.
std::optional<AdRewardType> AdRewardTypeFromName(std::string_view name);

}  // namespace ma
