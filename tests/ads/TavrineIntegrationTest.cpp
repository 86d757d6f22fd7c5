/*
 * Checks the publisher services facade from both sides: what it sends to the advertisement and
 * analytics services, and how it answers their callbacks. Calls on the facade end up as entries in
 * the recorded request list or analytics trace, while the fixture's services or the advertisement
 * listener play back loads, rewards, closes and failures. Engine time drives the retries, the
 * timers and the sending of queued events. The recorders start with the requests made at startup
 * and keep adding to their lists, so tests clear them just before the step they want to observe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/LocalClock.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/PublisherServicesBuilder.h"
#include "support/RecordingServices.h"

namespace ma::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A rewarded placement as the game writes one: it asks for an advertisement, then waits for a
// reward and leaves before granting.
struct Placement : Component {
    // One entry per callback received, so a handler subscribed twice shows up as two entries.
    std::vector<AdRewardType> rewards;
    // The handler is added whether or not an advertisement was shown. A refused request therefore
    // leaves it waiting, and a repeated request adds it a second time.
    void Request(AdRewardType type) {
        TavrineIntegration::instance->ShowRewarded(type);
        TavrineIntegration::instance->m_OnRewardedAdReceivedRewardEvent
            .AddListener<&Placement::OnReward>(*this);
    }
    // Each call removes one subscription while the event is still being raised, so the event has
    // to cope with removal during its own dispatch and still reach the remaining handlers.
    void OnReward(const std::string&, const AdReward&, const AdInfo&, AdRewardType type) {
        TavrineIntegration::instance->m_OnRewardedAdReceivedRewardEvent
            .RemoveListener<&Placement::OnReward>(*this);
        rewards.push_back(type);
    }
};

using FacadeTest = PublisherServicesTest;

TEST_F(FacadeTest, StartsTheServicesAndBecomesTheInstanceThatOutlivesSceneLoads) {
    EXPECT_EQ(TavrineIntegration::instance, &facade);
    EXPECT_EQ(analytics.key(), "analytics-key");
    // The order matters: the service is initialized before the first advertisements are asked for,
    // one of each full-screen kind.
    EXPECT_THAT(ads.requests(), ElementsAre("initialize ad-key", "load rewarded rewarded-unit",
                                            "load interstitial interstitial-unit"));

    engine.sceneRegistry().Register(0, "Menu", [](Scene&) {});
    engine.BuildScene(0);
    engine.LoadScene(0);
    engine.Seconds(0.1f);
    EXPECT_EQ(TavrineIntegration::instance, &facade);
    EXPECT_EQ(engine.FindComponents<TavrineIntegration>().size(), 1u);

    // A second facade, as a scene might carry one, gives way to the first.
    TavrineIntegration& later =
        BuildPublisherServices(engine, {&services.settings, std::make_unique<RecordingAdService>(),
                                        std::make_unique<RecordingAnalytics>()});
    // One frame is enough for the second facade to drop out, so the reference to it is not used
    // after this.
    engine.Seconds(0.02f);
    EXPECT_EQ(TavrineIntegration::instance, &facade);
    EXPECT_EQ(engine.FindComponents<TavrineIntegration>().size(), 1u);
    (void)later;
}

TEST_F(FacadeTest, SendsTheEventTableWithTypedParametersInOrderAndUserPropertiesAroundThem) {
    // Times are reported in whole seconds, so 2.5 s becomes time=2 in the start event.
    engine.Seconds(2.5f);
    facade.RaiseLevelStartEvent("3", true, "Bubble", "race");
    engine.Seconds(4.0f);
    ads.rewardedReady = true;
    facade.ShowRewarded(AdRewardType::multiply);
    engine.Seconds(5.0f);
    services.GrantReward("local-net");
    services.CloseRewarded();
    engine.Seconds(3.0f);
    // The end event counts from the level start: 4 s of play, 5 s of advertisement and 3 s more
    // give time=12, with the 5 s also listed as ad_time. Without the restart at the level start it
    // would be 14.
    facade.RaiseLevelFinishedEvent("3", LevelFinishedResult::win, "time_out", "Bot 1", "race");
    facade.RaiseAdOfferEvent(AdRewardType::upgrade_hp);
    facade.RaiseUnlockEvent("Bubble", ChangeCondition::milestone);

    // The level property goes out before the start event so that the event already belongs to the
    // new level. The screen property follows the event, so the end is still sent under the game
    // screen.
    EXPECT_THAT(analytics.Trace(),
                ElementsAre("level_id := \"3\"",
                            "level_start(level_id=\"3\", time=2, ad_time=0, skin=\"Bubble\", "
                            "type=\"race\")",
                            "screen := \"game\"", "ad_attempt(reward_type=\"multiply\")",
                            "ad_watched(ad_network=\"local-net\", reward_type=\"multiply\")",
                            "level_end(level_id=\"3\", result=\"win\", time=12, ad_time=5, "
                            "reason=\"time_out\", enemy=\"Bot 1\", type=\"race\", fps_avg=50, "
                            "fps_perc_1=50, fps_perc_5=50)",
                            "screen := \"menu\"", "ad_offer(reward_type=\"upgrade_hp\")",
                            "unlock(content_id=\"Bubble\", condition=\"milestone\")"));
    // Closing the rewarded advertisement asks for the next one straight away.
    EXPECT_THAT(ads.requests().back(), "load rewarded rewarded-unit");
}

TEST_F(FacadeTest, LeavesOutEmptyOptionalParametersAndTheFrameRateWhenNotMeasured) {
    // The second argument switches the frame rate measurement off, and an end without a running
    // measurement carries no fps parameters.
    facade.RaiseLevelStartEvent("1", false);
    facade.RaiseLevelFinishedEvent("1", LevelFinishedResult::manual_restart);
    facade.RaiseLevelStartEvent("2", false, "", "classic");
    facade.RaiseLevelFinishedEvent("2", LevelFinishedResult::lose, "", "Bot 2");
    EXPECT_THAT(analytics.EventNames(),
                ElementsAre("level_start", "level_end", "level_start", "level_end"));
    std::vector<std::string> events;
    for (const auto& call : analytics.calls()) {
        // The trace also holds user properties, so the calls are filtered by kind to compare
        // events alone.
        if (call.kind == RecordingAnalytics::Call::Kind::Event) {
            events.push_back(RecordingAnalytics::Describe(call));
        }
    }
    EXPECT_THAT(events,
                ElementsAre("level_start(level_id=\"1\", time=0, ad_time=0)",
                            "level_end(level_id=\"1\", result=\"manual_restart\", time=0, "
                            "ad_time=0)",
                            "level_start(level_id=\"2\", time=0, ad_time=0, type=\"classic\")",
                            "level_end(level_id=\"2\", result=\"lose\", time=0, ad_time=0, "
                            "enemy=\"Bot 2\")"));
}

TEST_F(FacadeTest, FrameRateFiguresAreTheMeanAndLowPercentilesOfOneSecondSamples) {
    facade.RaiseLevelStartEvent("1");
    EXPECT_TRUE(facade.measuringFrameRate());
    engine.Seconds(1.0f);  // 50 frames a second
    // The second sample is slower, so the two one-second samples are 50 and 25.
    engine.frameSeconds = 0.04f;
    engine.Seconds(1.0f);  // 25
    facade.RaiseLevelFinishedEvent("1", LevelFinishedResult::win);
    EXPECT_FALSE(facade.measuringFrameRate());
    // The last call is the screen property sent after the end, so the event itself is the one
    // before it.
    const auto& end = *analytics.calls()[analytics.calls().size() - 2].parameters;
    ASSERT_EQ(end.size(), 7u);
    // The mean of 50 and 25 is 37.5, cut to 37. The percentiles lie between the two samples: 25 +
    // 0.01 × 25 = 25.25 gives 25, and 25 + 0.05 × 25 = 26.25 gives 26.
    EXPECT_EQ(end[4], (AnalyticsParameter{"fps_avg", std::int64_t{37}}));
    EXPECT_EQ(end[5], (AnalyticsParameter{"fps_perc_1", std::int64_t{25}}));
    EXPECT_EQ(end[6], (AnalyticsParameter{"fps_perc_5", std::int64_t{26}}));

    // A start over a running measurement stops it with a warning.
    facade.RaiseLevelStartEvent("2");
    facade.RaiseLevelStartEvent("3");
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "===[FPS measurment was not over properly! Force stop previos measurment.]==="));
    // The forced stop ends only the old measurement; the new level is measured as usual.
    EXPECT_TRUE(facade.measuringFrameRate());
}

TEST_F(FacadeTest, MilestonesFollowThe5th10thAnd20thMatchEndAndTheAdvertisementCloses) {
    std::vector<std::string> afterEnd;
    for (int match = 1; match <= 21; ++match) {
        analytics.Clear();
        facade.RaiseLevelFinishedEvent("1", LevelFinishedResult::win);
        const auto names = analytics.EventNames();
        // A milestone follows the level end as the second name. A match without one leaves an
        // empty string, which is erased below.
        afterEnd.push_back(names.size() > 1 ? std::to_string(match) + ": " + names[1] : "");
    }
    std::erase(afterEnd, "");
    EXPECT_THAT(afterEnd, ElementsAre("5: opt_lvl_5", "10: opt_lvl_10", "20: opt_lvl_20"));
    // The count is kept in the preferences and goes on past the last milestone.
    EXPECT_EQ(engine.preferences().GetInt("levelCount"), 21);

    analytics.Clear();
    // Closes are counted even though nothing was shown here. The 30th interstitial brings no
    // event, since the steps are 10, 20 and 40, while rewarded closes use 2, 5 and 10.
    for (int i = 0; i < 40; ++i) services.CloseInterstitial();
    for (int i = 0; i < 10; ++i) services.CloseRewarded();
    EXPECT_THAT(analytics.EventNames(), ElementsAre("opt_int_10", "opt_int_20", "opt_int_40",
                                                    "opt_rew_2", "opt_rew_5", "opt_rew_10"));
    // Milestone events carry no parameters at all.
    EXPECT_FALSE(analytics.calls().front().parameters.has_value());
    EXPECT_EQ(engine.preferences().GetInt("interCount"), 40);
    EXPECT_EQ(engine.preferences().GetInt("rewardCount"), 10);
}

TEST_F(FacadeTest, EventsRaisedBeforeTheAnalyticsServiceIsReadyAreSentLaterInOrder) {
    analytics.ready = false;
    facade.RaiseAdOfferEvent(AdRewardType::revive);
    facade.RaiseLevelStartEvent("1", false);
    facade.RaiseUnlockEvent("Bubble", ChangeCondition::ad_watch);
    engine.Seconds(1.0f);
    EXPECT_THAT(analytics.calls(), IsEmpty());
    // Three raised events are queued, yet five entries come out later, because the two user
    // properties of the level start travel with their event and keep their place around it.
    EXPECT_EQ(facade.queuedEvents(), 3u);

    analytics.ready = true;
    engine.Seconds(0.02f);
    // The start event still says time=0 although it goes out a second later, so its figures are
    // taken when it is raised and not when it is sent.
    EXPECT_THAT(analytics.Trace(),
                ElementsAre("ad_offer(reward_type=\"revive\")", "level_id := \"1\"",
                            "level_start(level_id=\"1\", time=0, ad_time=0)", "screen := \"game\"",
                            "unlock(content_id=\"Bubble\", condition=\"ad_watch\")"));
    EXPECT_EQ(facade.queuedEvents(), 0u);
}

TEST_F(FacadeTest, NoAdvertisementReadyWarnsAsksForALoadAndGrantsNothing) {
    SceneObject& object = engine.persistentScene().CreateObject("placement");
    auto& placement = object.AddComponent<Placement>();
    // The startup loads are dropped, so the one load seen below is the facade's answer to the
    // refused request.
    ads.Clear();
    placement.Request(AdRewardType::revive);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AD Not ready!"));
    EXPECT_THAT(ads.requests(), ElementsAre("load rewarded rewarded-unit"));
    EXPECT_THAT(analytics.calls(), IsEmpty());
    // The placement is stored only when an advertisement is shown, so a refused request leaves the
    // default in place. No attempt is reported either.
    EXPECT_EQ(facade.m_currentRewardType, AdRewardType::other);
    EXPECT_THAT(placement.rewards, IsEmpty());

    // The handler stays subscribed: the next reward of any placement reaches it.
    ads.rewardedReady = true;
    facade.ShowRewarded(AdRewardType::coins_2);
    services.GrantReward();
    EXPECT_THAT(placement.rewards, ElementsAre(AdRewardType::coins_2));
}

TEST_F(FacadeTest, OneRewardReachesEveryWaitingHandlerWithTheLastShownPlacement) {
    auto& first = engine.persistentScene().CreateObject("first").AddComponent<Placement>();
    auto& second = engine.persistentScene().CreateObject("second").AddComponent<Placement>();
    first.Request(AdRewardType::revive);  // not ready: waits
    first.Request(AdRewardType::revive);  // twice subscribed
    ads.rewardedReady = true;
    second.Request(AdRewardType::game_skin_40);
    ads.rewardedReady = false;
    facade.ShowRewarded(AdRewardType::upgrade_hp);  // not shown: the stored type stays
    // Clears the attempt reported for the shown placement, so the trace below holds just what the
    // reward causes.
    analytics.Clear();

    services.GrantReward();
    // The first placement holds two subscriptions and receives two rewards. Neither carries
    // revive, the type it asked for, because the reward takes the type of the advertisement last
    // shown.
    EXPECT_THAT(first.rewards, ElementsAre(AdRewardType::game_skin_40, AdRewardType::game_skin_40));
    EXPECT_THAT(second.rewards, ElementsAre(AdRewardType::game_skin_40));
    EXPECT_THAT(
        analytics.Trace(),
        ElementsAre("ad_watched(ad_network=\"test-network\", reward_type=\"game_skin_40\")"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Rewarded ad received reward"));
    EXPECT_THAT(ads.requests(), ::testing::Contains("show rewarded rewarded-unit game_skin_40"));

    // Every handler left: a second reward reaches nobody.
    services.GrantReward();
    EXPECT_EQ(first.rewards.size(), 2u);
    EXPECT_EQ(second.rewards.size(), 1u);
}

TEST_F(FacadeTest, LoadsAreAnnouncedAndFailedLoadsRetriedAfterDoublingDelays) {
    int loads = 0;
    facade.m_OnRewardedAdLoadedEvent.AddListener([&] { ++loads; });
    services.LoadRewarded();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Rewarded ad loaded"));

    std::vector<int> retryAfterMs;
    for (int failure = 0; failure < 7; ++failure) {
        // Clearing before each failure makes the loop below wait for this failure's own retry.
        ads.Clear();
        ads.listener()->OnRewardedAdLoadFailed(kRewardedUnit);
        // The delay is measured in unscaled microseconds, and dividing by 1000 gives the
        // milliseconds compared below.
        const Micros failedAt = engine.time().unscaledTimeMicros();
        while (ads.CountOf("load rewarded rewarded-unit") == 0) engine.Frames(1);
        retryAfterMs.push_back(
            static_cast<int>((engine.time().unscaledTimeMicros() - failedAt) / 1000));
    }
    // The delay is 2 s doubled with each failure in a row and capped at 64 s, so the seventh
    // failure waits no longer than the sixth.
    EXPECT_THAT(retryAfterMs, ElementsAre(2000, 4000, 8000, 16000, 32000, 64000, 64000));

    // A load that succeeds starts the count again.
    services.LoadRewarded();
    ads.Clear();
    ads.listener()->OnRewardedAdLoadFailed(kRewardedUnit);
    // After the reset the first delay applies again. Had the count gone on, the retry would be 64
    // s away and nothing would be requested here.
    engine.Seconds(2.0f);
    EXPECT_EQ(ads.CountOf("load rewarded rewarded-unit"), 1);
}

TEST_F(FacadeTest, AnAdvertisementThatFailsToShowCountsAsClosedAndTheNextIsAskedFor) {
    int closed = 0;
    facade.m_OnAdClosed.AddListener([&] { ++closed; });
    facade.RaiseLevelStartEvent("1", false);
    ads.rewardedReady = true;
    facade.ShowRewarded(AdRewardType::revive);
    engine.Seconds(2.0f);
    ads.Clear();
    // The failure is reported through the listener directly, and the facade treats it as the end
    // of the advertisement: it raises the closed event and requests a replacement.
    ads.listener()->OnRewardedAdDisplayFailed(kRewardedUnit, AdInfo{});
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(ads.requests(), ElementsAre("load rewarded rewarded-unit"));

    // The advertisement time stops with it, and no advertisement was watched.
    engine.Seconds(3.0f);
    analytics.Clear();
    facade.RaiseLevelFinishedEvent("1", LevelFinishedResult::lose);
    // The level lasted 2 s with the advertisement open and 3 s after the failure, so time=5 and
    // ad_time=2. An ad_time of 5 would mean its timer was still running.
    EXPECT_EQ(analytics.Trace()[0],
              "level_end(level_id=\"1\", result=\"lose\", time=5, ad_time=2)");
    // The failed showing raises the closed event but does not count towards the rewarded
    // milestones.
    EXPECT_EQ(engine.preferences().GetInt("rewardCount", 0), 0);
}

TEST_F(FacadeTest, InterstitialsAndTheBannerGoToTheirAdUnits) {
    ads.Clear();
    facade.ShowInterstitial();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ad was not redy!"));
    // A refused interstitial only warns. Unlike a refused rewarded advertisement, it does not ask
    // for a load.
    EXPECT_THAT(ads.requests(), IsEmpty());

    ads.interstitialReady = true;
    int opened = 0;
    facade.m_OnAdOpen.AddListener([&] { ++opened; });
    facade.ShowInterstitial();
    // The optional type is added to the request as a placement name; the call above, without one,
    // names just the ad unit.
    facade.ShowInterstitial(InterstitialTypes::menu);
    facade.ShowBanner();
    EXPECT_THAT(ads.requests(),
                ElementsAre("show interstitial interstitial-unit",
                            "show interstitial interstitial-unit menu", "show banner banner-unit"));
    // Only the two interstitials raise the open event. The refused one came before the listener
    // was added, and the banner does not raise it.
    EXPECT_EQ(opened, 2);
    EXPECT_THAT(analytics.calls(), IsEmpty());
}

TEST_F(FacadeTest, TimersCountForegroundAndAdvertisementTimeAndRestartAfterALongAbsence) {
    // The length of an absence is read from this clock, which the test moves separately from
    // engine time.
    engine.clock().Set(DateTime(2026, 6, 1, 12, 0, 0));
    facade.RaiseLevelStartEvent("1", false);
    ads.interstitialReady = true;
    facade.ShowInterstitial();
    engine.Seconds(3.0f);
    services.CloseInterstitial();
    engine.Seconds(2.0f);

    // A short absence: the foreground time stands still meanwhile and goes on.
    engine.ApplicationPause(true);
    // These engine seconds pass while the application is paused and must not appear in either
    // timer.
    engine.Seconds(7.0f);
    engine.clock().Advance(299.0);
    engine.ApplicationPause(false);
    engine.Seconds(1.0f);
    analytics.Clear();
    facade.RaiseLevelFinishedEvent("1", LevelFinishedResult::win);
    // Foreground time is 3 + 2 + 1 = 6 s and the advertisement took 3 s. The absence was 299 s by
    // the clock, one second short of a restart.
    EXPECT_EQ(analytics.Trace()[0], "level_end(level_id=\"1\", result=\"win\", time=6, ad_time=3)");

    // 300 s or more away: both timers start over.
    facade.ShowInterstitial();
    engine.Seconds(4.0f);
    engine.ApplicationPause(true);
    engine.clock().Advance(300.0);
    engine.ApplicationPause(false);
    // The advertisement is still open on return, so its timer starts from zero but keeps running.
    // Both timers then show these 2 s, and the 4 s before the absence are gone.
    engine.Seconds(2.0f);
    services.CloseInterstitial();
    analytics.Clear();
    facade.RaiseLevelStartEvent("2", false);
    // Index 0 is the level property sent ahead of the start, so the event stands at index 1.
    EXPECT_EQ(analytics.Trace()[1], "level_start(level_id=\"2\", time=2, ad_time=2)");
}

}  // namespace
}  // namespace ma::test
