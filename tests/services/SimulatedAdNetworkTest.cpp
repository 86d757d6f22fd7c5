/*
 * Runs the advertisement facade on a simulated network whose loads and shows take fixed times, and
 * checks what happens at which millisecond. Listeners on the facade write each event into a
 * timeline, while the analytics record what is reported. Tests move the engine's clock and compare
 * the timeline with the times worked out from the settings: 1 s for a rewarded load, 2 s for an
 * interstitial load and 5 s for a show.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/TavrineIntegration.h"
#include "ads/TavrineSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "scenes/PublisherServicesBuilder.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

using ::testing::ElementsAre;

// The facade on the local network, as the headless program runs it.
class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    SimulatedAdNetworkTest() {
        SimulatedAdNetworkSettings timings;
        timings.networkName = "local";
        timings.rewardedLoadSeconds = 1.0f;
        timings.interstitialLoadSeconds = 2.0f;
        timings.showSeconds = 5.0f;
        auto ownedNetwork = std::make_unique<SimulatedAdNetwork>(engine.time(), timings);
        auto ownedAnalytics = std::make_unique<RecordingAnalytics>();
        // The plain pointers are taken before the move into the facade, which leaves the owning
        // ones null.
        network = ownedNetwork.get();
        analytics = ownedAnalytics.get();
        settings = &engine.assets().Create<TavrineSettings>("publisher services");
        settings->RewardedAdUnitID = "rewarded";
        settings->InterstitialAdUnitID = "interstitial";
        settings->BannerAdUnitID = "banner";
        facade = &BuildPublisherServices(
            engine, {settings, std::move(ownedNetwork), std::move(ownedAnalytics)});
        // Only rewarded loads write "loaded"; an interstitial that becomes ready leaves no entry.
        facade->m_OnRewardedAdLoadedEvent.AddListener([this] { Note("loaded"); });
        facade->m_OnRewardedAdReceivedRewardEvent.AddListener([this] { Note("reward"); });
        facade->m_OnAdOpen.AddListener([this] { Note("open"); });
        facade->m_OnAdClosed.AddListener([this] { Note("closed"); });
    }
    // Microseconds divided by 1000 give whole milliseconds, so an event at 1,000,000 reads "loaded
    // @1000".
    void Note(const std::string& what) {
        timeline.push_back(what + " @" + std::to_string(engine.time().unscaledTimeMicros() / 1000));
    }

    // Comes before `log`, which is bound to this engine's entries, because members are made in the
    // order of declaration.
    test::TestEngine engine;
    CapturingLogSink& log = engine.logged();
    // Owned by the facade.
    SimulatedAdNetwork* network = nullptr;
    RecordingAnalytics* analytics = nullptr;
    TavrineSettings* settings = nullptr;
    TavrineIntegration* facade = nullptr;
    std::vector<std::string> timeline;
};

TEST_F(SimulatedAdNetworkTest, RewardedAdvertisementsLoadPlayGrantAndReloadOnTheEngineClock) {
    EXPECT_TRUE(network->initialized());
    engine.Seconds(1.0f);
    EXPECT_TRUE(network->IsRewardedAdReady("rewarded"));
    EXPECT_FALSE(network->IsInterstitialReady("interstitial"));

    facade->ShowRewarded(AdRewardType::revive);
    EXPECT_TRUE(network->showing());
    // Showing uses up the loaded advertisement, so none is ready until the next load ends.
    EXPECT_FALSE(network->IsRewardedAdReady("rewarded"));
    // Opened at 1 s, it grants and closes at 1 + 5 = 6 s. The reload takes 1 s more and is done at
    // 7 s, within the 8 s run so far.
    engine.Seconds(7.0f);
    EXPECT_THAT(timeline, ElementsAre("loaded @1000", "open @1000", "reward @6000", "closed @6000",
                                      "loaded @7000"));
    EXPECT_THAT(analytics->EventNames(), ElementsAre("ad_attempt", "ad_watched"));
    EXPECT_EQ(analytics->Trace()[1], "ad_watched(ad_network=\"local\", reward_type=\"revive\")");
}

TEST_F(SimulatedAdNetworkTest, InterstitialsCloseAfterTheirTimeAndTheBannerStaysShown) {
    facade->ShowBanner();
    EXPECT_TRUE(network->bannerShown());
    EXPECT_EQ(network->bannerAdUnit(), "banner");

    engine.Seconds(2.0f);
    facade->ShowInterstitial();
    engine.Seconds(5.0f);
    EXPECT_THAT(timeline, ElementsAre("loaded @1000", "open @2000", "closed @7000"));
    // The interstitial closed at 2 + 5 = 7 s, and its reload of 2 s is done at 9 s.
    engine.Seconds(2.0f);
    EXPECT_TRUE(network->IsInterstitialReady("interstitial"));
}

TEST_F(SimulatedAdNetworkTest, LoadsThatFailAreRetriedUntilOneSucceeds) {
    network->settings().failLoads = true;
    // The wait before a retry doubles: 2 s after the failure at 1 s, 4 s after the one at 4 s and
    // 8 s after the one at 9 s.
    engine.Seconds(10.0f);  // fails at 1 s, 4 s (retry at 3 s) and 9 s (retry at 8 s)
    // Nothing is ready, so this only warns and asks for a new load, which ends at 11 s.
    facade->ShowRewarded(AdRewardType::revive);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AD Not ready!"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Rewarded ad loaded"));

    network->settings().failLoads = false;
    engine.Seconds(
        7.0f);  // the load asked for at 10 s now succeeds; the retry at 17 s finds it there
    EXPECT_THAT(timeline, ElementsAre("loaded @11000"));
    facade->ShowRewarded(AdRewardType::revive);
    EXPECT_TRUE(network->showing());
}

}  // namespace
}  // namespace ma
