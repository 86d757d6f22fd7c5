#pragma once

#include <string>

#include "ads/TavrineEnums.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace ma {

struct AdInfo;
struct AdReward;
class UnlockModelReward;

// The buttons of the skin bonus offer: watch an advertisement for a share of the price, or
// decline and make the next offer bigger.
class MonsterUnlockProgressReward : public Component {
public:
    // After the bonus was credited.
    ConfiguredEvent<> Successful;

    UnlockModelReward* _unlockModelReward = nullptr;
    // The placement of the last request.
    AdRewardType _rewardType = AdRewardType::skin;
    bool _isInMenu = false;

    void GainReward();
    void SkipReward();
    void OnRewardReceived(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo,
                          AdRewardType rewardType);
};

}  // namespace ma
