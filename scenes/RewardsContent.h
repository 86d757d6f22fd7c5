#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "ads/TavrineEnums.h"

namespace ma {

class AddTimeReward;
class IntValue;
class SizeUpReward;
struct ContentAssets;

// The picture that rises over the player as it grows by a bonus.
struct SizeUpEffectSettings {
    std::string sprite;
    float upwardOffset = 0.0f;
    float duration = 0.0f;
    float endFade = 0.1f;
};

// The rewarded bonuses and the interstitials' timing (rewards.json).
struct RewardsContent {
    AdRewardType revivePlacement = AdRewardType::revive;
    AdRewardType sizeUpPlacement = AdRewardType::upgrade_hp;
    AdRewardType extraTimePlacement = AdRewardType::bonus_level;
    // The end-of-match coins, multiplied by a watched advertisement.
    AdRewardType replenishPlacement = AdRewardType::multiply;
    int replenishMultiply = 3;
    // The levels of a size-up, also those a revive adds; kept across scenes.
    SizeUpReward* sizeUp = nullptr;
    AddTimeReward* extraTime = nullptr;
    // The length of the extra-time countdown: the bonus seconds.
    IntValue* extraTimeSeconds = nullptr;
    float noThanksDelaySeconds = 3.0f;
    // How often an interstitial is asked for before play, from the third match.
    IntValue* interstitialRepeatSeconds = nullptr;
    SizeUpEffectSettings sizeUpEffect;
};

RewardsContent ReadRewardsFile(const nlohmann::json& doc, ContentAssets& assets);

// The `placement` member of `object`: an advertisement placement by its name ("revive",
// "upgrade_attack", ...).
AdRewardType ReadPlacement(const nlohmann::json& object, const std::string& place);

}  // namespace ma
