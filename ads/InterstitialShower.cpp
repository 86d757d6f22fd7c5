/*
 * Holds interstitials back for a while after a reward: OnRewardReceived notes the moment, and Show
 * measures from it before asking the facade.
 */
#include "ads/InterstitialShower.h"

#include "ads/TavrineIntegration.h"
#include "platform/Engine.h"

namespace ma {

void InterstitialShower::Show(bool withCooldown) {
    TavrineIntegration* facade = TavrineIntegration::Instance();
    if (!facade) return;
    const DateTime now = facade->engine().clock().Now();
    // Before the first reward the moment is the minimum date, so nothing is held back.
    if (withCooldown && (now - _lastShowTime).TotalSeconds() < SHOW_COOLDOWN_IN_SECONDS) return;
    facade->ShowInterstitial();
}

void InterstitialShower::OnRewardReceived() {
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
        _lastShowTime = facade->engine().clock().Now();
    }
}

}  // namespace ma
