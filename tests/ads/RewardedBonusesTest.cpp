/*
 * Checks what a watched rewarded ad gives the player (a revive, extra levels, extra time) and the
 * offer reports, load checks and button effects around it. The fixture builds a scene with one
 * monster, and each test adds the components it needs. A bonus usually takes three steps:
 * GainReward asks for the ad, GrantReward plays the network's answer, and ComfirmReward applies
 * the bonus. Results are read from the components, from listeners that note the order of events,
 * and from the recording fakes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdOfferRaiser.h"
#include "ads/AddTimeReward.h"
#include "ads/AddTimeRewardController.h"
#include "ads/AdsLoadChecker.h"
#include "ads/InterstitialShower.h"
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
#include "monster/LevelSystem.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/UnlockModelReward.h"
#include "scenes/MonsterBuilder.h"
#include "tests/ads/PublisherServices.h"

namespace ma::test {
namespace {

using ::testing::ElementsAre;

// A match scene with the player's monster in its container, and the rewarded advertisements
// ready on the recording network.
class RewardedBonusesTest : public PublisherServices {
protected:
    RewardedBonusesTest() {
        // These classes keep static state that outlives a fixture, so whatever an earlier test
        // left is cleared before the scene exists.
        InterstitialShower::Reset();
        AdsLoadChecker::Reset();
        SizeUpButton::Reset();
        ads->rewardedReady = true;
        levels = &engine.assets().Create<LevelSystem>("levels");
        // Five entries give the level indexes 0 to 4; the size-up test climbs to the last one.
        levels->_levels = {{1, 1}, {10, 1.5f}, {100, 2}, {1000, 2.5f}, {10000, 3}};
        sizeUp = &engine.assets().Create<SizeUpReward>("size up reward");
        // Lasts to the end of the constructor, so the monster's components come alive only after
        // BuildMonster has finished setting them up.
        Engine::LifecycleHold hold(engine);
        scene = &engine.CreateScene("Location", 1);
        container = &scene->CreateObject("player");
        MonsterSetup setup;
        setup.name = "Player";
        setup.levels = levels;
        setup.map = {-10, 10, -10, 10};
        player = BuildMonster(*scene, setup, container).hub;
    }
    int Level() const { return player->LevelController()->CurrentLevelIndex(); }
    // Builds objects of the scene with their configured fields set before creation.
    template <class T>
    T& Add(const std::string& name) {
        Engine::LifecycleHold hold(engine);
        return scene->CreateObject(name).AddComponent<T>();
    }

    LevelSystem* levels = nullptr;
    SizeUpReward* sizeUp = nullptr;
    Scene* scene = nullptr;
    SceneObject* container = nullptr;
    MonsterController* player = nullptr;
};

TEST_F(RewardedBonusesTest, TheReviveComesOnceAMatchAfterAWatchedAdvertisementTwoLevelsUp) {
    SceneObject* panelObject = nullptr;
    RebornReward* reborn = nullptr;
    RebornPanelPresenter* presenter = nullptr;
    std::vector<std::string> heard;
    {
        Engine::LifecycleHold hold(engine);
        reborn = &scene->CreateObject("revive").AddComponent<RebornReward>();
        reborn->_playerContainer = container;
        reborn->_player = player;
        reborn->_sizeUpReward = sizeUp;
        SceneObject& panelRoot = scene->CreateObject("revive panel");
        auto& panel = panelRoot.AddComponent<UIPanel>();
        // Keeps the offer hidden until ShowPanel is called, which the first check after the hold
        // relies on.
        panel._showOnStart = false;
        panelObject = &scene->CreateObject("revive offer", &panelRoot);
        panel._otherUIElements = {panelObject};
        presenter = &panelRoot.AddComponent<RebornPanelPresenter>();
        presenter->_rebornReward = reborn;
        presenter->_rebornPanel = &panel;
        reborn->Reborned.AddListener([&] { heard.push_back("Reborned"); });
        reborn->Failed.AddListener([&] { heard.push_back("Failed"); });
        presenter->Failed.AddListener([&] { heard.push_back("panel Failed"); });
        presenter->RebornPanelShowed.AddListener([&] { heard.push_back("RebornPanelShowed"); });
    }
    Seconds(0.1f);
    EXPECT_FALSE(panelObject->activeSelf());

    player->Die();
    // With the container off, the player is inactive in the hierarchy too, so the revive has to
    // switch the container on again for the checks below to hold.
    container->SetActive(false);
    presenter->ShowPanel();
    EXPECT_TRUE(panelObject->activeSelf());
    reborn->ComfirmReward();  // no advertisement watched yet
    reborn->GainReward();
    EXPECT_EQ(ads->CountOf("show rewarded rewarded-unit revive"), 1);
    GrantReward();
    reborn->ComfirmReward();
    EXPECT_TRUE(reborn->IsReborned());
    EXPECT_TRUE(container->activeSelf());
    EXPECT_TRUE(player->object().activeInHierarchy());
    EXPECT_EQ(Level(), 2);
    // The reward also moved the interstitial shower's time on from its minimum; that time is what
    // holds interstitials back after a reward.
    EXPECT_NE(InterstitialShower::LastShowTime(), DateTime::MinValue());

    // Once per match: the panel and the revive refuse without an advertisement.
    player->Die();
    presenter->ShowPanel();
    reborn->GainReward();
    // Still 1: the second GainReward was refused before it asked the network for anything.
    EXPECT_EQ(ads->CountOf("show rewarded rewarded-unit revive"), 1);
    // The first "Failed" is the confirmation made before the ad was watched, the last one the
    // second GainReward. "panel Failed" comes from the presenter, whose ShowPanel refuses once the
    // revive is spent.
    EXPECT_THAT(heard,
                ElementsAre("RebornPanelShowed", "Failed", "Reborned", "panel Failed", "Failed"));
}

TEST_F(RewardedBonusesTest, SizeUpLevelsAreRecordedAtTheRewardAndAppliedAtOnceOrPerTick) {
    sizeUp->_currentUpValue = 5;  // left by an earlier scene
    // The lambda is called at once and limits the hold to the configuring: the controller comes
    // alive on return, with its player and reward already set.
    auto& controller = [&]() -> SizeUpRewardController& {
        Engine::LifecycleHold hold(engine);
        auto& c = scene->CreateObject("size up").AddComponent<SizeUpRewardController>();
        c._player = player;
        c._upReward = sizeUp;
        return c;
    }();
    Seconds(0.02f);
    // The reward asset can outlive a scene, so the controller drops pending levels when its scene
    // starts. Otherwise the 5 would be handed to this match without an ad.
    EXPECT_EQ(sizeUp->_currentUpValue, 0);
    int gained = 0;
    controller.Gained.AddListener([&] { ++gained; });

    controller.ComfirmReward();
    // With nothing pending, confirming leaves the level where it was.
    EXPECT_EQ(Level(), 0);
    controller.GainReward();
    EXPECT_EQ(ads->CountOf("show rewarded rewarded-unit upgrade_hp"), 1);
    GrantReward();
    EXPECT_EQ(gained, 1);
    EXPECT_TRUE(sizeUp->IsHasReward());
    std::vector<int> levelsAfterTicks;
    // One reward is worth two levels and each tick applies one: the level goes 0, 1, 2, and the
    // third tick finds nothing left.
    for (int tick = 0; tick < 3; ++tick) {
        controller.ComfirmOnTick();
        levelsAfterTicks.push_back(Level());
    }
    EXPECT_THAT(levelsAfterTicks, ElementsAre(1, 2, 2));

    controller.GainReward();
    GrantReward();
    controller.ComfirmReward();
    // Without ticks both levels are applied in one call, from 2 to 4, and none stays pending.
    EXPECT_EQ(Level(), 4);
    EXPECT_FALSE(sizeUp->IsHasReward());
}

TEST_F(RewardedBonusesTest, ExtraTimeStartsTheAdditionalTimerOnceARewardWasReceived) {
    IntValue& seconds = engine.assets().Create<IntValue>("extra seconds");
    seconds.SetValue(30);
    CustomTimer::Timer& extra = Add<CustomTimer::Timer>("extra time");
    extra._timerValue = &seconds;
    auto& controller = Add<AddTimeRewardController>("extra time offer");
    controller._additionalTimer = &extra;
    int failed = 0;
    controller.Failed.AddListener([&] { ++failed; });
    Seconds(0.02f);

    controller.ComfirmReward();
    // Confirming before any reward raises Failed and must not start the timer.
    EXPECT_EQ(failed, 1);
    controller.GainReward();
    EXPECT_EQ(ads->CountOf("show rewarded rewarded-unit bonus_level"), 1);
    GrantReward();
    controller.ComfirmReward();
    EXPECT_TRUE(extra.IsActive());
    controller.ComfirmReward();  // running already, though rewarded
    EXPECT_EQ(failed, 2);

    // The bonus as a pending asset: applying it starts a stopped timer and spends it.
    auto& pending = engine.assets().Create<AddTimeReward>("add time reward");
    pending.RewardRecieve();
    // This 30 is the reward asset's own amount: the asset was given no reference to the seconds
    // value above.
    EXPECT_EQ(pending._currentAddValue, 30);
    // One second more than the timer's 30, so it has run out and AddTime meets a stopped timer.
    Seconds(31.0f);
    EXPECT_FALSE(extra.IsActive());
    pending.AddTime(extra);
    EXPECT_TRUE(extra.IsActive());
    EXPECT_FALSE(pending.IsHasReward());
}

TEST_F(RewardedBonusesTest, OffersAreReportedHalfASecondOfRealTimeLater) {
    auto& raiser = Add<AdOfferRaiser>("offer");
    raiser._rewardType = AdRewardType::upgrade_hp;
    Seconds(0.02f);
    // With game time stopped, only a wait on real time can bring the reports out.
    engine.time().SetTimeScale(0.0f);
    for (int i = 0; i < 3; ++i) raiser.Raise();
    // After 0.48 s the half second is not over; the next 0.02 s frame completes it. The three
    // raises are then reported one by one, not merged into one.
    Seconds(0.48f);
    EXPECT_TRUE(analytics->calls().empty());
    Seconds(0.02f);
    EXPECT_THAT(analytics->EventNames(), ElementsAre("ad_offer", "ad_offer", "ad_offer"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "!------\nUPGRADE_HP\n------!"));

    // The skin bonus decides its own placement.
    auto& skinsCatalogue = engine.assets().Create<MonsterModelsCollection>("skins");
    skinsCatalogue._monsterModels.assign(3, MonsterModel(engine.preferences()));
    auto& info =
        engine.assets().Create<PlayerSkinsInfo>("skins info", engine.preferences(), engine.log());
    info._modelsCollection = &skinsCatalogue;
    auto& bonus = engine.assets().Create<UnlockModelReward>("bonus", engine.preferences());
    bonus._skinsInfo = &info;
    bonus.OnRewardSkipped();
    raiser._unlockModelReward = &bonus;
    raiser._isInMenu = true;
    analytics->Clear();
    // The type changes from upgrade_hp to the bonus's placement during Raise itself, before the
    // wait: in the menu, after one skipped reward, that is menu_skin_40.
    raiser.Raise();
    EXPECT_EQ(raiser.RewardType(), AdRewardType::menu_skin_40);
    Seconds(0.5f);
    EXPECT_THAT(analytics->Trace(), ElementsAre("ad_offer(reward_type=\"menu_skin_40\")"));

    // Switched off during the wait: nothing is reported.
    analytics->Clear();
    raiser.Raise();
    raiser.object().SetActive(false);
    // Twice the half-second wait, so a report that was merely late would show up.
    Seconds(1.0f);
    EXPECT_TRUE(analytics->calls().empty());
}

TEST_F(RewardedBonusesTest, TheLoadCheckAndTheSizeUpButtonWaitForALoadedAdvertisement) {
    std::vector<std::string> heard;
    SceneObject* buttonObject = nullptr;
    SizeUpButton* button = nullptr;
    {
        Engine::LifecycleHold hold(engine);
        auto& checker = scene->CreateObject("checker").AddComponent<AdsLoadChecker>();
        checker.Loaded.AddListener([&] { heard.push_back("Loaded"); });
        checker.NonLoaded.AddListener([&] { heard.push_back("NonLoaded"); });
        SceneObject& holder = scene->CreateObject("size up button");
        button = &holder.AddComponent<SizeUpButton>();
        buttonObject = &scene->CreateObject("button", &holder);
        // Starts switched off, so an active button in the checks below can only be the work of
        // SizeUpButton.
        buttonObject->SetActive(false);
        button->_uiElement = buttonObject;
        checker.Loaded.Wire<&SizeUpButton::OnAdsLoaded>(*button);
    }
    // Asked for while no ad is loaded: this alone does not bring the button up.
    button->Show();
    Seconds(0.02f);
    EXPECT_THAT(heard, ElementsAre("NonLoaded"));

    // A locked skin picked while hidden changes only the flag.
    button->OnLockedModelPicked();
    // The load reaches the button through the checker's Loaded event, but the locked skin keeps it
    // hidden. Picking an unlocked skin then shows it without a further load.
    ads->listener()->OnRewardedAdLoaded(kRewardedUnit, AdInfo{});
    EXPECT_FALSE(buttonObject->activeSelf());
    button->OnUnlockedModelPicked();
    EXPECT_TRUE(buttonObject->activeSelf());
    button->OnLockedModelPicked();
    EXPECT_FALSE(buttonObject->activeSelf());
    ads->listener()->OnRewardedAdLoaded(kRewardedUnit, AdInfo{});
    // The checker that began without an ad raises Loaded at each of the two loads.
    EXPECT_THAT(heard, ElementsAre("NonLoaded", "Loaded", "Loaded"));

    // A checker made after a load hears of it before its first frame, without waiting.
    auto& later = Add<AdsLoadChecker>("later checker");
    int laterLoaded = 0;
    later.Loaded.AddListener([&] { ++laterLoaded; });
    Seconds(0.02f);
    EXPECT_EQ(laterLoaded, 1);
    // Unlike the first checker, this one found an ad at its start and has given its answer, so
    // another load does not raise Loaded again.
    ads->listener()->OnRewardedAdLoaded(kRewardedUnit, AdInfo{});
    EXPECT_EQ(laterLoaded, 1);
}

TEST_F(RewardedBonusesTest, NoThanksGrowsInAfterItsDelayUnlessStoppedMeanwhile) {
    for (const float stopAt : {1.0f, 3.2f}) {
        auto& button = Add<NoThanksButton>("no thanks");
        Seconds(0.02f);
        engine.time().SetTimeScale(0.0f);  // it runs on real time
        EXPECT_EQ(button.transform().localScale(), Vector3::zero());
        Seconds(stopAt);
        button.StopShow();
        Seconds(3.0f);
        // A stop during the delay cancels the showing for good, while a stop after it comes too
        // late and the button still reaches full size.
        EXPECT_EQ(button.transform().localScale(),
                  stopAt < button._showAfterSeconds ? Vector3::zero() : Vector3::one())
            << "stopped at " << stopAt << " s";
        // Switching the object off puts the scale back to zero, even from full size.
        button.object().SetActive(false);
        EXPECT_EQ(button.transform().localScale(), Vector3::zero());
        // The second pass uses the same engine, so it must start at normal time scale as the first
        // did.
        engine.time().SetTimeScale(1.0f);
    }
}

TEST_F(RewardedBonusesTest, TheSizeUpEffectRisesAndFadesFromWhereItStarted) {
    SpriteRenderer* sprite = nullptr;
    SizeUpEffect* effect = nullptr;
    {
        Engine::LifecycleHold hold(engine);
        SceneObject& object = scene->CreateObject("size up effect");
        object.transform().SetLocalPosition({0, 2, 0});
        sprite = &object.AddComponent<SpriteRenderer>();
        sprite->SetColor(Color(1, 0.5f, 0, 1));
        effect = &object.AddComponent<SizeUpEffect>();
        effect->_spriteRenderer = sprite;
        effect->_upwardOffset = 3.0f;
        effect->_duration = 1.0f;
    }
    Seconds(0.02f);
    // The colour was set opaque above; the effect makes the sprite transparent at its start, until
    // Show is called.
    EXPECT_EQ(sprite->color().a, 0.0f);
    // The second round proves that Show begins again from the original place: y returns from 5 to
    // 2 instead of rising on from 5.
    for (int i = 0; i < 2; ++i) {
        effect->Show();
        EXPECT_EQ(sprite->color().a, 1.0f);
        EXPECT_EQ(sprite->transform().localPosition(), Vector3(0, 2, 0));
        Seconds(0.5f);
        // Half of the 1 s duration gives 0.5 squared, 0.25 of the way: 2 + 3 * 0.25 = 2.75. The
        // alpha below fits the same curve, as 1 - 0.9 * 0.25 = 0.775.
        EXPECT_NEAR(sprite->transform().localPosition().y, 2.75f, 1e-4f);  // quadratic ease-in
        EXPECT_NEAR(sprite->color().a, 0.775f, 1e-4f);
        Seconds(0.5f);
        EXPECT_NEAR(sprite->transform().localPosition().y, 5.0f, 1e-4f);
        EXPECT_EQ(sprite->color().a, 0.0f);
        // The fade touches the alpha and leaves the sprite's own tint as it was.
        EXPECT_EQ(sprite->color().g, 0.5f);
    }
}

}  // namespace
}  // namespace ma::test
