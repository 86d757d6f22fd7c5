#pragma once

#include <cstdint>
#include <string>

namespace ma {

// What the advertising service says about the advertisement a callback is about.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    // The placement name the advertisement was shown with; empty before it is shown.
    std::string placement;
};

// The reward of a rewarded advertisement, as the service grants it.
struct AdReward {
    std::string label;
    std::int32_t amount = 0;
};

// The advertising service's callbacks. They reach the listener only from DeliverCallbacks, on
// the engine's main thread, never from inside a request.
class AdServiceListener {
public:
    virtual void OnRewardedAdLoaded(const std::string& adUnitId, const AdInfo& adInfo) = 0;
    virtual void OnRewardedAdLoadFailed(const std::string& adUnitId) = 0;
    virtual void OnRewardedAdDisplayed(const std::string& adUnitId, const AdInfo& adInfo) = 0;
    virtual void OnRewardedAdDisplayFailed(const std::string& adUnitId, const AdInfo& adInfo) = 0;
    virtual void OnRewardedAdReceivedReward(const std::string& adUnitId, const AdReward& reward,
                                            const AdInfo& adInfo) = 0;
    virtual void OnRewardedAdHidden(const std::string& adUnitId, const AdInfo& adInfo) = 0;

    virtual void OnInterstitialLoaded(const std::string& adUnitId, const AdInfo& adInfo) = 0;
    virtual void OnInterstitialLoadFailed(const std::string& adUnitId) = 0;
    virtual void OnInterstitialDisplayFailed(const std::string& adUnitId, const AdInfo& adInfo) = 0;
    virtual void OnInterstitialHidden(const std::string& adUnitId, const AdInfo& adInfo) = 0;

protected:
    ~AdServiceListener() = default;
};

// The advertising mediation service: rewarded and interstitial advertisements by ad unit, and
// the banner. Requests return at once; what follows comes as callbacks.
class AdService {
public:
    virtual ~AdService() = default;

    // nullptr: callbacks are dropped.
    virtual void SetListener(AdServiceListener* listener) = 0;
    virtual void Initialize(const std::string& sdkKey) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    // An empty placement shows the advertisement without one.
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void ShowBanner(const std::string& adUnitId) = 0;

    // Hands the callbacks that are due to the listener; called once per frame.
    virtual void DeliverCallbacks() = 0;
};

}  // namespace ma
