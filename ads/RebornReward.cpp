/*
 * Carries the revive from request to grant. GainReward asks for an advertisement, the reward
 * handler notes that it was watched, and ComfirmReward brings the player back, so the grant waits
 * for a separate call.
 */
#include "ads/RebornReward.h"

#include "ads/InterstitialShower.h"
#include "ads/RewardedPlacement.h"
#include "ads/SizeUpReward.h"
#include "monster/MonsterController.h"
#include "platform/SceneObject.h"

namespace ma {

void RebornReward::GainReward() {
    if (_isReborned) {
        Failed.Invoke();
        return;
    }
    ShowRewardedFor<&RebornReward::OnRewardReceived>(*this, _rewardType);
}

void RebornReward::OnRewardReceived(const std::string& /*adUnitId*/, const AdReward& /*reward*/,
                                    const AdInfo& /*adInfo*/, AdRewardType /*type*/) {
    StopWaitingForReward<&RebornReward::OnRewardReceived>(*this);
    InterstitialShower::OnRewardReceived();
    _isAdWatched = true;
}

void RebornReward::ComfirmReward() {
    if (!_isAdWatched) {
        Failed.Invoke();
        return;
    }
    MonsterController* player = _player.get();
    if (SceneObject* container = _playerContainer.get()) container->SetActive(true);
    if (player) player->object().SetActive(true);
    // Set before Reborned is raised, so its listeners already see the revive as used.
    _isReborned = true;
    if (_sizeUpReward && player) {
        // The amount is placed on the reward first, as SizeUp is passed only the player.
        _sizeUpReward->_currentUpValue = _sizeUpReward->_levelUpValue;
        _sizeUpReward->SizeUp(*player);
    }
    Reborned.Invoke();
}

}  // namespace ma
