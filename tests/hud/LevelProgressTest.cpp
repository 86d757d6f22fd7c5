/*
 * Checks that a monster's level progress reaches two displays: the arc of its level ring, and the
 * number and fill of the player's level view. The fixture collects pointers to both while the
 * arena adds the monster. Each test then changes the points through the counter, runs an exact
 * number of frames where easing matters, and reads the material or the UI components back.
 */
#include <gtest/gtest.h>

#include "foundations/TextPresenter.h"
#include "hud/LevelProgressBar.h"
#include "hud/LevelProgressPresenter.h"
#include "hud/LevelProgressView.h"
#include "monster/Level.h"
#include "monster/LevelSystem.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MonsterUI.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"
#include "support/TestAssets.h"

namespace ma::test {
namespace {

constexpr Color kTeal{0.0f, 0.5f, 0.5f, 1.0f};

// A monster of the game with the level ring and the player's level view, as a location builds
// them, on a table with a level every 10 points; the ring and the view both animate over 0.5 s
// (25 frames).
class LevelProgressTest : public ::testing::Test {
protected:
    LevelProgressTest() {
        // Set before the monster is added, so that it is built with this table. 6 points are 0.6
        // of the first level, 11 points 0.1 of the second.
        arena.content.monster.levels = &MakeLevelTable(arena.engine, {0, 10, 20, 30}, 0.0f);
        arena.AddMonster(MonsterOptions().Varied([this](BuiltMonster& m) {
            m.object->GetComponent<MonsterUI>()->Init("Chomper", kTeal);
            Scene& scene = m.object->scene();
            const MonsterHud labels = BuildMonsterHud(scene, m);
            const PlayerHud hud = BuildPlayerHud(scene, BuildCanvas(scene), m, arena.content.hud);
            counter = m.counter;
            ring = &labels.levelRing->object();
            sprite = labels.levelRing->_progressBar.get();
            number = hud.levelView->_levelNumber->object().GetComponent<Text>();
            fill = hud.levelView->_progressBar.get();
        }));
        Frames(30);  // settles on 1 point: progress 0.1
    }

    void Frames(int count) { arena.Frames(count); }
    void SetPoints(float points) { test::SetPoints(*counter, points); }
    // In degrees, the arc is the part still missing from the ring: 360 * (1 - progress), so
    // progress 0.1 gives 324.
    float Arc() const { return sprite->material()->GetFloat("_Arc1"); }
    // The rings' shared material.
    const Material& ringMaterial() { return *arena.engine.assets().Find<Material>("level ring"); }

    MonsterArena arena;
    MonsterPointsCounter* counter = nullptr;
    SceneObject* ring = nullptr;
    SpriteRenderer* sprite = nullptr;
    Text* number = nullptr;
    Image* fill = nullptr;
};

TEST_F(LevelProgressTest, RingTakesTheMonsterColourAndEasesOnItsOwnMaterialOverEaseDuration) {
    EXPECT_EQ(sprite->color(), kTeal);
    ASSERT_FLOAT_EQ(Arc(), 324.0f);
    EXPECT_FLOAT_EQ(ringMaterial().GetFloat("_Arc1"), 360.0f) << "the shared material is untouched";

    SetPoints(6.0f);  // progress 0.6: arc 144
    Frames(1);
    // One frame of 25 covers 0.04 of the way: 324 - 180 * 0.04 = 316.8.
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
    // No frame runs after the change, so the arc has to be written within the call: 7.5 of 10
    // points leaves 360 * 0.25 = 90.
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
    // Progress falls to 0.1 of the second level, so the bar empties within the call and then takes
    // 25 frames to reach 0.1. A growth still heading for 0.9 would break the upper bound checked
    // one frame later.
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
}  // namespace ma::test
