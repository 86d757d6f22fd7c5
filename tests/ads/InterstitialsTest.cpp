#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/BannerInit.h"
#include "ads/InterstitialMenuShower.h"
#include "ads/InterstitialShowCall.h"
#include "ads/InterstitialShower.h"
#include "ads/RebornReward.h"
#include "foundations/IntValue.h"
#include "foundations/Timer.h"
#include "match/GameConditionReporter.h"
#include "monster/MonsterController.h"
#include "platform/LocalClock.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "scenes/MenuScene.h"
#include "support/RecordingServices.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

using ::testing::ElementsAre;

class InterstitialsTest : public PublisherServicesTest {
protected:
    InterstitialsTest() {
        engine.clock().Set(DateTime(2026, 6, 1, 12, 0, 0));
        ads.interstitialReady = true;
        ads.Clear();
    }
    int Shown() const { return ads.CountOf("show interstitial interstitial-unit"); }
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
    ads.interstitialReady = false;
    InterstitialShower::Show(true);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ad was not redy!"));
    EXPECT_EQ(Shown(), 0);
}

// Matches of the shipped location in a row, as a player plays them; the device clock moves
// with the frames.
class InterstitialMatchesTest : public InterstitialsTest {
protected:
    InterstitialMatchesTest() { layout = PlayerOnlyLayout(engine); }
    void StartAMatch() {
        if (scene) engine.UnloadScene(*scene);
        built = BuildLocation(engine, content, layout);
        scene = &engine.activeScene();
    }
    void Play(float seconds) {
        engine.Seconds(seconds);
        engine.clock().Advance(seconds);
    }
    int PlayedTimes() { return engine.preferences().GetInt("player_played_times", 0); }

    GameContent content = LoadShippedContent(engine);
    LocationLayout layout;
    BuiltLocation built;
    Scene* scene = nullptr;
};

TEST_F(InterstitialMatchesTest, FromTheThirdMatchTheStartAsksForInterstitialsOnItsTimer) {
    content.rewards.interstitialRepeatSeconds->SetValue(1);
    std::vector<int> shown;
    std::vector<int> played;
    EXPECT_FALSE(engine.preferences().HasKey("player_played_times"));
    for (int match = 0; match < 3; ++match) {
        StartAMatch();
        played.push_back(PlayedTimes());
        Play(0.02f);
        // The scene's start reads the count, and the first read stores 0.
        EXPECT_TRUE(engine.preferences().HasKey("player_played_times"));
        Play(5.0f);  // the 3 s countdown and a bit of play
        shown.push_back(Shown());
        ads.Clear();
    }
    // Asked at 1 s and 2 s of the countdown; the timer stops when play begins.
    EXPECT_THAT(shown, ElementsAre(0, 0, 2));
    EXPECT_THAT(played, ElementsAre(0, 1, 2));
    EXPECT_EQ(PlayedTimes(), 3);
    EXPECT_FALSE(built.ads.interstitials.timer->object().activeSelf());
}

TEST_F(InterstitialMatchesTest,
       AfterARewardInterstitialsWaitThirtySecondsAtTheStartAndOnTheWayOut) {
    engine.preferences().SetInt("player_played_times", 5);
    ads.rewardedReady = true;
    StartAMatch();
    Play(5.0f);
    EXPECT_EQ(Shown(), 1);  // at 2 s of the countdown

    // A revive watched: its reward holds interstitials back.
    built.player.monster.hub->Die();
    Play(0.02f);
    built.ads.revive.panel.watch->Click();
    services.GrantReward();
    services.CloseRewarded();
    ASSERT_TRUE(built.ads.revive.reward->IsReborned());
    built.ads.interstitials.call->Call();
    EXPECT_EQ(Shown(), 1);

    // The next match starts within the 30 s: its timer asks in vain.
    StartAMatch();
    Play(5.0f);
    EXPECT_EQ(Shown(), 1);

    Play(26.0f);  // 31 s after the reward
    built.flow.reporter->LevelEnd();
    built.results.proceed->Click();
    built.payout.panel.decline->Click();
    built.ads.unlockScreen.panel.decline->Click();
    EXPECT_EQ(Shown(), 2);
}

TEST_F(InterstitialMatchesTest, TheMenuShowsTheBannerWhenItIsBuilt) {
    EXPECT_EQ(ads.CountOf("show banner banner-unit"), 0);
    engine.sceneRegistry().Register(0, "Menu",
                                    [this](Scene& menu) { BuildMenuScene(menu, content); });
    engine.BuildScene(0);
    EXPECT_EQ(ads.CountOf("show banner banner-unit"), 1);
}

}  // namespace
}  // namespace ma::test
