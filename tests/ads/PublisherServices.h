/*
 * Gives tests an engine with the publisher services built on recording fakes, so no real network
 * is involved. A test drives the game's side through the engine and the network's side through the
 * ad listener, with helpers for a reward and for closing an ad, then reads what the fakes
 * recorded. The unit constants go into both the settings and the callbacks, so the two sides name
 * the same ad units.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "ads/TavrineIntegration.h"
#include "ads/TavrineSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/RecordingAdService.h"
#include "platform/services/RecordingAnalytics.h"
#include "scenes/PublisherServicesBuilder.h"

namespace ma::test {

inline constexpr const char* kRewardedUnit = "rewarded-unit";
inline constexpr const char* kInterstitialUnit = "interstitial-unit";
inline constexpr const char* kBannerUnit = "banner-unit";

// The publisher services facade as the program builds it, on the recording fakes.
class PublisherServices : public ::testing::Test {
protected:
    PublisherServices() {
        engine.log().SetConsole(false);
        engine.log().AddSink(&log);
        settings = &engine.assets().Create<TavrineSettings>("publisher services");
        settings->RewardedAdUnitID = kRewardedUnit;
        settings->InterstitialAdUnitID = kInterstitialUnit;
        settings->BannerAdUnitID = kBannerUnit;
        settings->AdServiceKey = "ad-key";
        settings->AnalyticsKey = "analytics-key";
        auto recordingAds = std::make_unique<RecordingAdService>();
        auto recordingAnalytics = std::make_unique<RecordingAnalytics>();
        // Taken before the moves below, which leave the unique_ptrs empty.
        ads = recordingAds.get();
        analytics = recordingAnalytics.get();
        facade = &BuildPublisherServices(
            engine, {settings, std::move(recordingAds), std::move(recordingAnalytics)});
    }

    // With the default frame of 0.02 s, a call for 0.1 s is about five frames.
    void Seconds(float seconds, float frame = 0.02f) { engine.Run(seconds, frame); }

    // The network's side of a rewarded advertisement that plays to its end.
    void GrantReward(const std::string& network = "test-network") {
        ads->listener()->OnRewardedAdReceivedReward(kRewardedUnit, AdReward{"coins", 1},
                                                    AdInfo{kRewardedUnit, network, ""});
    }
    void CloseRewarded() { ads->listener()->OnRewardedAdHidden(kRewardedUnit, AdInfo{}); }
    void CloseInterstitial() { ads->listener()->OnInterstitialHidden(kInterstitialUnit, AdInfo{}); }

    // Declared before the engine so that it is destroyed after it: the engine's log is given this
    // sink's address.
    CapturingLogSink log;
    Engine engine;
    TavrineSettings* settings = nullptr;
    TavrineIntegration* facade = nullptr;
    // Owned by the facade.
    RecordingAdService* ads = nullptr;
    RecordingAnalytics* analytics = nullptr;
};

}  // namespace ma::test
