#pragma once

#include "ads/TavrineEnums.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace ma {

class UnlockModelReward;

// Reports a rewarded offer the player has been shown, half a second of real time later; an
// offer whose object is switched off or destroyed meanwhile is not reported.
class AdOfferRaiser : public Component {
public:
    AdRewardType _rewardType = AdRewardType::revive;
    // When set, it decides the placement (the skin bonus of its size).
    UnlockModelReward* _unlockModelReward = nullptr;
    bool _isInMenu = false;

    static constexpr float kReportDelaySeconds = 0.5f;

    // Each call reports once.
    void Raise();
    AdRewardType RewardType() const { return _rewardType; }

private:
    Routine Report();
};

}  // namespace ma
