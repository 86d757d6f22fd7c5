/*
 * Plays the advertisement offers of a match and of the menu from end to end against recorded
 * publisher services. A test builds the location or the menu, runs engine time until an offer
 * shows, clicks its button and then lets the services play the network's part by granting the
 * reward and closing the advertisement. Results are read from the player's level, the panels, the
 * time scale, the analytics trace and a timeline that records match ends. The reward content
 * belongs to the fixture and not to a scene, so a reward won in the menu is still pending once the
 * match is built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdOfferRaiser.h"
#include "ads/AddTimeReward.h"
#include "ads/AddTimeRewardController.h"
#include "ads/AdsLoadChecker.h"
#include "ads/NoThanksButton.h"
#include "ads/RebornPanelPresenter.h"
#include "ads/RebornReward.h"
#include "ads/SizeUpButton.h"
#include "ads/SizeUpEffect.h"
#include "ads/SizeUpReward.h"
#include "ads/SizeUpRewardController.h"
#include "foundations/IntValue.h"
#include "foundations/Timer.h"
#include "foundations/UIPanel.h"
#include "match/GameConditionReporter.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "scenes/MenuScene.h"
#include "support/RecordingServices.h"
#include "support/TestContent.h"
#include "support/Timeline.h"

namespace ma::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// A location of the shipped game with the recording publisher services, its match shortened:
// a countdown of 3 s, 20 s of play and no pause before the end.
class MatchOffersTest : public PublisherServicesTest {
protected:
    // The values are set before any scene is built. The rewarded advertisement is ready by
    // default, so a test of the refused case has to switch it off itself.
    MatchOffersTest() {
        content.match.timers.match->SetValue(20);
        content.match.timers.pause->SetValue(19);
        content.match.timers.resume->SetValue(1);
        layout = PlayerOnlyLayout(engine);
        ads.rewardedReady = true;
    }
    // The timeline watches only the level end channel, so its number of entries is the number of
    // match ends so far.
    void Build() {
        built = BuildLocation(engine, content, layout);
        timeline.Watch(*content.match.channels.levelEnd);
    }
    // Building scene 0 runs the registered lambda, which fills menu before it is returned. The
    // result refers to that one member, so a second visit overwrites what an earlier reference
    // shows. A test that unloads the menu itself must also null menuScene, or the next visit would
    // unload it again.
    BuiltMenu& VisitMenu() {
        if (menuScene) engine.UnloadScene(*menuScene);
        AcceptPrivacyPolicy(engine);
        engine.sceneRegistry().Register(
            0, "Menu", [this](Scene& scene) { menu = BuildMenuScene(scene, content); });
        menuScene = &engine.BuildScene(0);
        return menu;
    }
    MonsterController& Player() const { return *built.player.monster.hub; }
    int Level() const { return built.player.monster.level->CurrentLevelIndex(); }
    bool Shows(const BuiltOfferPanel& panel) const { return panel.content->activeInHierarchy(); }
    // The network plays the advertisement to its end.
    void WatchToTheEnd() {
        // The reward comes before the close, and the tests expect play to have resumed once both
        // have been delivered.
        services.GrantReward();
        services.CloseRewarded();
    }

    GameContent content = LoadShippedContent(engine);
    LocationLayout layout;
    BuiltLocation built;
    BuiltMenu menu;
    Scene* menuScene = nullptr;
    Timeline timeline{engine};
};

TEST_F(MatchOffersTest, TheDeadPlayerIsRevivedOnceAMatchTwoLevelsBiggerAfterAWatchedAdvertisement) {
    Build();
    // Five seconds are the 3 s countdown and 2 s of play, so the death falls inside the running
    // match.
    engine.Seconds(5.0f);
    const BuiltRevive& revive = built.ads.revive;
    analytics.Clear();  // the match's start report
    Player().Die();
    engine.Frames(1);
    EXPECT_TRUE(Shows(revive.panel));
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    // The offer is reported a little after the panel shows. The report arrives although the time
    // scale is 0, so its delay does not depend on game time.
    engine.Seconds(0.5f);
    EXPECT_THAT(analytics.Trace(), ElementsAre("ad_offer(reward_type=\"revive\")"));

    revive.panel.watch->Click();
    EXPECT_EQ(ads.CountOf("show rewarded rewarded-unit revive"), 1);
    WatchToTheEnd();
    EXPECT_TRUE(revive.reward->IsReborned());
    EXPECT_TRUE(Player().object().activeInHierarchy());
    // The player starts at level index 0, so two levels bigger is index 2.
    EXPECT_EQ(Level(), 2);
    EXPECT_FALSE(Shows(revive.panel));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    // An empty timeline shows that the first death did not end the match.
    EXPECT_TRUE(timeline.entries().empty());

    // The size-up effect rises over the player and fades out.
    SizeUpEffect& effect = *built.ads.sizeUpEffect;
    // Full opacity right after the revive means the effect has only started. Running exactly its
    // own duration must bring it to both end values, alpha 0 and the full upward offset.
    SpriteRenderer& sprite = *effect._spriteRenderer;
    EXPECT_EQ(sprite.color().a, 1.0f);
    engine.Seconds(effect._duration);
    EXPECT_EQ(sprite.color().a, 0.0f);
    EXPECT_NEAR(sprite.transform().localPosition().y,
                effect.startPosition().y + effect._upwardOffset, 1e-4f);

    // A second death in the match: no offer, no advertisement, the match ends.
    analytics.Clear();
    Player().Die();
    engine.Frames(1);
    EXPECT_FALSE(Shows(revive.panel));
    EXPECT_EQ(ads.CountOf("show rewarded rewarded-unit revive"), 1);
    EXPECT_EQ(timeline.entries().size(), 1u);
}

TEST_F(MatchOffersTest, WithoutAnAdvertisementTheReviveWaitsAndNoThanksEndsTheMatch) {
    ads.rewardedReady = false;
    Build();
    engine.Seconds(5.0f);
    const BuiltRevive& revive = built.ads.revive;
    Player().Die();
    engine.Frames(1);
    // The refused click leaves the panel open, but it also leaves the revive handler subscribed,
    // which the end of this test depends on.
    revive.panel.watch->Click();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AD Not ready!"));
    EXPECT_TRUE(Shows(revive.panel));

    // "No thanks" grows in after 3 s of real time, though the game stands still.
    NoThanksButton& noThanks = *revive.panel.noThanks;
    // With the frame already run, this stands at 2.92 s, just short of the 3 s delay. The next 0.6
    // s leads to 3.52 s, enough for the delay and the whole growth.
    engine.Seconds(2.9f);
    EXPECT_EQ(noThanks.transform().localScale(), Vector3::zero());
    engine.Seconds(0.6f);
    EXPECT_EQ(noThanks.transform().localScale(), Vector3::one());
    revive.panel.decline->Click();
    EXPECT_EQ(timeline.entries().size(), 1u);
    EXPECT_FALSE(Player().object().activeInHierarchy());

    // The waiting handler still takes the next reward of any placement.
    ads.rewardedReady = true;
    facade.ShowRewarded(AdRewardType::coins_1);
    services.GrantReward();
    EXPECT_TRUE(revive.reward->isAdWatched());
}

TEST_F(MatchOffersTest, NoThanksStoppedDuringItsDelayStaysAway) {
    // The two times lie on either side of the 3 s delay. Stopping at 1 s cancels the appearance,
    // so the scale stays zero, while at 3.2 s the growth has begun and still runs to full size.
    for (const float stopAt : {1.0f, 3.2f}) {
        Build();
        engine.Seconds(5.0f);
        Player().Die();
        engine.Frames(1);
        NoThanksButton& noThanks = *built.ads.revive.panel.noThanks;
        engine.Seconds(stopAt);
        noThanks.StopShow();
        engine.Seconds(1.0f);
        EXPECT_EQ(noThanks.transform().localScale(),
                  stopAt < noThanks._showAfterSeconds ? Vector3::zero() : Vector3::one())
            << "stopped at " << stopAt << " s";
        // Each pass builds a location of its own, so the old one is unloaded first.
        engine.UnloadScene(engine.activeScene());
    }
}

TEST_F(MatchOffersTest, ExtraTimeAddsItsSecondsToTheMatchAfterAWatchedAdvertisement) {
    Build();
    const BuiltExtraTime& extra = built.ads.extraTime;
    // The countdown, 20 s of play and the pause's second.
    ASSERT_TRUE(engine.RunUntil([&] { return Shows(extra.panel); }, 30.0f));
    // The three parts give 3000 + 20000 + 1000 ms, and the remaining 20 ms is the length of one
    // frame.
    EXPECT_EQ(engine.NowMs(), 24020);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(timeline.entries().empty());

    extra.panel.watch->Click();
    EXPECT_EQ(ads.CountOf("show rewarded rewarded-unit bonus_level"), 1);
    // These seconds pass while the game stands still, so they must not use up any of the extra
    // time checked below.
    engine.Seconds(5.0f);
    WatchToTheEnd();
    EXPECT_TRUE(extra.timer->IsActive());
    EXPECT_FALSE(Shows(extra.panel));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);

    // The two steps bracket the end: 0.1 s before the added seconds are over the match still runs,
    // and at their full length it ends.
    engine.Seconds(static_cast<float>(content.rewards.extraTime->_addSecondsValue) - 0.1f);
    EXPECT_TRUE(timeline.entries().empty());
    engine.Seconds(0.1f);
    EXPECT_EQ(timeline.entries().size(), 1u);
}

TEST_F(MatchOffersTest, ExtraTimeCannotBeGrantedAgainWhileItRuns) {
    Build();
    const BuiltExtraTime& extra = built.ads.extraTime;
    int failed = 0;
    // Listening starts before the first grant, so a final count of one also shows that the first
    // grant did not fail.
    extra.controller->Failed.AddListener([&] { ++failed; });
    ASSERT_TRUE(engine.RunUntil([&] { return Shows(extra.panel); }, 30.0f));
    extra.panel.watch->Click();
    WatchToTheEnd();
    ASSERT_TRUE(extra.timer->IsActive());
    extra.controller->ComfirmReward();
    EXPECT_EQ(failed, 1);
}

TEST_F(MatchOffersTest, ASizeUpWonInTheMenuGrowsThePlayerWhenPlayBegins) {
    // The button waits for a loaded advertisement and an unlocked skin worn.
    const BuiltMenuSizeUpOffer& offer = VisitMenu().ads.sizeUp;
    offer.button->Show();
    engine.Frames(1);
    EXPECT_FALSE(offer.press->object().activeSelf());
    // A locked skin picked while the button is hidden changes only that.
    offer.button->OnLockedModelPicked();
    // The advertisement is loaded now, but the locked skin still holds the button back. Only the
    // unlocked pick completes both conditions.
    services.LoadRewarded();
    EXPECT_FALSE(offer.press->object().activeSelf());
    offer.button->OnUnlockedModelPicked();
    EXPECT_TRUE(offer.press->object().activeSelf());
    engine.Seconds(0.5f);
    EXPECT_THAT(analytics.Trace(), Contains("ad_offer(reward_type=\"menu_bigger\")"));

    offer.press->Click();
    EXPECT_EQ(ads.CountOf("show rewarded rewarded-unit menu_bigger"), 1);
    // The reward alone stores the pending levels and hides the button; no close is needed for it.
    services.GrantReward();
    EXPECT_FALSE(offer.press->object().activeSelf());
    SizeUpReward& sizeUp = *content.rewards.sizeUp;
    EXPECT_EQ(sizeUp._currentUpValue, sizeUp._levelUpValue);
    engine.UnloadScene(*menuScene);
    menuScene = nullptr;

    Build();
    // The steps stop at 2.9 s and 3.1 s, on either side of the countdown's end, so the levels are
    // given when play begins and not when the location is built.
    engine.Seconds(2.9f);
    EXPECT_EQ(Level(), 0);
    engine.Seconds(0.2f);
    EXPECT_EQ(Level(), 2);
    EXPECT_FALSE(sizeUp.IsHasReward());

    // Pending levels given one per call run out.
    sizeUp.RewardRecieve();
    std::vector<int> levels;
    for (int call = 0; call < 3; ++call) {
        sizeUp.SizeUpOnTick(Player());
        levels.push_back(Level());
    }
    EXPECT_THAT(levels, ElementsAre(3, 4, 4));
}

TEST_F(MatchOffersTest, AMenuVisitedAfterALoadHearsOfItBeforeItsFirstFrame) {
    int first = 0;
    VisitMenu().ads.sizeUp.loadChecker->Loaded.AddListener([&] { ++first; });
    engine.Frames(1);
    EXPECT_EQ(first, 0);
    services.LoadRewarded();
    EXPECT_EQ(first, 1);

    int second = 0;
    // The listener must be added before the frame runs, because the new checker announces the
    // earlier load during that frame without another load taking place.
    VisitMenu().ads.sizeUp.loadChecker->Loaded.AddListener([&] { ++second; });
    engine.Frames(1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(AdsLoadChecker::IsAdsLoaded);
    // The loaded state and the picked skin are the run's: a new button shows at once.
    menu.ads.sizeUp.button->OnUnlockedModelPicked();
    EXPECT_TRUE(menu.ads.sizeUp.press->object().activeSelf());
}

TEST_F(MatchOffersTest, EachRaiseOfAnOfferIsReportedUnlessItsButtonIsGoneMeanwhile) {
    Build();
    engine.Seconds(5.0f);
    Player().Die();
    engine.Seconds(0.5f);
    AdOfferRaiser& raiser = *built.ads.revive.panel.offerRaiser;
    EXPECT_EQ(raiser.RewardType(), AdRewardType::revive);
    // The panel's own report from the revive offer is dropped here, so just the three manual
    // raises are counted.
    analytics.Clear();
    for (int i = 0; i < 3; ++i) raiser.Raise();
    engine.Seconds(0.5f);
    EXPECT_THAT(analytics.EventNames(), ElementsAre("ad_offer", "ad_offer", "ad_offer"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "!------\nREVIVE\n------!"));

    analytics.Clear();
    raiser.Raise();
    // Declining hides the button before the delayed report is due. The second that follows is
    // longer than the half second in which the reports above arrived.
    built.ads.revive.panel.decline->Click();
    engine.Seconds(1.0f);
    EXPECT_THAT(analytics.Trace(), Not(Contains("ad_offer(reward_type=\"revive\")")));
}

}  // namespace
}  // namespace ma::test
