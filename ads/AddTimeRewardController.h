#pragma once

#include <string>

#include "ads/TavrineEnums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace CustomTimer {
class Timer;
}

namespace ma {

struct AdInfo;
struct AdReward;

// The extra-time bonus: after a watched advertisement, an additional countdown.
class AddTimeRewardController : public Component {
public:
    ConfiguredEvent<> Failed;

    Ref<CustomTimer::Timer> _additionalTimer;
    AdRewardType rewardType = AdRewardType::bonus_level;

    void GainReward();
    void OnRewardReceived(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo,
                          AdRewardType type);
    // Starts the additional timer once a reward was received, unless it runs already.
    void ComfirmReward();

    bool isAdWathed() const { return _isAdWathed; }

private:
    // Never cleared: one advertisement serves every later grant of this component.
    bool _isAdWathed = false;
};

}  // namespace ma
