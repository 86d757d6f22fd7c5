#include <gtest/gtest.h>

#include "foundations/TextPresenter.h"
#include "hud/LevelProgressBar.h"
#include "hud/LevelProgressPresenter.h"
#include "hud/LevelProgressView.h"
#include "match/MonsterUI.h"
#include "monster/Level.h"
#include "monster/LevelSystem.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Printers.h"

namespace ma {
namespace {

constexpr Color kTeal{0.0f, 0.5f, 0.5f, 1.0f};

// A monster with a level ring and a level view, wired the way the monster hub wires them.
// Levels every 10 points; the ring and the view both animate over 0.5 s (25 frames).
class LevelProgressTest : public ::testing::Test {
protected:
    LevelProgressTest() {
        engine.log().SetConsole(false);
        table._levels = {{0, 1}, {10, 1}, {20, 1}, {30, 1}};
        ringMaterial.SetFloat("_Arc1", 360.0f);
        {
            Engine::LifecycleHold hold(engine);
            SceneObject& monster = scene.CreateObject("monster");
            counter = &monster.AddComponent<MonsterPointsCounter>();
            counter->DefaultPointsAmount = 1.0f;
            level = &monster.AddComponent<MonsterLevelController>();
            level->_levelSystem = &table;
            identity = &monster.AddComponent<MonsterUI>();
            presenter = &monster.AddComponent<LevelProgressPresenter>();

            ring = &scene.CreateObject("ring", &monster);
            sprite = &ring->AddComponent<SpriteRenderer>();
            sprite->SetSharedMaterial(&ringMaterial);
            auto& bar = ring->AddComponent<LevelProgressBar>();
            bar._progressBar = sprite;

            SceneObject& view = scene.CreateObject("level view");
            number = &view.AddComponent<Text>();
            auto& numberPresenter = view.AddComponent<TextPresenter>();
            numberPresenter._textField = number;
            fill = &view.AddComponent<Image>();
            auto& progressView = view.AddComponent<LevelProgressView>();
            progressView._levelNumber = &numberPresenter;
            progressView._progressBar = fill;

            presenter->_levelProgressBar = &bar;
            presenter->_progressView = &progressView;
        }
        identity->Init("Chomper", kTeal);
        level->Init(*counter);
        presenter->Init(*level, *identity);
        counter->PointsAmountChanged.AddListener<&LevelProgressPresenter::ShowProgress>(*presenter);
        Frames(30);  // settles on 1 point: progress 0.1
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.02f);
    }
    void SetPoints(float points) { counter->ChangeLevel(Level(points, 0)); }
    float Arc() const { return sprite->material()->GetFloat("_Arc1"); }

    Engine engine;
    Scene& scene = engine.CreateScene("arena");
    LevelSystem& table = engine.assets().Create<LevelSystem>("levels");
    Material& ringMaterial = engine.assets().Create<Material>("ring");
    MonsterPointsCounter* counter = nullptr;
    MonsterLevelController* level = nullptr;
    MonsterUI* identity = nullptr;
    LevelProgressPresenter* presenter = nullptr;
    SceneObject* ring = nullptr;
    SpriteRenderer* sprite = nullptr;
    Text* number = nullptr;
    Image* fill = nullptr;
};

TEST_F(LevelProgressTest, RingTakesTheMonsterColourAndEasesOnItsOwnMaterialOverEaseDuration) {
    EXPECT_EQ(sprite->color(), kTeal);
    ASSERT_FLOAT_EQ(Arc(), 324.0f);
    EXPECT_FLOAT_EQ(ringMaterial.GetFloat("_Arc1"), 360.0f) << "the shared material is untouched";

    SetPoints(6.0f);  // progress 0.6: arc 144
    Frames(1);
    EXPECT_FLOAT_EQ(Arc(), 324.0f + (144.0f - 324.0f) * 0.04f);
    Frames(23);
    EXPECT_GT(Arc(), 144.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Arc(), 144.0f);

    SetPoints(35.0f);  // the last level: full ring
    Frames(25);
    EXPECT_FLOAT_EQ(Arc(), 0.0f);
}

TEST_F(LevelProgressTest, InactiveRingIsSetAtOnce) {
    ring->SetActive(false);
    SetPoints(7.5f);
    EXPECT_FLOAT_EQ(Arc(), 90.0f);
}

TEST_F(LevelProgressTest, FillJumpsToEmptyWhenProgressFallsAndGrowsFromWhereItIsWhenItRises) {
    EXPECT_EQ(number->text(), "1");
    ASSERT_FLOAT_EQ(fill->fillAmount(), 0.1f);

    SetPoints(5.0f);
    Frames(1);
    EXPECT_GT(fill->fillAmount(), 0.1f) << "grows from the current fill";
    Frames(24);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);

    SetPoints(9.0f);
    Frames(10);  // still growing toward 0.9 when the level goes up
    SetPoints(11.0f);
    EXPECT_EQ(number->text(), "2");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    Frames(1);
    EXPECT_GT(fill->fillAmount(), 0.0f);
    EXPECT_LT(fill->fillAmount(), 0.1f) << "the earlier growth no longer drives the bar";
    Frames(24);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.1f);
}

}  // namespace
}  // namespace ma
