/*
 * Shows advertisements, sends analytics events and keeps the timers that go with both. OnCreate
 * claims the instance and starts the services; until started_ is set, requests to show or report
 * something return without effect. Each frame delivers the advertising callbacks, which pass
 * rewards on, raise the closed event, count milestones and ask for further loads. Events go
 * through Queue, DispatchQueue and Send, at once when analytics is ready and otherwise in a later
 * frame. Level start and level end put the timer readings into their parameters and then restart
 * the timers.
 */
#include "ads/TavrineIntegration.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "ads/TavrineSettings.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/services/AnalyticsService.h"

namespace ma {

namespace {

using Tavrine::Events::DispatchOrder;
using Tavrine::Events::TavrineEvent_String;
using Tavrine::Events::TavrineEventParameter;
using ValueType = TavrineEventParameter::ValueType;

// Caps the attempt count, and with it the shift in RetryLoad, however long loading keeps failing.
constexpr int kMaxRetryExponent = 6;

// Keeps the order of the parameters and passes one on only if its type tag agrees with the value
// it holds. Both are public fields and can be set separately; a default-constructed parameter,
// tagged none, is left out.
std::vector<AnalyticsParameter> ServiceParameters(
    const std::vector<TavrineEventParameter>& parameters) {
    std::vector<AnalyticsParameter> converted;
    for (const TavrineEventParameter& p : parameters) {
        // get_if gives null for an alternative that is not held, so exactly one of these three
        // pointers is set for a variant that holds a value.
        const auto* text = std::get_if<std::string>(&p.m_paramValue);
        const auto* number = std::get_if<std::int64_t>(&p.m_paramValue);
        const auto* real = std::get_if<double>(&p.m_paramValue);
        if (p.valueType == ValueType::str && text) {
            converted.push_back({p.m_paramName, *text});
        } else if (p.valueType == ValueType::lng && number) {
            converted.push_back({p.m_paramName, *number});
        } else if (p.valueType == ValueType::doubl && real) {
            converted.push_back({p.m_paramName, *real});
        }
    }
    return converted;
}

}  // namespace

// Defined here because the header only declares AnalyticsService, and the owning pointer needs the
// complete type to delete it.
TavrineIntegration::~TavrineIntegration() = default;

Micros TavrineIntegration::Now() const {
    return time().unscaledTimeMicros();
}

void TavrineIntegration::OnCreate() {
    ExpectConfigured();
    // A later facade leaves before it adds listeners or sets started_, so it does nothing in its
    // frames until its object is gone.
    if (instance && instance != this) {
        engine().Destroy(object());
        return;
    }
    instance = this;
    engine().KeepAcrossLoads(object());
    m_OnAdOpen.AddListener<&TavrineIntegration::OnAdOpened>(*this);
    m_OnAdClosed.AddListener<&TavrineIntegration::OnAdClosedTimer>(*this);
    // Started here so that the first level start has a foreground time to report.
    m_sessionTimer.Start(Now());

    // Names the first missing piece only. The object stays the instance, so callers still find a
    // facade, one that ignores their requests.
    if (!_settings || !_adService || !_analyticsService) {
        engine().log().Error(std::string("TavrineIntegration has no ") +
                             (!_settings    ? "settings"
                              : !_adService ? "advertising service"
                                            : "analytics service") +
                             "; advertisements and analytics are off");
        return;
    }
    started_ = true;
    _analyticsService->Initialize(_settings->AnalyticsKey);
    // The listener is in place before the service starts and the first loads are requested, so
    // their results have a receiver.
    _adService->SetListener(this);
    _adService->Initialize(_settings->AdServiceKey);
    _adService->LoadRewardedAd(_settings->RewardedAdUnitID);
    _adService->LoadInterstitial(_settings->InterstitialAdUnitID);
}

void TavrineIntegration::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the real instance or detach its
    // listener.
    if (instance != this) return;
    instance = nullptr;
    // Without started_ the service pointer may be null. The service itself is destroyed later,
    // with the members.
    if (started_) _adService->SetListener(nullptr);
}

void TavrineIntegration::OnFrame() {
    if (!started_) return;
    _adService->DeliverCallbacks();
    // Polls until the service is ready and sends what has waited. From then on Queue sends each
    // event itself.
    if (!analyticsReady_) DispatchQueue();
    fps_.AddFrame(time().unscaledDeltaMicros());
}

