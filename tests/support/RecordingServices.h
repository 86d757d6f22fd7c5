#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/TavrineIntegration.h"
#include "ads/TavrineSettings.h"
#include "platform/services/RecordingAdService.h"
#include "platform/services/RecordingAnalytics.h"
#include "support/TestEngine.h"

namespace ma::test {

inline constexpr const char* kRewardedUnit = "rewarded-unit";
inline constexpr const char* kInterstitialUnit = "interstitial-unit";
inline constexpr const char* kBannerUnit = "banner-unit";

// The publisher services facade as the program builds it (BuildPublisherServices), on the
// recording fakes and settings of its own (the ad units above). A run of the program starts
// with it, so the run-long state of the advertisement components (the interstitial gate, the
// loaded-advertisement and picked-skin flags) starts over too.
class RecordingServices {
public:
    explicit RecordingServices(Engine& engine);

    // The network's side: the reward of a rewarded advertisement, its close, an interstitial's
    // close, a finished load.
    void GrantReward(const std::string& network = "test-network");
    void CloseRewarded();
    void CloseInterstitial();
    void LoadRewarded();

    TavrineSettings& settings;
    TavrineIntegration& facade;
    // Owned by the facade.
    RecordingAdService& ads;
    RecordingAnalytics& analytics;

private:
    struct Parts {
        TavrineSettings* settings;
        TavrineIntegration* facade;
        RecordingAdService* ads;
        RecordingAnalytics* analytics;
    };
    static Parts Start(Engine& engine);
    explicit RecordingServices(const Parts& parts);
};

// A test on a test engine with the recording publisher services.
class PublisherServicesTest : public ::testing::Test {
protected:
    TestEngine engine;
    CapturingLogSink& log = engine.logged();
    RecordingServices services{engine};
    RecordingAdService& ads = services.ads;
    RecordingAnalytics& analytics = services.analytics;
    TavrineIntegration& facade = services.facade;
};

}  // namespace ma::test
