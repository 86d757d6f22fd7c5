#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/InterstitialShower.h"
#include "foundations/IntValue.h"
#include "foundations/TextPresenter.h"
#include "monster/LevelSystem.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MonsterModelsCollection.h"
#include "progression/MonsterUnlockProgressReward.h"
#include "progression/PlayerSkinsInfo.h"
#include "progression/UnlockModelReward.h"
#include "progression/UnlockMonsterPresenter.h"
#include "progression/UnlockRewardBonusPresenter.h"
#include "progression/UnlockedSkinChecker.h"
#include "scenes/MonsterBuilder.h"
#include "tests/ads/PublisherServices.h"

namespace ma::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Six skins of 100, 200, ... 600 points on the publisher services' engine.
class SkinUnlockTest : public PublisherServices {
protected:
    SkinUnlockTest() {
        InterstitialShower::Reset();
        catalogue = &engine.assets().Create<MonsterModelsCollection>("skins");
        for (int i = 0; i < 6; ++i) {
            MonsterModel model(engine.preferences());
            model._preferencesKey = "Skin" + std::to_string(i);
            model._pointsToUnlock = 100.0f * static_cast<float>(i + 1);
            model._unlockedPicture = Sprite{model._preferencesKey};
            model._lockedPicture = Sprite{model._preferencesKey + " locked"};
            model._glowPicture = Sprite{model._preferencesKey + " glow"};
            catalogue->_monsterModels.push_back(model);
        }
        skins = &engine.assets().Create<PlayerSkinsInfo>("player skins", engine.preferences(),
                                                         engine.log());
        skins->_modelsCollection = catalogue;
        bonus = &engine.assets().Create<UnlockModelReward>("unlock reward", engine.preferences());
        bonus->_skinsInfo = skins;
    }
    MonsterModel& Skin(int index) { return catalogue->_monsterModels[index]; }
    float Points(int index) { return engine.preferences().GetFloat(Skin(index).ModelName(), -1); }

    MonsterModelsCollection* catalogue = nullptr;
    PlayerSkinsInfo* skins = nullptr;
    UnlockModelReward* bonus = nullptr;
};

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
    EXPECT_TRUE(prefs.HasKey("Skin1"));
    Skin(1).AddPoints(250.0f);
    EXPECT_EQ(Skin(1).GetUnlockProgress(), 125.0f);  // not clamped

    skins->SetUnlockModelId(6);
    EXPECT_EQ(skins->UnlockModel(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "player skins: the unlock skin index 6 is outside the skin "
                             "catalogue of 6 skins"));
}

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
    EXPECT_EQ(engine.preferences().GetInt("unlock_reward_skips_amount"), 5);

    // 80 % of skin 1's 200 points, and the skips start again.
    bonus->AddUnlockPoints();
    EXPECT_EQ(Points(1), 160.0f);
    EXPECT_EQ(bonus->CurrentPercentsBonus(), 20.0f);

    bonus->_addPercent = 25.0f;
    EXPECT_EQ(bonus->GetRewardType(true), AdRewardType::skin);
}

TEST_F(SkinUnlockTest, ACompleteSkinTakesNoBonusAndKeepsTheSkips) {
    Skin(1).AddPoints(200.0f);
    bonus->OnRewardSkipped();
    bonus->AddUnlockPoints();
    EXPECT_EQ(Points(1), 200.0f);
    EXPECT_EQ(bonus->CurrentPercentsBonus(), 40.0f);
}

TEST_F(SkinUnlockTest, TheOfferFollowsTheRewardedProtocolAndCreditsTheBonusOnReward) {
    auto& offer =
        engine.persistentScene().CreateObject("offer").AddComponent<MonsterUnlockProgressReward>();
    offer._unlockModelReward = bonus;
    int successful = 0;
    offer.Successful.AddListener([&] { ++successful; });

    offer.SkipReward();
    ads->rewardedReady = true;
    engine.clock().Set(DateTime(2026, 6, 1, 12, 0, 0));
    offer.GainReward();
    EXPECT_EQ(offer._rewardType, AdRewardType::game_skin_40);
    EXPECT_EQ(ads->CountOf("show rewarded rewarded-unit game_skin_40"), 1);
    EXPECT_EQ(successful, 0);

    GrantReward();
    EXPECT_EQ(successful, 1);
    EXPECT_EQ(Points(1), 80.0f);
    EXPECT_EQ(InterstitialShower::LastShowTime(), DateTime(2026, 6, 1, 12, 0, 0));
    GrantReward();
    EXPECT_EQ(successful, 1);  // it left at the first reward

    offer._isInMenu = true;
    offer.GainReward();
    EXPECT_EQ(ads->CountOf("show rewarded rewarded-unit menu_skin_20"), 1);
}