// The foreground timer stands still in the background; a long absence starts a new session.
void TavrineIntegration::OnApplicationPause(bool paused) {
    if (instance != this) return;
    if (paused) {
        m_sessionTimer.Pause(Now());
        backgroundSince_ = engine().clock().UtcNow();
        return;
    }
    // A return with no recorded departure changes nothing.
    if (!backgroundSince_) return;
    const double away = (engine().clock().UtcNow() - *backgroundSince_).TotalSeconds();
    backgroundSince_.reset();
    // Exactly 300 s already counts as long; after 299 s the session timer goes on from where it
    // was paused.
    if (away >= kBackgroundRestartSeconds) {
        m_adInterruptionTimer.Clear(Now());
        m_sessionTimer.Start(Now());
    } else {
        m_sessionTimer.Resume(Now());
    }
}

// ---- Advertisements ---------------------------------------------------------------------------

void TavrineIntegration::ShowRewarded(AdRewardType rewardType) {
    if (!started_) return;
    const std::string& unit = _settings->RewardedAdUnitID;
    // When nothing is ready, the current placement and the advertisement timer keep their state
    // and no ad_attempt is queued.
    if (!_adService->IsRewardedAdReady(unit)) {
        engine().log().Warning("AD Not ready!");
        _adService->LoadRewardedAd(unit);
        return;
    }
    _adService->ShowRewardedAd(unit, ToString(rewardType));
    // Callbacks are delivered from OnFrame, and the reward callback then reads the placement
    // stored here. Setting it after the readiness check keeps a refused request from replacing it.
    m_currentRewardType = rewardType;
    m_OnAdOpen.Invoke();
    Queue(TavrineAnalicsEvent("ad_attempt",
                              TavrineEventParameter("reward_type", ToString(rewardType))));
}

void TavrineIntegration::ShowInterstitial() {
    ShowInterstitialAt("");
}

void TavrineIntegration::ShowInterstitial(InterstitialTypes type) {
    ShowInterstitialAt(ToString(type));
}

void TavrineIntegration::ShowInterstitialAt(const std::string& placement) {
    if (!started_) return;
    const std::string& unit = _settings->InterstitialAdUnitID;
    // No load is requested here, unlike in ShowRewarded; further loads come from the hidden,
    // display-failed and retry paths.
    if (!_adService->IsInterstitialReady(unit)) {
        engine().log().Warning("Ad was not redy!");
        return;
    }
    _adService->ShowInterstitial(unit, placement);
    m_OnAdOpen.Invoke();
}

void TavrineIntegration::ShowBanner() {
    // Raises no m_OnAdOpen, so a banner does not run the advertisement timer.
    if (started_) _adService->ShowBanner(_settings->BannerAdUnitID);
}

void TavrineIntegration::OnAdOpened() {
    // Resumed rather than started, so that several advertisements between two level events add up
    // in one ad_time.
    m_adInterruptionTimer.Resume(Now());
}

void TavrineIntegration::OnAdClosedTimer() {
    m_adInterruptionTimer.Pause(Now());
}

void TavrineIntegration::RetryLoad(int& attempts, bool rewarded) {
    // Counted before the shift: the first failure makes 1 and waits 1,000,000 << 1 = 2,000,000
    // microseconds. The sixth makes 6 and waits 64,000,000, and later ones stay there.
    attempts = std::min(attempts + 1, kMaxRetryExponent);
    const Micros delay = Micros{1'000'000} << attempts;
    engine().scheduler().Schedule(*this, delay, std::nullopt, true, [this, rewarded] {
        if (rewarded) {
            _adService->LoadRewardedAd(_settings->RewardedAdUnitID);
        } else {
            _adService->LoadInterstitial(_settings->InterstitialAdUnitID);
        }
    });
}

void TavrineIntegration::OnRewardedAdLoaded(const std::string& adUnitId, const AdInfo& adInfo) {
    // A success ends the run of failures, so the next one waits 2 s again.
    rewardedLoadFailures_ = 0;
    engine().log().Info("Rewarded ad loaded");
    m_OnRewardedAdLoadedEvent.Invoke(adUnitId, adInfo);
}

void TavrineIntegration::OnRewardedAdLoadFailed(const std::string& /*adUnitId*/) {
    RetryLoad(rewardedLoadFailures_, true);
}

// Nothing is left to do here: ShowRewarded raised m_OnAdOpen when it asked for the showing.
void TavrineIntegration::OnRewardedAdDisplayed(const std::string& /*adUnitId*/,
                                               const AdInfo& /*adInfo*/) {}

