#pragma once

#include <string>
#include <vector>

#include "platform/services/AdService.h"

namespace ma {

// An advertising service for tests: notes every request, is ready when told, and calls back
// only when the test plays the network's part through listener().
class RecordingAdService : public AdService {
public:
    bool rewardedReady = false;
    bool interstitialReady = false;

    void SetListener(AdServiceListener* listener) override { listener_ = listener; }
    void Initialize(const std::string& sdkKey) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& /*adUnitId*/) const override { return rewardedReady; }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& /*adUnitId*/) const override {
        return interstitialReady;
    }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;

    void ShowBanner(const std::string& adUnitId) override;
    void DeliverCallbacks() override {}

    AdServiceListener* listener() const { return listener_; }
    // The requests in order: "initialize <key>", "load rewarded <unit>", "show rewarded <unit>
    // <placement>", "load interstitial <unit>", "show interstitial <unit> <placement>",
    // "show banner <unit>".
    const std::vector<std::string>& requests() const { return requests_; }
    void Clear() { requests_.clear(); }
    int CountOf(const std::string& request) const;

private:
    AdServiceListener* listener_ = nullptr;
    std::vector<std::string> requests_;
};

}  // namespace ma
