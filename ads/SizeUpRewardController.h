#pragma once

#include <string>

#include "ads/TavrineEnums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

struct AdInfo;
struct AdReward;
class MonsterController;
class SizeUpReward;

// The size-up bonus: a watched advertisement records levels that the player's monster gains at
// once or one per call. Creating it clears what an earlier scene left pending.
class SizeUpRewardController : public Component {
public:
    ConfiguredEvent<> Gained;

    Ref<MonsterController> _player;
    SizeUpReward* _upReward = nullptr;
    AdRewardType rewardType = AdRewardType::upgrade_hp;

    void GainReward();
    void OnRewardReceived(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo,
                          AdRewardType type);
    void ComfirmReward();
    void ComfirmOnTick();

    void OnCreate() override;
};

}  // namespace ma
