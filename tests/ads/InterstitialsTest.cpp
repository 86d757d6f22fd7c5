#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/BannerInit.h"
#include "ads/InterstitialMenuShower.h"
#include "ads/InterstitialShowCall.h"
#include "ads/InterstitialShower.h"
#include "foundations/IntValue.h"
#include "foundations/Timer.h"
#include "platform/LocalClock.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "tests/ads/PublisherServices.h"

namespace ma::test {
namespace {

class InterstitialsTest : public PublisherServices {
protected:
    InterstitialsTest() {
        InterstitialShower::Reset();
        engine.clock().Set(DateTime(2026, 6, 1, 12, 0, 0));
        ads->interstitialReady = true;
        ads->Clear();
    }
    int Shown() const { return ads->CountOf("show interstitial interstitial-unit"); }
};

TEST_F(InterstitialsTest, TheGateHoldsBackRequestsWithCooldownFor30SecondsAfterAReward) {
    struct Step {
        double clockSeconds;  // from 12:00:00
        bool reward;
        bool withCooldown;
        int shownAfter;
    };
    const Step steps[] = {
        {0, false, true, 1},     // no reward yet in this run
        {0, false, true, 2},     // and the gate does not space interstitials apart
        {1, true, true, 2},      // a reward at 12:00:01
        {11, false, true, 2},    // 10 s later: held back
        {11, false, false, 3},   // unless without cooldown
        {30.9, false, true, 3},  // 29.9 s
        {31, false, true, 4},    // 30 s
        {-60, false, true, 4},   // the device clock set back
        {30.9, false, true, 4},  //
        {31, false, true, 5},    // again past the reward plus 30 s
    };
    for (const Step& step : steps) {
        engine.clock().Set(DateTime(2026, 6, 1, 12, 0, 0).AddSeconds(step.clockSeconds));
        if (step.reward) InterstitialShower::OnRewardReceived();
        InterstitialShower::Show(step.withCooldown);
        EXPECT_EQ(Shown(), step.shownAfter) << "at " << step.clockSeconds << " s";
    }
}

TEST_F(InterstitialsTest, NoInterstitialReadyDropsTheRequest) {
    ads->interstitialReady = false;
    InterstitialShower::Show(true);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ad was not redy!"));
    EXPECT_EQ(Shown(), 0);
}

// The repeat timer of the match scene's start, as a location carries it.
class MenuTimerTest : public InterstitialsTest {
protected:
    MenuTimerTest() {
        IntValue& seconds = engine.assets().Create<IntValue>("interstitial repeat seconds");
        seconds.SetValue(2);
        Engine::LifecycleHold hold(engine);
        Scene& scene = engine.CreateScene("Location", 1);
        SceneObject& timerObject = scene.CreateObject("interstitial timer");
        timer = &timerObject.AddComponent<CustomTimer::Timer>();
        timer->_timerValue = &seconds;
        shower = &scene.CreateObject("interstitials").AddComponent<InterstitialMenuShower>();
        shower->_showInterTimer = timer;
    }
    CustomTimer::Timer* timer = nullptr;
    InterstitialMenuShower* shower = nullptr;
};

TEST_F(MenuTimerTest, TheCountOfPlayedMatchesStartsAtZeroAndGrowsWhenPlayBegins) {
    EXPECT_FALSE(engine.preferences().HasKey("player_played_times"));
    EXPECT_EQ(shower->PlayedTimes(), 0);
    EXPECT_TRUE(engine.preferences().HasKey("player_played_times"));

    shower->OnLevelStarted();
    Seconds(10.0f);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(timer->IsActive());
    shower->OnGameplayStarted();
    EXPECT_EQ(engine.preferences().GetInt("player_played_times"), 1);
}

TEST_F(MenuTimerTest, FromTheThirdMatchInterstitialsRepeatUntilPlayBegins) {
    shower->SetPlayedTimes(2);
    shower->OnLevelStarted();
    Seconds(4.5f);  // completions at 2 s and 4 s
    EXPECT_EQ(Shown(), 2);
    InterstitialShower::OnRewardReceived();
    Seconds(2.0f);
    EXPECT_EQ(Shown(), 2);  // held back after the reward; the timer goes on
    EXPECT_TRUE(timer->IsActive());

    shower->OnGameplayStarted();
    EXPECT_FALSE(timer->object().activeSelf());
    EXPECT_EQ(shower->PlayedTimes(), 3);
    engine.clock().Advance(60.0);
    Seconds(5.0f);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(InterstitialsTest, AShowCallGoesThroughTheGateAndTheBannerShowsWithItsScene) {
    InterstitialShowCall* call = nullptr;
    {
        Engine::LifecycleHold hold(engine);
        Scene& scene = engine.CreateScene("Menu", 0);
        call = &scene.CreateObject("interstitial call").AddComponent<InterstitialShowCall>();
        scene.CreateObject("banner").AddComponent<BannerInit>();
        EXPECT_EQ(ads->CountOf("show banner banner-unit"), 0);
    }
    EXPECT_EQ(ads->CountOf("show banner banner-unit"), 1);

    call->Call();
    InterstitialShower::OnRewardReceived();
    call->Call();
    EXPECT_EQ(Shown(), 1);
}

}  // namespace
}  // namespace ma::test
