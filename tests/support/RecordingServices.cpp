/*
 * Sets up the publisher services on recording fakes and plays the ad network by calling the
 * listener that the ad fake holds. Start clears the static ad state, fills a settings asset and
 * gives both fakes to the builder; the private constructor then binds the references to what Start
 * returned.
 */
#include "support/RecordingServices.h"

#include <memory>
#include <utility>

#include "ads/AdsLoadChecker.h"
#include "ads/InterstitialShower.h"
#include "ads/SizeUpButton.h"
#include "platform/Engine.h"
#include "scenes/PublisherServicesBuilder.h"

namespace ma::test {

RecordingServices::Parts RecordingServices::Start(Engine& engine) {
    // Cleared before the facade is built, because this state is static and would carry over from
    // an earlier test in the same process.
    InterstitialShower::Reset();
    AdsLoadChecker::Reset();
    SizeUpButton::Reset();
    auto& settings = engine.assets().Create<TavrineSettings>("test publisher services");
    settings.RewardedAdUnitID = kRewardedUnit;
    settings.InterstitialAdUnitID = kInterstitialUnit;
    settings.BannerAdUnitID = kBannerUnit;
    settings.AdServiceKey = "ad-key";
    settings.AnalyticsKey = "analytics-key";
    auto ads = std::make_unique<RecordingAdService>();
    auto analytics = std::make_unique<RecordingAnalytics>();
    // Taken before the moves below, which leave both unique_ptrs empty.
    RecordingAdService* adsPart = ads.get();
    RecordingAnalytics* analyticsPart = analytics.get();
    TavrineIntegration& facade =
        BuildPublisherServices(engine, {&settings, std::move(ads), std::move(analytics)});
    return {&settings, &facade, adsPart, analyticsPart};
}

// Delegating lets a single Start call supply all four references, which can only be bound in an
// initialiser list.
RecordingServices::RecordingServices(Engine& engine) : RecordingServices(Start(engine)) {}

RecordingServices::RecordingServices(const Parts& parts)
    : settings(*parts.settings),
      facade(*parts.facade),
      ads(*parts.ads),
      analytics(*parts.analytics) {}

void RecordingServices::GrantReward(const std::string& network) {
    ads.listener()->OnRewardedAdReceivedReward(kRewardedUnit, AdReward{"coins", 1},
                                               AdInfo{kRewardedUnit, network, ""});
}

// Reports the close alone; a view that pays out needs GrantReward as well.
void RecordingServices::CloseRewarded() {
    ads.listener()->OnRewardedAdHidden(kRewardedUnit, AdInfo{});
}

void RecordingServices::CloseInterstitial() {
    ads.listener()->OnInterstitialHidden(kInterstitialUnit, AdInfo{});
}

void RecordingServices::LoadRewarded() {
    ads.listener()->OnRewardedAdLoaded(kRewardedUnit, AdInfo{kRewardedUnit, "test-network", ""});
}

}  // namespace ma::test
