/*
 * Notes each request as a line of text, in the order made, for tests to compare or count. No
 * request changes the ready flags or calls the listener.
 */
#include "platform/services/RecordingAdService.h"

#include <algorithm>

namespace ma {

void RecordingAdService::Initialize(const std::string& sdkKey) {
    requests_.push_back("initialize " + sdkKey);
}

void RecordingAdService::LoadRewardedAd(const std::string& adUnitId) {
    requests_.push_back("load rewarded " + adUnitId);
}

void RecordingAdService::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    requests_.push_back("show rewarded " + adUnitId + " " + placement);
}

void RecordingAdService::LoadInterstitial(const std::string& adUnitId) {
    requests_.push_back("load interstitial " + adUnitId);
}

void RecordingAdService::ShowInterstitial(const std::string& adUnitId,
                                          const std::string& placement) {
    // With no placement the line ends after the unit, without the trailing space a rewarded
    // request would have.
    requests_.push_back("show interstitial " + adUnitId +
                        (placement.empty() ? "" : " " + placement));
}

void RecordingAdService::ShowBanner(const std::string& adUnitId) {
    requests_.push_back("show banner " + adUnitId);
}

// Counts whole lines only: "load rewarded u1" does not match "load rewarded u10".
int RecordingAdService::CountOf(const std::string& request) const {
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), request));
}

}  // namespace ma