// The advertisement is not on the screen after all: it counts as closed, and the next one is
// asked for.
void TavrineIntegration::OnRewardedAdDisplayFailed(const std::string& /*adUnitId*/,
                                                   const AdInfo& /*adInfo*/) {
    m_OnAdClosed.Invoke();
    _adService->LoadRewardedAd(_settings->RewardedAdUnitID);
}

void TavrineIntegration::OnRewardedAdReceivedReward(const std::string& adUnitId,
                                                    const AdReward& reward, const AdInfo& adInfo) {
    engine().log().Info("Rewarded ad received reward");
    m_OnRewardedAdReceivedRewardEvent.Invoke(adUnitId, reward, adInfo, m_currentRewardType);
    Queue(TavrineAnalicsEvent(
        "ad_watched", {TavrineEventParameter("ad_network", adInfo.networkName),
                       TavrineEventParameter("reward_type", ToString(m_currentRewardType))}));
}

void TavrineIntegration::OnRewardedAdHidden(const std::string& /*adUnitId*/,
                                            const AdInfo& /*adInfo*/) {
    m_OnAdClosed.Invoke();
    // Counts the closing, whether or not a reward was received. A failed display does not count.
    CountMilestone(rewardCount_);
    _adService->LoadRewardedAd(_settings->RewardedAdUnitID);
}

void TavrineIntegration::OnInterstitialLoaded(const std::string& /*adUnitId*/,
                                              const AdInfo& /*adInfo*/) {
    interstitialLoadFailures_ = 0;
}

void TavrineIntegration::OnInterstitialLoadFailed(const std::string& /*adUnitId*/) {
    RetryLoad(interstitialLoadFailures_, false);
}

void TavrineIntegration::OnInterstitialDisplayFailed(const std::string& /*adUnitId*/,
                                                     const AdInfo& /*adInfo*/) {
    // Balances the m_OnAdOpen raised by ShowInterstitialAt, which stops the advertisement timer.
    m_OnAdClosed.Invoke();
    _adService->LoadInterstitial(_settings->InterstitialAdUnitID);
}

void TavrineIntegration::OnInterstitialHidden(const std::string& /*adUnitId*/,
                                              const AdInfo& /*adInfo*/) {
    m_OnAdClosed.Invoke();
    CountMilestone(interCount_);
    _adService->LoadInterstitial(_settings->InterstitialAdUnitID);
}

// ---- Analytics --------------------------------------------------------------------------------

void TavrineIntegration::RaiseAdOfferEvent(AdRewardType rewardType) {
    if (!started_) return;
    Queue(TavrineAnalicsEvent("ad_offer",
                              TavrineEventParameter("reward_type", ToString(rewardType))));
}

// Reading also resets the timer, so the figure can be taken once per interval. Both callers start
// the timer again after queuing their event.
std::int64_t TavrineIntegration::ReadForegroundTimer() {
    const std::int64_t seconds = m_sessionTimer.WholeSeconds(Now());
    m_sessionTimer.Reset();
    return seconds;
}

void TavrineIntegration::RaiseLevelStartEvent(const std::string& level_id, bool measureFPS,
                                              const std::string& skin,
                                              const std::string& gameType) {
    if (!started_) return;
    std::vector<TavrineEventParameter> parameters;
    parameters.emplace_back("level_id", level_id);
    parameters.emplace_back("time", ReadForegroundTimer());
    parameters.emplace_back("ad_time", m_adInterruptionTimer.WholeSeconds(Now()));
    if (!skin.empty()) parameters.emplace_back("skin", skin);
    if (!gameType.empty()) parameters.emplace_back("type", gameType);

    // The actions hold a plain pointer to the service. They run from Send, while the facade that
    // owns both the queue and the service is alive.
    AnalyticsService* analytics = _analyticsService.get();
    std::vector<TavrineEvent_String> actions;
    // The level is set before the event is logged, and the screen changes to "game" only
    // afterwards. Each action keeps its own copy of the text, because the event may wait in the
    // queue after the caller's string is gone.
    actions.emplace_back(
        [analytics](std::string value) { analytics->SetUserProperty("level_id", value); }, level_id,
        DispatchOrder::BeforeLog);
    actions.emplace_back(
        [analytics](std::string value) { analytics->SetUserProperty("screen", value); },
        std::string("game"), DispatchOrder::AfterLog);
    Queue(TavrineAnalicsEvent("level_start", std::move(parameters), std::move(actions)));

    // The readings are already fixed in the event, so restarting the timers does not affect it
    // even if it is still queued.
    m_adInterruptionTimer.Clear(Now());
    m_sessionTimer.Start(Now());
    // A measurement still running belongs to a level that never reported its end; its figures are
    // dropped, not added to the new level.
    if (fps_.running()) {
        fps_.Stop();
        engine().log().Warning(
            "===[FPS measurment was not over properly! Force stop previos measurment.]===");
    }
    if (measureFPS) fps_.Start(ToMicros(_settings->FpsSampleSeconds));
}

