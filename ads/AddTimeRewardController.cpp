/*
 * Grants the extra time in two steps: GainReward asks for an advertisement and waits for the
 * reward event, whose handler only sets a flag, and a later ComfirmReward turns that flag into a
 * started timer or Failed.
 */
#include "ads/AddTimeRewardController.h"

#include "ads/InterstitialShower.h"
#include "ads/RewardedPlacement.h"
#include "foundations/Timer.h"

namespace ma {

void AddTimeRewardController::GainReward() {
    ShowRewardedFor<&AddTimeRewardController::OnRewardReceived>(*this, rewardType);
}

void AddTimeRewardController::OnRewardReceived(const std::string& /*adUnitId*/,
                                               const AdReward& /*reward*/, const AdInfo& /*adInfo*/,
                                               AdRewardType /*type*/) {
    StopWaitingForReward<&AddTimeRewardController::OnRewardReceived>(*this);
    InterstitialShower::OnRewardReceived();
    _isAdWathed = true;
}

void AddTimeRewardController::ComfirmReward() {
    CustomTimer::Timer* timer = _additionalTimer.get();
    if (timer && !timer->IsActive() && _isAdWathed) {
        timer->StartTimer();
    } else {
        // Reached without a timer, with one already running, or before a reward came.
        Failed.Invoke();
    }
}

}  // namespace ma
