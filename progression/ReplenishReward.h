#pragma once

#include <string>

#include "ads/TavrineEnums.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

struct AdInfo;
struct AdReward;
class BalanceReplanishController;

// The button that multiplies the end-of-match coins for a rewarded advertisement.
class ReplenishReward : public Component {
public:
    Ref<BalanceReplanishController> _replanishController;
    // The placement asked for.
    AdRewardType _rewardType = AdRewardType::multiply;

    void GainReward();
    void OnRewardReceived(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo,
                          AdRewardType rewardType);
};

}  // namespace ma
