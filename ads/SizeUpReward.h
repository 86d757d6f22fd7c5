#pragma once

#include <cstdint>

#include "platform/AssetStore.h"

namespace ma {

class MonsterController;

// Levels won by a rewarded advertisement and not yet applied; they outlive scenes with their
// asset, until applied or cleared.
class SizeUpReward : public DataAsset {
public:
    std::int32_t _levelUpValue = 2;
    std::int32_t _currentUpValue = 0;

    void RewardRecieve() { _currentUpValue = _levelUpValue; }
    // All pending levels at once.
    void SizeUp(MonsterController& monster);
    // One pending level per call.
    void SizeUpOnTick(MonsterController& monster);
    void ResetReward() { _currentUpValue = 0; }
    bool IsHasReward() const { return _currentUpValue > 0; }
};

}  // namespace ma
