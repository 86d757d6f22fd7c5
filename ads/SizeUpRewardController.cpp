/*
 * Turns a watched rewarded advertisement into pending levels on the reward asset, then moves them
 * to the player's monster. GainReward asks for the showing, OnRewardReceived fills the count, and
 * ComfirmReward or ComfirmOnTick spends it.
 */
#include "ads/SizeUpRewardController.h"

#include "ads/InterstitialShower.h"
#include "ads/RewardedPlacement.h"
#include "ads/SizeUpReward.h"
#include "monster/MonsterController.h"

namespace ma {

void SizeUpRewardController::OnCreate() {
    ExpectConfigured();
    if (_upReward) _upReward->_currentUpValue = 0;
}

void SizeUpRewardController::GainReward() {
    ShowRewardedFor<&SizeUpRewardController::OnRewardReceived>(*this, rewardType);
}

void SizeUpRewardController::OnRewardReceived(const std::string& /*adUnitId*/,
                                              const AdReward& /*reward*/, const AdInfo& /*adInfo*/,
                                              AdRewardType /*type*/) {
    StopWaitingForReward<&SizeUpRewardController::OnRewardReceived>(*this);
    InterstitialShower::OnRewardReceived();
    // The count is set, not added to: with the default value, a second reward before the first is
    // spent still leaves 2.
    if (_upReward) _upReward->_currentUpValue = _upReward->_levelUpValue;
    // Raised after the count is set, so a listener can spend the levels at once.
    Gained.Invoke();
}

void SizeUpRewardController::ComfirmReward() {
    MonsterController* player = _player.get();
    if (_upReward && player && _upReward->_currentUpValue > 0) _upReward->SizeUp(*player);
}

void SizeUpRewardController::ComfirmOnTick() {
    if (MonsterController* player = _player.get(); _upReward && player) {
        _upReward->SizeUpOnTick(*player);
    }
}

}  // namespace ma
