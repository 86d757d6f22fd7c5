#pragma once

#include <cstdint>
#include <string_view>

#include "ads/TavrineEnums.h"
#include "platform/AssetStore.h"

namespace ma {

class PlayerSkinsInfo;
class Preferences;

// The advertisement bonus on the skin being earned: a share of its price that grows with every
// declined offer. The store is handed over at creation:
// assets().Create<UnlockModelReward>(name, engine.preferences()).
class UnlockModelReward : public DataAsset {
public:
    static constexpr std::string_view REWARD_SKIPS_AMOUNT = "unlock_reward_skips_amount";

    explicit UnlockModelReward(Preferences& preferences) : preferences_(preferences) {}

    // Percent of the price for the first offer.
    float _addPercent = 20.0f;
    float _addByEverySkip = 20.0f;
    float _maxAddPercent = 80.0f;
    PlayerSkinsInfo* _skinsInfo = nullptr;

    // _addPercent + _addByEverySkip x skips, kept between _addPercent and _maxAddPercent.
    float CurrentPercentsBonus() const;
    void OnRewardSkipped();
    // Credits the bonus to the skin being earned and starts the skips again; nothing when that
    // skin is complete already.
    void AddUnlockPoints();
    // The placement of the bonus's size: ..._20 to ..._80 in the menu or after a match, the
    // plain skin placement for any other size.
    AdRewardType GetRewardType(bool isInMenu) const;

    // A missing key is created with 0.
    std::int32_t Skips() const;

private:
    Preferences& preferences_;
};

}  // namespace ma
