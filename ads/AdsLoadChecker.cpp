#include "ads/AdsLoadChecker.h"

#include "ads/TavrineIntegration.h"

namespace ma {

void AdsLoadChecker::OnFirstFrame() {
    if (IsAdsLoaded) {
        Loaded.Invoke();
        return;
    }
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
        facade->m_OnRewardedAdLoadedEvent.AddListener<&AdsLoadChecker::OnRewardLoaded>(*this);
    }
    NonLoaded.Invoke();
}

void AdsLoadChecker::OnRewardLoaded(const std::string& /*adUnitId*/, const AdInfo& /*adInfo*/) {
    IsAdsLoaded = true;
    Loaded.Invoke();
}

// A destroyed checker would never be called again; leaving keeps the facade's list short.
void AdsLoadChecker::OnDestroy() {
    if (TavrineIntegration* facade = TavrineIntegration::Instance()) {
        facade->m_OnRewardedAdLoadedEvent.RemoveListener<&AdsLoadChecker::OnRewardLoaded>(*this);
    }
}

}  // namespace ma
