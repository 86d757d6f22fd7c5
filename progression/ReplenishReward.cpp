/*
 * Asks for a rewarded advertisement and tells the controller once its reward arrives.
 */
#include "progression/ReplenishReward.h"

#include "ads/InterstitialShower.h"
#include "ads/RewardedPlacement.h"
#include "progression/BalanceReplanishController.h"

namespace ma {

void ReplenishReward::GainReward() {
    ShowRewardedFor<&ReplenishReward::OnRewardReceived>(*this, _rewardType);
}

void ReplenishReward::OnRewardReceived(const std::string& /*adUnitId*/, const AdReward& /*reward*/,
                                       const AdInfo& /*adInfo*/, AdRewardType /*rewardType*/) {
    // The wait ends before anything else runs, so a further reward needs a new GainReward call.
    StopWaitingForReward<&ReplenishReward::OnRewardReceived>(*this);
    // Told even when the controller is gone.
    InterstitialShower::OnRewardReceived();
    if (BalanceReplanishController* controller = _replanishController.get()) {
        controller->OnRewardWatched();
    }
}

}  // namespace ma
