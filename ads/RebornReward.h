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
class SceneObject;
class SizeUpReward;

// The revive: once per match the dead player may come back, a few levels bigger, after a
// watched advertisement.
class RebornReward : public Component {
public:
    ConfiguredEvent<> Reborned;
    ConfiguredEvent<> Failed;

    Ref<SceneObject> _playerContainer;
    Ref<MonsterController> _player;
    SizeUpReward* _sizeUpReward = nullptr;
    AdRewardType _rewardType = AdRewardType::revive;

    // Already revived in this match: Failed, and no advertisement.
    void GainReward();
    void OnRewardReceived(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo,
                          AdRewardType type);
    // Revives and sizes up once a reward was received; Failed otherwise.
    void ComfirmReward();

    bool IsReborned() const { return _isReborned; }
    bool isAdWatched() const { return _isAdWatched; }

private:
    bool _isReborned = false;
    // Never cleared: one advertisement serves every later grant of this component.
    bool _isAdWatched = false;
};

}  // namespace ma