// The unlock screen at the end of a match, with the player whose points it credits.
class UnlockScreenTest : public SkinUnlockTest {
protected:
    void Build(float playerPoints) {
        Engine::LifecycleHold hold(engine);
        Scene& scene = engine.CreateScene("Location", 1);
        auto& levels = engine.assets().Create<LevelSystem>("levels");
        levels._levels = {{1, 1}, {10, 1.5f}, {1000, 2}};
        MonsterSetup setup;
        setup.levels = &levels;
        setup.map = {-10, 10, -10, 10};
        const BuiltMonster player = BuildMonster(scene, setup);
        player.counter->DefaultPointsAmount = playerPoints;

        SceneObject& screen = scene.CreateObject("unlock screen");
        presenter = &screen.AddComponent<UnlockMonsterPresenter>();
        presenter->_player = player.hub;
        presenter->_playerSkinsInfo = skins;
        SceneObject& container = scene.CreateObject("skin pictures", &screen);
        presenter->_monsterContainer = &container;
        normal = &scene.CreateObject("skin", &container).AddComponent<Image>();
        shadow = &scene.CreateObject("silhouette", &container).AddComponent<Image>();
        glowImage = &scene.CreateObject("glow", &container).AddComponent<Image>();
        glow = &scene.CreateObject("unlocked glow", &container);
        text = &scene.CreateObject("percent", &screen).AddComponent<Text>();
        continueButton = &scene.CreateObject("continue", &screen).AddComponent<Image>();
        rewardButton = &scene.CreateObject("watch", &screen).AddComponent<Image>();
        noThanks = &scene.CreateObject("no thanks", &screen).AddComponent<Text>();
        continueButton->object().SetActive(false);
        presenter->_normalImage = normal;
        presenter->_shadowImage = shadow;
        presenter->_glowImage = glowImage;
        presenter->_unlockedSkinGlow = glow;
        presenter->_progressText = text;
        presenter->_continueButton = continueButton;
        presenter->_rewardButton = rewardButton;
        presenter->_noThanksButton = noThanks;
        presenter->AllModelsUnlocked.AddListener([this] { ++allUnlocked; });
    }
    // The match is over: points are set, and the game stands still behind the screen.
    void EndMatch() {
        Seconds(0.02f);
        engine.time().SetTimeScale(0.0f);
        analytics->Clear();
        presenter->Show();
    }

    UnlockMonsterPresenter* presenter = nullptr;
    Image* normal = nullptr;
    Image* shadow = nullptr;
    Image* glowImage = nullptr;
    SceneObject* glow = nullptr;
    Text* text = nullptr;
    Image* continueButton = nullptr;
    Image* rewardButton = nullptr;
    Text* noThanks = nullptr;
    int allUnlocked = 0;
};

TEST_F(UnlockScreenTest, CreditsTheMatchPointsAndAnimatesOnRealTime) {
    Skin(1).AddPoints(40.0f);
    Build(60.0f);
    EXPECT_EQ(text->text(), "20%");
    EXPECT_EQ(normal->fillAmount(), 0.2f);
    EXPECT_EQ(normal->sprite().name, "Skin1");
    EXPECT_EQ(shadow->sprite().name, "Skin1 locked");
    EXPECT_EQ(glowImage->sprite().name, "Skin1 glow");
    EXPECT_FALSE(glow->activeSelf());

    EndMatch();
    EXPECT_EQ(Points(1), 100.0f);
    EXPECT_EQ(presenter->_monsterContainer->transform().localScale(), Vector3::zero());
    Seconds(0.5f);
    EXPECT_EQ(presenter->_monsterContainer->transform().localScale(), Vector3::one());
    EXPECT_EQ(text->text(), "20%");
    Seconds(1.0f);
    EXPECT_EQ(text->text(), "50%");
    EXPECT_FLOAT_EQ(normal->fillAmount(), 0.5f);
    EXPECT_TRUE(rewardButton->object().activeSelf());
    EXPECT_THAT(analytics->calls(), IsEmpty());

    // A bonus credited meanwhile is animated on request.
    Skin(1).AddPoints(60.0f);
    presenter->UpdateUnlockProgress();
    Seconds(1.0f);
    EXPECT_EQ(text->text(), "80%");
}