void TavrineIntegration::RaiseLevelFinishedEvent(const std::string& level_id,
                                                 LevelFinishedResult result,
                                                 const std::string& reason,
                                                 const std::string& enemy,
                                                 const std::string& gameType) {
    if (!started_) return;
    std::vector<TavrineEventParameter> parameters;
    parameters.emplace_back("level_id", level_id);
    parameters.emplace_back("result", ToString(result));
    parameters.emplace_back("time", ReadForegroundTimer());
    parameters.emplace_back("ad_time", m_adInterruptionTimer.WholeSeconds(Now()));
    if (!reason.empty()) parameters.emplace_back("reason", reason);
    if (!enemy.empty()) parameters.emplace_back("enemy", enemy);
    if (!gameType.empty()) parameters.emplace_back("type", gameType);
    // A level started with measureFPS false gets no frame rate parameters at all, instead of
    // zeros.
    if (fps_.running()) {
        const FrameRateMeasurement::Figures figures = fps_.Stop();
        parameters.emplace_back("fps_avg", static_cast<std::int64_t>(figures.mean));
        parameters.emplace_back("fps_perc_1", static_cast<std::int64_t>(figures.percentile1));
        parameters.emplace_back("fps_perc_5", static_cast<std::int64_t>(figures.percentile5));
    }

    AnalyticsService* analytics = _analyticsService.get();
    // The screen becomes "menu" after the logging, so level_end is still logged under the level's
    // own screen.
    Queue(TavrineAnalicsEvent(
        "level_end", std::move(parameters),
        TavrineEvent_String(
            [analytics](std::string value) { analytics->SetUserProperty("screen", value); },
            std::string("menu"), DispatchOrder::AfterLog)));

    m_sessionTimer.Start(Now());
    m_adInterruptionTimer.Clear(Now());
    // Counted last, so a milestone event follows its level_end in the queue. A loss or a manual
    // restart counts as well as a win.
    CountMilestone(levelCount_);
}

void TavrineIntegration::RaiseUnlockEvent(const std::string& content_id,
                                          ChangeCondition unlockCondition) {
    if (!started_) return;
    Queue(TavrineAnalicsEvent("unlock",
                              {TavrineEventParameter("content_id", content_id),
                               TavrineEventParameter("condition", ToString(unlockCondition))}));
}

void TavrineIntegration::CountMilestone(const MilestoneCounter& counter) {
    const std::string event = counter.Count(engine().preferences());
    // An empty name means that this count reached no milestone.
    if (!event.empty()) Queue(TavrineAnalicsEvent(event));
}

// Goes through the back of the queue even when analytics is ready, so a new event cannot overtake
// those still waiting.
void TavrineIntegration::Queue(TavrineAnalicsEvent event) {
    queue_.push_back(std::move(event));
    DispatchQueue();
}

void TavrineIntegration::DispatchQueue() {
    if (!analyticsReady_) {
        // Once the service has reported ready, it is not asked again.
        if (!_analyticsService->IsReady()) return;
        analyticsReady_ = true;
    }
    while (!queue_.empty()) {
        // Taken off the queue before it is sent. If one of its actions queues another event, the
        // nested DispatchQueue call cannot send this one twice.
        const TavrineAnalicsEvent event = std::move(queue_.front());
        queue_.pop_front();
        Send(event);
    }
}

// User properties are set at sending, not at raising. With the starts of two levels waiting, the
// first level_id is set and its event logged before the second level_id is set.
void TavrineIntegration::Send(const TavrineAnalicsEvent& event) {
    event.RunDispatchActions(DispatchOrder::BeforeLog);
    // Tests the event's own list: if ServiceParameters leaves out all of its entries, the second
    // form is called with an empty list.
    if (event.m_eventParameters.empty()) {
        _analyticsService->LogEvent(event.m_eventName);
    } else {
        _analyticsService->LogEvent(event.m_eventName, ServiceParameters(event.m_eventParameters));
    }
    event.RunDispatchActions(DispatchOrder::AfterLog);
}

}  // namespace ma
