#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/GameTime.h"
#include "platform/services/AdService.h"

namespace ma {

class GameTime;

struct SimulatedAdNetworkSettings {
    std::string networkName = "local";
    // Real seconds from a load request to the advertisement being ready (or failing).
    float rewardedLoadSeconds = 1.0f;
    float interstitialLoadSeconds = 1.0f;
    // Real seconds a shown advertisement stays open; a rewarded one grants its reward as it
    // closes.
    float showSeconds = 5.0f;
    // Every load fails, to exercise the retries.
    bool failLoads = false;
    std::string rewardLabel = "reward";
    int rewardAmount = 1;
};

// An advertising network that runs inside the program: advertisements "load" and "play" for
// the configured real seconds of the engine's clock, so a headless run under a fixed frame
// length is the same every time. Callbacks are queued and handed over by DeliverCallbacks.
class SimulatedAdNetwork : public AdService {
public:
    SimulatedAdNetwork(const GameTime& clock, SimulatedAdNetworkSettings settings);

    void SetListener(AdServiceListener* listener) override { listener_ = listener; }
    void Initialize(const std::string& sdkKey) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;

    void ShowBanner(const std::string& adUnitId) override;

    void DeliverCallbacks() override;

    SimulatedAdNetworkSettings& settings() { return settings_; }
    bool initialized() const { return initialized_; }
    bool bannerShown() const { return bannerShown_; }
    const std::string& bannerAdUnit() const { return bannerAdUnit_; }
    // Whether an advertisement is on the screen now.
    bool showing() const;

private:
    enum class Kind { Rewarded, Interstitial };
    enum class State { Empty, Loading, Ready, Showing };
    struct Slot {
        State state = State::Empty;
        Micros due = 0;
        AdInfo info;
    };
    struct Pending {
        Micros due;
        std::function<void(AdServiceListener&)> call;
    };

    Slot& SlotOf(Kind kind, const std::string& adUnitId);
    const Slot* FindSlot(Kind kind, const std::string& adUnitId) const;
    void Load(Kind kind, const std::string& adUnitId);
    void Show(Kind kind, const std::string& adUnitId, const std::string& placement);
    void Finish(Kind kind, const std::string& adUnitId, Slot& slot, Micros now);
    void Post(Micros due, std::function<void(AdServiceListener&)> call);
    Micros Now() const;

    const GameTime& clock_;
    SimulatedAdNetworkSettings settings_;
    AdServiceListener* listener_ = nullptr;
    bool initialized_ = false;
    std::map<std::string, Slot> rewarded_;
    std::map<std::string, Slot> interstitials_;
    std::vector<Pending> pending_;
    bool bannerShown_ = false;
    std::string bannerAdUnit_;
};

}  // namespace ma
