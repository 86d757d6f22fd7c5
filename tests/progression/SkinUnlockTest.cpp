/*
 * Checks how match points and advertisement bonuses are credited to the skin being earned and how
 * that skin gives way to the next. The tests begin with the stored state and the bonus alone, then
 * add the rewarded offer, the unlock screen after a match and the menu's check for newly complete
 * skins. Points are kept in the preferences under the skin's name, while the number of declined
 * offers sets the size of the next bonus. Skin points are put in place before a screen or menu is
 * built, since both read them early.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/InterstitialShower.h"
#include "foundations/IntValue.h"
#include "foundations/TextPresenter.h"
#include "match/GameConditionReporter.h"
#include "monster/LevelSystem.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/MonsterUnlockProgressReward.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/UnlockModelReward.h"
#include "progression/UnlockMonsterPresenter.h"
#include "progression/UnlockRewardBonusPresenter.h"
#include "progression/UnlockedSkinChecker.h"
#include "scenes/MenuScene.h"
#include "scenes/MonsterBuilder.h"
#include "support/Finger.h"
#include "support/RecordingServices.h"
#include "support/TestAssets.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The shipped skin catalogue (six skins), priced here at 100, 200, ... 600 points.
class SkinUnlockTest : public PublisherServicesTest {
protected:
    // Skin i costs 100 * (i + 1) points, so skin 1 costs 200 and skin 2 costs 300; the percentages
    // below rest on these prices. The body runs after the member initialisers, so the catalogue is
    // already loaded.
    SkinUnlockTest() {
        for (std::size_t i = 0; i < catalogue->Models().size(); ++i) {
            catalogue->Models()[i]._pointsToUnlock = 100.0f * static_cast<float>(i + 1);
        }
    }
    MonsterModel& Skin(int index) { return catalogue->_monsterModels[index]; }
    float Points(int index) { return engine.preferences().GetFloat(Skin(index).ModelName(), -1); }

    GameContent content = LoadShippedContent(engine);
    MonsterModelsCollection* catalogue = content.skins.catalogue;
    PlayerSkinsInfo* skins = content.skins.skinsInfo;
    UnlockModelReward* bonus = content.skins.unlockBonus;
};

// The order of the checks matters. UnlockModelId gives 0 without storing anything, and it is
// UnlockModel that turns this into 1 and writes it; asking for the model first would hide the
// difference.
TEST_F(SkinUnlockTest, AFreshInstallEarnsSkinOneAndEveryReadWritesItsDefault) {
    Preferences& prefs = engine.preferences();
    EXPECT_EQ(skins->UnlockModelId(), 0);
    EXPECT_FALSE(prefs.HasKey("UnlockModel"));
    EXPECT_EQ(skins->UnlockModel(), &Skin(1));
    EXPECT_EQ(prefs.GetInt("UnlockModel"), 1);
    EXPECT_EQ(skins->LastPickedModelIndex(), 0);
    EXPECT_TRUE(prefs.HasKey("PlayerModel"));
    EXPECT_EQ(skins->ModelsCount(), 6);

    EXPECT_EQ(Skin(1).GetUnlockProgress(), 0.0f);
    EXPECT_TRUE(prefs.HasKey(Skin(1).ModelName()));
    // 250 points against a price of 200 make 125 %.
    Skin(1).AddPoints(250.0f);
    EXPECT_EQ(Skin(1).GetUnlockProgress(), 125.0f);  // not clamped

    // The catalogue's indices run from 0 to 5. The setter takes one past the end, and the lookup
    // answers it with null and a logged error.
    skins->SetUnlockModelId(6);
    EXPECT_EQ(skins->UnlockModel(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "player skins: the unlock skin index 6 is outside the skin "
                             "catalogue of 6 skins"));
}

// Each skip adds 20 percentage points to the first 20, up to 80: three skips give 80, and so do
// four. The placement follows from that percentage and from whether the offer stands in the menu
// or after a match.
TEST_F(SkinUnlockTest, TheBonusGrowsWithEveryDeclinedOfferAndPicksItsPlacement) {
    struct Row {
        float percent;
        AdRewardType inMenu;
        AdRewardType afterMatch;
    };
    const Row rows[] = {{20, AdRewardType::menu_skin_20, AdRewardType::game_skin_20},
                        {40, AdRewardType::menu_skin_40, AdRewardType::game_skin_40},
                        {60, AdRewardType::menu_skin_60, AdRewardType::game_skin_60},
                        {80, AdRewardType::menu_skin_80, AdRewardType::game_skin_80},
                        {80, AdRewardType::menu_skin_80, AdRewardType::game_skin_80}};
    for (const Row& row : rows) {
        EXPECT_EQ(bonus->CurrentPercentsBonus(), row.percent);
        EXPECT_EQ(bonus->GetRewardType(true), row.inMenu);
        EXPECT_EQ(bonus->GetRewardType(false), row.afterMatch);
        bonus->OnRewardSkipped();
    }
    // The count runs on past the cap: five skips are stored, though the bonus stopped growing at
    // three.
    EXPECT_EQ(engine.preferences().GetInt("unlock_reward_skips_amount"), 5);

    // 80 % of skin 1's 200 points, and the skips start again.
    bonus->AddUnlockPoints();
    EXPECT_EQ(Points(1), 160.0f);
    EXPECT_EQ(bonus->CurrentPercentsBonus(), 20.0f);

    // A bonus of 25 percent matches none of the sized placements, so the general one is returned.
    bonus->_addPercent = 25.0f;
    EXPECT_EQ(bonus->GetRewardType(true), AdRewardType::skin);
}

// Skin 1 already has its full 200 points. Crediting the bonus then neither adds points nor clears
// the skip, so the next skin can still be offered 40 percent.
TEST_F(SkinUnlockTest, ACompleteSkinTakesNoBonusAndKeepsTheSkips) {
    Skin(1).AddPoints(200.0f);
    bonus->OnRewardSkipped();
    bonus->AddUnlockPoints();
    EXPECT_EQ(Points(1), 200.0f);
    EXPECT_EQ(bonus->CurrentPercentsBonus(), 40.0f);
}

// GainReward only asks for the advertisement. The points and the Successful event come when the
// reward is granted, which is why the count is still 0 in between.
TEST_F(SkinUnlockTest, TheOfferFollowsTheRewardedProtocolAndCreditsTheBonusOnReward) {
    auto& offer =
        engine.persistentScene().CreateObject("offer").AddComponent<MonsterUnlockProgressReward>();
    offer._unlockModelReward = bonus;
    int successful = 0;
    offer.Successful.AddListener([&] { ++successful; });

    // One declined offer raises the next to 40 percent, which gives the placement below and a
    // reward of 0.4 * 200 = 80 points.
    offer.SkipReward();
    ads.rewardedReady = true;
    engine.clock().Set(DateTime(2026, 6, 1, 12, 0, 0));
    offer.GainReward();
    EXPECT_EQ(offer._rewardType, AdRewardType::game_skin_40);
    EXPECT_EQ(ads.CountOf("show rewarded rewarded-unit game_skin_40"), 1);
    EXPECT_EQ(successful, 0);

    services.GrantReward();
    EXPECT_EQ(successful, 1);
    EXPECT_EQ(Points(1), 80.0f);
    // The reward also sets the time of the last interstitial, here to the clock value fixed above.
    EXPECT_EQ(InterstitialShower::LastShowTime(), DateTime(2026, 6, 1, 12, 0, 0));
    services.GrantReward();
    EXPECT_EQ(successful, 1);  // it left at the first reward

    // Crediting the reward cleared the skip, so the same offer, now in the menu, is back at 20
    // percent.
    offer._isInMenu = true;
    offer.GainReward();
    EXPECT_EQ(ads.CountOf("show rewarded rewarded-unit menu_skin_20"), 1);
}

// The unlock screen of a location as the game builds and wires it, with the player whose
// points it credits.
class UnlockScreenTest : public SkinUnlockTest {
protected:
    // Builds the location and gives the player the points that the end of the match will credit.
    // The skins' own points are set beforehand, as the screen already shows their progress after
    // the first frame. The pointers below are null until this has run.
    void Build(float playerPoints) {
        layout = PlayerOnlyLayout(engine);
        built = BuildLocation(engine, content, layout);
        engine.Frames(1);
        SetPoints(*built.player.monster.counter, playerPoints);
        const BuiltUnlockScreen& screen = built.ads.unlockScreen;
        presenter = screen.presenter;
        normal = screen.skinPicture;
        shadow = presenter->_shadowImage.get();
        glowImage = presenter->_glowImage.get();
        glow = presenter->_unlockedSkinGlow.get();
        text = screen.progressText;
        continueButton = &screen.proceed->object();
        rewardButton = &screen.panel.watch->object();
        noThanks = &screen.panel.decline->object();
        presenter->AllModelsUnlocked.AddListener([this] { ++allUnlocked; });
    }
    // The match is over: the game stands still behind the result board; the player leaves it and
    // collects the match's coins, and the screen opens.
    void EndMatch() {
        built.flow.reporter->LevelEnd();
        built.results.proceed->Click();
        // Cleared between the two clicks, so that the trace starts with the one that opens the
        // unlock screen.
        analytics.Clear();
        built.payout.panel.decline->Click();
    }
    Vector3 ContainerScale() const {
        return presenter->_monsterContainer->transform().localScale();
    }

    LocationLayout layout;
    BuiltLocation built;
    UnlockMonsterPresenter* presenter = nullptr;
    Image* normal = nullptr;
    Image* shadow = nullptr;
    Image* glowImage = nullptr;
    SceneObject* glow = nullptr;
    Text* text = nullptr;
    SceneObject* continueButton = nullptr;
    SceneObject* rewardButton = nullptr;
    SceneObject* noThanks = nullptr;
    int allUnlocked = 0;
};

// Skin 1 enters with 40 of 200 points, 20 %, and the player brings 60 more, which makes 100
// points, or 50 %.
TEST_F(UnlockScreenTest, CreditsTheMatchPointsAndAnimatesOnRealTime) {
    Skin(1).AddPoints(40.0f);
    Build(60.0f);
    EXPECT_EQ(text->text(), "20%");
    EXPECT_EQ(normal->fillAmount(), 0.2f);
    EXPECT_EQ(normal->sprite(), Skin(1).UnlockedPicture());
    EXPECT_EQ(shadow->sprite(), Skin(1).LockedPicture());
    EXPECT_EQ(glowImage->sprite(), Skin(1).GlowPicture());
    EXPECT_FALSE(glow->activeSelf());

    EndMatch();
    // At a time scale of 0 an animation on game time would stand still, so the ones below can
    // finish only on real time.
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    // The points are stored at once and the display catches up: half a second for the container to
    // grow, then a second for the progress.
    EXPECT_EQ(Points(1), 100.0f);
    EXPECT_EQ(ContainerScale(), Vector3::zero());
    engine.Seconds(0.5f);
    EXPECT_EQ(ContainerScale(), Vector3::one());
    EXPECT_EQ(text->text(), "20%");
    engine.Seconds(1.0f);
    EXPECT_EQ(text->text(), "50%");
    EXPECT_FLOAT_EQ(normal->fillAmount(), 0.5f);
    EXPECT_TRUE(rewardButton->activeInHierarchy());
    EXPECT_THAT(analytics.Trace(), ElementsAre("ad_offer(reward_type=\"game_skin_20\")"));

    // A bonus credited meanwhile is animated on request.
    Skin(1).AddPoints(60.0f);
    presenter->UpdateUnlockProgress();
    engine.Seconds(1.0f);
    EXPECT_EQ(text->text(), "80%");
}

// 250 points against 200 complete skin 1, so the screen reports the unlock and leaves the continue
// button in place of the bonus offer.
TEST_F(UnlockScreenTest, ASkinCompletedHereIsReportedAndTheNextScreenMovesOn) {
    Build(250.0f);
    EndMatch();
    EXPECT_THAT(analytics.Trace(), ElementsAre("unlock(content_id=\"" + Skin(1).ModelName() +
                                               "\", condition=\"milestone\")"));
    EXPECT_TRUE(continueButton->activeInHierarchy());
    EXPECT_FALSE(rewardButton->activeSelf());
    EXPECT_FALSE(noThanks->activeSelf());
    engine.Seconds(1.5f);
    EXPECT_EQ(text->text(), "100%");
    EXPECT_TRUE(glow->activeSelf());
    // The silhouette punches while the game stands still behind the screen.
    float largest = 0.0f;
    // Takes the peak over ten frames, so the exact frame of it does not matter; the scale must be
    // back at 1 by the end of them.
    for (int frame = 0; frame < 10; ++frame) {
        engine.Frames(1);
        largest = std::max(largest, shadow->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.1f);
    EXPECT_EQ(shadow->transform().localScale(), Vector3::one());
    engine.Seconds(0.3f);
    EXPECT_EQ(glow->transform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
    // Points beyond the price stay with the completed skin.
    EXPECT_EQ(Points(1), 250.0f);

    analytics.Clear();
    // Showing the screen again credits the player's 250 points once more, this time to skin 2.
    // That is short of its 300, so no unlock is reported.
    presenter->Show();
    EXPECT_EQ(skins->UnlockModelId(), 2);
    EXPECT_EQ(presenter->unlockModel(), &Skin(2));
    EXPECT_EQ(Points(2), 250.0f);
    EXPECT_THAT(analytics.calls(), IsEmpty());
}

// 150 + 49 = 199 of 200 points is 99.5 %, which the screen takes as 100. It reports the unlock and
// moves on at its next showing, though the stored progress stays below 100.
TEST_F(UnlockScreenTest, HalfAPercentShortOfThePriceCountsAsCompleteOnThisScreenOnly) {
    Skin(1).AddPoints(150.0f);
    Build(49.0f);  // 99.5 %
    EndMatch();
    EXPECT_THAT(analytics.EventNames(), ElementsAre("unlock"));
    EXPECT_LT(Skin(1).GetUnlockProgress(), 100.0f);
    engine.Seconds(0.5f);
    presenter->Show();
    EXPECT_EQ(skins->UnlockModelId(), 2);
}

// Skin 5 is the last one and has its full 600 points, so the player's 50 go nowhere. The container
// is still at scale zero after a second, twice the time it needs to grow elsewhere, and the player
// can only continue.
TEST_F(UnlockScreenTest, WithTheLastSkinCompleteTheScreenCreditsNothing) {
    skins->SetUnlockModelId(5);
    Skin(5).AddPoints(600.0f);
    Build(50.0f);
    EndMatch();
    EXPECT_EQ(allUnlocked, 1);
    EXPECT_EQ(Points(5), 600.0f);
    engine.Seconds(1.0f);
    EXPECT_EQ(ContainerScale(), Vector3::zero());
    EXPECT_TRUE(continueButton->activeInHierarchy());
    EXPECT_FALSE(rewardButton->activeSelf());
}

// Opening the screen moves the index one step, from the complete skin 1 to skin 2. That one has
// its 300 points as well, so the container is switched off and the match's 50 points are not
// added.
TEST_F(UnlockScreenTest, ANextSkinCompleteAlreadyClosesThePictures) {
    Skin(1).AddPoints(200.0f);
    Skin(2).AddPoints(300.0f);
    Build(50.0f);
    EndMatch();
    EXPECT_EQ(skins->UnlockModelId(), 2);
    EXPECT_FALSE(presenter->_monsterContainer->activeSelf());
    EXPECT_EQ(Points(2), 300.0f);
}

// The menu as the game builds and wires it, built again at every visit.
class MenuSkinsTest : public SkinUnlockTest {
protected:
    // Unloads the previous menu before building the next. The builder runs within BuildScene and
    // fills menu, so the listener can be attached only after it, but still before the caller runs
    // the frames in which the check reports.
    BuiltMenu& Visit() {
        if (scene) engine.UnloadScene(*scene);
        AcceptPrivacyPolicy(engine);
        engine.sceneRegistry().Register(
            0, "Menu", [this](Scene& built) { menu = BuildMenuScene(built, content); });
        scene = &engine.BuildScene(0);
        menu.ads.skinChecker->SkinUnlocked.AddListener(
            [this](int index) { reported.push_back(index); });
        return menu;
    }

    Scene* scene = nullptr;
    BuiltMenu menu;
    std::vector<int> reported;
};

TEST_F(MenuSkinsTest, TheMenuReportsASkinCompletedSinceItWasLastShown) {
    // The count belongs to the content, not to the scene, so it carries over from one visit to the
    // next and gives the check something to compare with.
    IntValue& seen = *content.skins.unlockedAmount;
    Skin(0).AddPoints(100.0f);
    Skin(1).AddPoints(200.0f);
    Visit();
    engine.Seconds(0.1f);
    EXPECT_EQ(seen.Value(), 0);  // not yet: 0.1 s after the first frame
    engine.Seconds(0.02f);
    EXPECT_EQ(seen.Value(), 2);
    EXPECT_THAT(reported, IsEmpty());

    Skin(2).AddPoints(300.0f);
    Visit();
    engine.Seconds(0.2f);
    // The report carries the catalogue index: the third skin has index 2, while the count of
    // complete skins becomes 3.
    EXPECT_THAT(reported, ElementsAre(2));
    EXPECT_EQ(seen.Value(), 3);
}

// The skip recorded before the visit lifts the offer to 40 percent, so label, placement and
// credited points must agree on that size.
TEST_F(MenuSkinsTest, TheMenuOfferShowsItsBonusAndCreditsItToTheSkinBeingEarned) {
    bonus->OnRewardSkipped();
    BuiltMenu& built = Visit();
    engine.Frames(1);
    // The offer comes with the page of the skin being earned, the second one.
    Swipe(engine, {780, 1300}, {480, 1300});
    engine.Seconds(0.5f);
    EXPECT_TRUE(built.ads.skinOffer.watch->object().activeInHierarchy());
    engine.Seconds(0.6f);
    Text* percent = built.ads.skinOffer.bonusText->object().GetComponent<Text>();
    EXPECT_EQ(percent->text(), "+40%");
    // The shop, with no coins, offers its upgrades free as well.
    EXPECT_THAT(analytics.Trace(), Contains("ad_offer(reward_type=\"menu_skin_40\")"));

    ads.rewardedReady = true;
    built.ads.skinOffer.watch->Click();
    services.GrantReward();
    EXPECT_EQ(Points(1), 80.0f);  // 40 % of 200
    // Taking the bonus cleared the skip, and the label already shows the size of the next offer.
    EXPECT_EQ(percent->text(), "+20%");
}

}  // namespace
}  // namespace ma::test
