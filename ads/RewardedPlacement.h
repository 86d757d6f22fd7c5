#pragma once

#include "ads/TavrineEnums.h"
#include "ads/TavrineIntegration.h"

// The rewarded placement protocol every placement follows: ask the facade for an advertisement
// of its placement and, whether one was shown or not, wait for the facade's next reward; the
// handler leaves first, then grants its bonus. A placement that asks twice before a reward
// waits twice, and one reward of any placement reaches every waiting handler.
namespace ma {

template <auto Handler, class Placement>
void ShowRewardedFor(Placement& placement, AdRewardType rewardType) {
    TavrineIntegration* facade = TavrineIntegration::Instance();
    if (!facade) return;
    facade->ShowRewarded(rewardType);
    facade->m_OnRewardedAdReceivedRewardEvent.template AddListener<Handler>(placement);
}

// As ShowRewardedFor, for a placement that pays once per wait: asked again while it waits, it
// asks the facade again (the first request may have found nothing loaded) but waits only once.
// The handler clears `waiting` when it stops waiting.
template <auto Handler, class Placement>
void ShowRewardedWaitingOnce(Placement& placement, AdRewardType rewardType, bool& waiting) {
    TavrineIntegration* facade = TavrineIntegration::Instance();
    if (!facade) return;
    facade->ShowRewarded(rewardType);
    if (waiting) return;
    waiting = true;
    facade->m_OnRewardedAdReceivedRewardEvent.template AddListener<Handler>(placement);
}

// The first step of a handler.
template <auto Handler, class Placement>
void StopWaitingForReward(Placement& placement) {
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
        facade->m_OnRewardedAdReceivedRewardEvent.template RemoveListener<Handler>(placement);
    }
}

}  // namespace ma