TEST_F(UnlockScreenTest, ASkinCompletedHereIsReportedAndTheNextScreenMovesOn) {
    Build(250.0f);
    EndMatch();
    EXPECT_THAT(analytics->Trace(),
                ElementsAre("unlock(content_id=\"Skin1\", condition=\"milestone\")"));
    EXPECT_TRUE(continueButton->object().activeSelf());
    EXPECT_FALSE(rewardButton->object().activeSelf());
    EXPECT_FALSE(noThanks->object().activeSelf());
    Seconds(1.5f);
    EXPECT_EQ(text->text(), "100%");
    EXPECT_TRUE(glow->activeSelf());
    Seconds(0.5f);
    EXPECT_EQ(glow->transform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
    // Points beyond the price stay with the completed skin.
    EXPECT_EQ(Points(1), 250.0f);

    analytics->Clear();
    presenter->Show();
    EXPECT_EQ(skins->UnlockModelId(), 2);
    EXPECT_EQ(presenter->unlockModel(), &Skin(2));
    EXPECT_EQ(Points(2), 250.0f);
    EXPECT_THAT(analytics->calls(), IsEmpty());
}

TEST_F(UnlockScreenTest, HalfAPercentShortOfThePriceCountsAsCompleteOnThisScreenOnly) {
    Skin(1).AddPoints(150.0f);
    Build(49.0f);  // 99.5 %
    EndMatch();
    EXPECT_THAT(analytics->EventNames(), ElementsAre("unlock"));
    EXPECT_LT(Skin(1).GetUnlockProgress(), 100.0f);
    Seconds(0.5f);
    presenter->Show();
    EXPECT_EQ(skins->UnlockModelId(), 2);
}

TEST_F(UnlockScreenTest, WithTheLastSkinCompleteTheScreenCreditsNothing) {
    skins->SetUnlockModelId(5);
    Skin(5).AddPoints(600.0f);
    Build(50.0f);
    EndMatch();
    EXPECT_EQ(allUnlocked, 1);
    EXPECT_EQ(Points(5), 600.0f);
    Seconds(1.0f);
    EXPECT_EQ(presenter->_monsterContainer->transform().localScale(), Vector3::zero());
}

TEST_F(UnlockScreenTest, ANextSkinCompleteAlreadyClosesThePictures) {
    Skin(1).AddPoints(200.0f);
    Skin(2).AddPoints(300.0f);
    Build(50.0f);
    EndMatch();
    EXPECT_EQ(skins->UnlockModelId(), 2);
    EXPECT_FALSE(presenter->_monsterContainer->activeSelf());
    EXPECT_EQ(Points(2), 300.0f);
}

TEST_F(SkinUnlockTest, TheMenuReportsASkinCompletedSinceItWasLastShown) {
    IntValue& seen = engine.assets().Create<IntValue>("unlocked amount");
    std::vector<int> reported;
    const auto visitMenu = [&] {
        Engine::LifecycleHold hold(engine);
        Scene& menu = engine.CreateScene("Menu", 0);
        auto& checker = menu.CreateObject("checker").AddComponent<UnlockedSkinChecker>();
        checker._unlockedAmount = &seen;
        checker._modelsCollection = catalogue;
        checker.SkinUnlocked.AddListener([&](int index) { reported.push_back(index); });
        return &menu;
    };
    Skin(0).AddPoints(100.0f);
    Skin(1).AddPoints(200.0f);
    Scene* menu = visitMenu();
    Seconds(0.1f);
    EXPECT_EQ(seen.Value(), 0);  // not yet: 0.1 s after the first frame
    Seconds(0.02f);
    EXPECT_EQ(seen.Value(), 2);
    EXPECT_THAT(reported, IsEmpty());

    engine.UnloadScene(*menu);
    Skin(2).AddPoints(300.0f);
    visitMenu();
    Seconds(0.2f);
    EXPECT_THAT(reported, ElementsAre(2));
    EXPECT_EQ(seen.Value(), 3);
}

TEST_F(SkinUnlockTest, TheBonusSizeIsPrintedEachTimeItsTextIsShown) {
    Engine::LifecycleHold hold(engine);
    Scene& scene = engine.CreateScene("Menu", 0);
    SceneObject& label = scene.CreateObject("bonus");
    auto& text = label.AddComponent<Text>();
    auto& presenterText = label.AddComponent<TextPresenter>();
    presenterText._textField = &text;
    presenterText._mask = "+{0}%";
    auto& presenter = label.AddComponent<UnlockRewardBonusPresenter>();
    presenter._modelReward = bonus;
    presenter._textPresenter = &presenterText;
    bonus->OnRewardSkipped();
    presenter.ShowPersentsBonus();
    EXPECT_EQ(text.text(), "+40%");
}

}  // namespace
}  // namespace ma::test
