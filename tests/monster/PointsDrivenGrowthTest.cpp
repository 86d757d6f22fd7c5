#include <gtest/gtest.h>

#include <string>

#include "monster/BlendShapesChangeWithCollectedPoints.h"
#include "monster/MonsterLevelScaler.h"
#include "monster/MonsterMove.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/ScaleWithCollectedPoints.h"
#include "monster/SpeedModifyByLevel.h"
#include "monster/SpeedModifyByPointsAmount.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"
#include "support/TestAssets.h"

namespace ma::test {
namespace {

// The components that follow the points rather than the level, on a monster of the game; the
// scene wires their operations to the counter's events, the tests call them directly. The body
// that grows is a child, so the level scaler (on the monster) does not tween the same scale, and
// the level's speed modifier is off, as on a monster that takes its speed from the points.
class PointsDrivenGrowthTest : public ::testing::Test {
protected:
    void SetUp() override {
        arena.content.monster.levels = &MakeLevelTable(arena.engine, {1, 10, 20, 30, 40});
        arena.content.monster.tuning.baseMoveSpeed = 5;
        arena.content.monster.tuning.minSpeed = 5;
        arena.content.monster.tuning.maxSpeed = 12;
        ArenaMonster& m = arena.AddMonster(MonsterOptions().Varied([this](BuiltMonster& built) {
            Scene& scene = built.object->scene();
            speed = &built.object->AddComponent<SpeedModifyByPointsAmount>();
            body = &scene.CreateObject("body", built.object);
            grow = &body->AddComponent<ScaleWithCollectedPoints>();
            mesh = &body->AddComponent<SkinnedMeshRenderer>();
            mesh->SetSharedMesh(Mesh{"body", {"Fat"}});
            morph = &body->AddComponent<BlendShapesChangeWithCollectedPoints>();
        }));
        monster = &m;
        scaler = m.object->GetComponent<MonsterLevelScaler>();
        mover = m.mover;
        m.object->GetComponent<SpeedModifyByLevel>()->SetEnabled(false);
    }
    void Frames(int count) { arena.Frames(count); }
    float Scale() const { return body->transform().localScale().x; }

    MonsterArena arena;
    ArenaMonster* monster = nullptr;
    MonsterLevelScaler* scaler = nullptr;
    MonsterMove* mover = nullptr;
    SpeedModifyByPointsAmount* speed = nullptr;
    SceneObject* body = nullptr;
    ScaleWithCollectedPoints* grow = nullptr;
    SkinnedMeshRenderer* mesh = nullptr;
    BlendShapesChangeWithCollectedPoints* morph = nullptr;
};

TEST_F(PointsDrivenGrowthTest, ScaleWithCollectedPointsTweensTowardItsTargets) {
    grow->Init(*monster->counter);
    Frames(1);
    EXPECT_FLOAT_EQ(grow->StartScaleValue(), 1);
    SetPoints(*monster->counter, 500);
    EXPECT_FLOAT_EQ(grow->CurrentScale(), 4.2f) << "capped, not 6";
    grow->OnPointsAmountChanged();
    Frames(50);
    EXPECT_FLOAT_EQ(Scale(), 4.2f);

    grow->SetDefaultScale();
    EXPECT_EQ(body->transform().localScale(), Vector3::one());
    grow->OnPointsCollected(500);  // the step is not capped
    Frames(25);
    EXPECT_GT(Scale(), 1);
    EXPECT_LT(Scale(), 6);
    Frames(25);
    EXPECT_FLOAT_EQ(Scale(), 6);

    grow->ScaleUp(2);
    Frames(10);
    grow->SetDefaultScale();  // at once, and a running tween does not undo it
    Frames(60);
    EXPECT_EQ(body->transform().localScale(), Vector3::one());
}

TEST_F(PointsDrivenGrowthTest, BlendShapeFollowsThePointsThroughTheModifier) {
    struct Case {
        float modifier;
        float points;
        float weight;
    };
    const Case cases[] = {
        {0.01f, 30, 70}, {0.01f, 150, 0}, {0.01f, 0, 100}, {-0.01f, 30, 100},  // the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.modifier) + " " + std::to_string(c.points));
        morph->_valueModifier = c.modifier;
        SetPoints(*monster->counter, c.points);
        morph->Init(*mesh, *monster->counter);
        EXPECT_FLOAT_EQ(morph->BlendShapeValue(), c.weight);
    }
    morph->_valueModifier = 0.5f;
    SetPoints(*monster->counter, 1);
    morph->OnPointsAmountChanged();
    EXPECT_FLOAT_EQ(morph->BlendShapeValue(), 50);
    morph->OnPointsCollected(10);
    EXPECT_FLOAT_EQ(morph->BlendShapeValue(), 55) << "the step is unclamped and adds";
}

TEST_F(PointsDrivenGrowthTest, SpeedFollowsTheScaleRowOfTheLevelWhileEnabled) {
    // The hub has put the scaler on the level already.
    speed->Init(*monster->counter, *scaler);
    Frames(1);
    EXPECT_FLOAT_EQ(mover->ActualMoveSpeed(), 5 + 7 * (1.0f / 3.0f));  // scale 1 of 3
    SetPoints(*monster->counter, 20);                                  // scale 2 of 3
    EXPECT_FLOAT_EQ(mover->ActualMoveSpeed(), 5 + 7 * (2.0f / 3.0f));
    speed->SetEnabled(false);
    SetPoints(*monster->counter, 40);
    EXPECT_FLOAT_EQ(mover->ActualMoveSpeed(), 5 + 7 * (2.0f / 3.0f)) << "no longer listening";
}

}  // namespace
}  // namespace ma::test
