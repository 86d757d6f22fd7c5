#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "ads/FrameRateMeasurement.h"
#include "ads/MilestoneCounter.h"
#include "ads/ServiceStopwatch.h"
#include "ads/TavrineAnalicsEvent.h"
#include "ads/TavrineEnums.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/services/AdService.h"

namespace ma {

class AnalyticsService;
class TavrineSettings;

// The publisher services facade: the one object through which the game shows rewarded and
// interstitial advertisements and the banner and sends its analytics events. The first facade
// created becomes `instance` and survives scene loads; a later one destroys its own object.
//
// Analytics events wait in a queue, in order, until the analytics service is ready. The
// advertising service's callbacks arrive once per frame, on the main thread. Every time the
// facade measures (the foreground and advertisement timers, the frame rate, retry delays) comes
// from the engine's clocks.
class TavrineIntegration : public Component, private AdServiceListener {
public:
    // Back from the background after this long or longer: the timers start over.
    static constexpr double kBackgroundRestartSeconds = 300.0;

    TavrineSettings* _settings = nullptr;
    // The services live as long as the facade that starts them.
    std::unique_ptr<AdService> _adService;
    std::unique_ptr<AnalyticsService> _analyticsService;

    static inline TavrineIntegration* instance = nullptr;
    static TavrineIntegration* Instance() { return instance; }

    // The placement of the last rewarded advertisement that was actually shown.
    AdRewardType m_currentRewardType = AdRewardType::other;
    // (ad unit identifier, ad info)
    CodeEvent<const std::string&, const AdInfo&> m_OnRewardedAdLoadedEvent;
    // (ad unit identifier, reward, ad info, the placement of the last shown advertisement)
    CodeEvent<const std::string&, const AdReward&, const AdInfo&, AdRewardType>
        m_OnRewardedAdReceivedRewardEvent;
    CodeEvent<> m_OnAdOpen;
    CodeEvent<> m_OnAdClosed;

    // Shows a rewarded advertisement for the placement if one is ready; otherwise warns
    // "AD Not ready!" and asks for a load. The reward, if any, comes later as
    // m_OnRewardedAdReceivedRewardEvent.
    void ShowRewarded(AdRewardType rewardType);
    // Shows an interstitial if one is ready; otherwise warns "Ad was not redy!".
    void ShowInterstitial();
    // As ShowInterstitial, with the type's name as the placement.
    void ShowInterstitial(InterstitialTypes type);
    void ShowBanner();

    void RaiseAdOfferEvent(AdRewardType rewardType);
    void RaiseLevelStartEvent(const std::string& level_id, bool measureFPS = true,
                              const std::string& skin = "", const std::string& gameType = "");
    void RaiseLevelFinishedEvent(const std::string& level_id, LevelFinishedResult result,
                                 const std::string& reason = "", const std::string& enemy = "",
                                 const std::string& gameType = "");
    void RaiseUnlockEvent(const std::string& content_id, ChangeCondition unlockCondition);

    ~TavrineIntegration() override;

    AdService* adService() const { return _adService.get(); }
    AnalyticsService* analyticsService() const { return _analyticsService.get(); }
    bool analyticsReady() const { return analyticsReady_; }
    std::size_t queuedEvents() const { return queue_.size(); }
    bool measuringFrameRate() const { return fps_.running(); }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    using TavrineAnalicsEvent = Tavrine::Events::TavrineAnalicsEvent;

    void OnRewardedAdLoaded(const std::string& adUnitId, const AdInfo& adInfo) override;
    void OnRewardedAdLoadFailed(const std::string& adUnitId) override;
    void OnRewardedAdDisplayed(const std::string& adUnitId, const AdInfo& adInfo) override;
    void OnRewardedAdDisplayFailed(const std::string& adUnitId, const AdInfo& adInfo) override;
    void OnRewardedAdReceivedReward(const std::string& adUnitId, const AdReward& reward,
                                    const AdInfo& adInfo) override;
    void OnRewardedAdHidden(const std::string& adUnitId, const AdInfo& adInfo) override;
    void OnInterstitialLoaded(const std::string& adUnitId, const AdInfo& adInfo) override;
    void OnInterstitialLoadFailed(const std::string& adUnitId) override;
    void OnInterstitialDisplayFailed(const std::string& adUnitId, const AdInfo& adInfo) override;
    void OnInterstitialHidden(const std::string& adUnitId, const AdInfo& adInfo) override;

    // An empty placement shows the interstitial without one.
    void ShowInterstitialAt(const std::string& placement);
    void OnAdOpened();
    void OnAdClosedTimer();
    void Queue(TavrineAnalicsEvent event);
    void DispatchQueue();
    void Send(const TavrineAnalicsEvent& event);
    void CountMilestone(const MilestoneCounter& counter);
    // Asks again after 2, 4, 8, ... 64 s of real time.
    void RetryLoad(int& attempts, bool rewarded);
    std::int64_t ReadForegroundTimer();
    Micros Now() const;

    ServiceStopwatch m_adInterruptionTimer;
    ServiceStopwatch m_sessionTimer;
    FrameRateMeasurement fps_;
    std::deque<TavrineAnalicsEvent> queue_;
    bool analyticsReady_ = false;
    // This is the instance and it has its settings and services.
    bool started_ = false;
    int rewardedLoadFailures_ = 0;
    int interstitialLoadFailures_ = 0;
    std::optional<DateTime> backgroundSince_;

    const MilestoneCounter levelCount_{"levelCount",
                                       {{4, "opt_lvl_5"}, {9, "opt_lvl_10"}, {19, "opt_lvl_20"}}};
    const MilestoneCounter interCount_{"interCount",
                                       {{9, "opt_int_10"}, {19, "opt_int_20"}, {39, "opt_int_40"}}};
    const MilestoneCounter rewardCount_{"rewardCount",
                                        {{1, "opt_rew_2"}, {4, "opt_rew_5"}, {9, "opt_rew_10"}}};
};

}  // namespace ma
