/*
 * Credits a share of a skin's price in return for a rewarded advertisement. GainReward requests it
 * with OnRewardReceived as the callback, which credits the points and raises Successful; declining
 * goes straight to the unlock reward.
 */
#include "progression/MonsterUnlockProgressReward.h"

#include "ads/InterstitialShower.h"
#include "ads/RewardedPlacement.h"
#include "progression/UnlockModelReward.h"

namespace ma {

void MonsterUnlockProgressReward::GainReward() {
    if (!_unlockModelReward) return;
    // Asked anew for each request, because the answer depends on _isInMenu.
    _rewardType = _unlockModelReward->GetRewardType(_isInMenu);
    ShowRewardedFor<&MonsterUnlockProgressReward::OnRewardReceived>(*this, _rewardType);
}

void MonsterUnlockProgressReward::SkipReward() {
    if (_unlockModelReward) _unlockModelReward->OnRewardSkipped();
}

void MonsterUnlockProgressReward::OnRewardReceived(const std::string& /*adUnitId*/,
                                                   const AdReward& /*reward*/,
                                                   const AdInfo& /*adInfo*/,
                                                   AdRewardType /*rewardType*/) {
    StopWaitingForReward<&MonsterUnlockProgressReward::OnRewardReceived>(*this);
    InterstitialShower::OnRewardReceived();
    if (_unlockModelReward) _unlockModelReward->AddUnlockPoints();
    // Raised after the credit, so its listeners run with the points already added.
    Successful.Invoke();
}

}  // namespace ma
