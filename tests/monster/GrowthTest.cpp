/*
 * Checks how a monster's body follows its level: blend shape, speed, animation size and scale, and
 * how these survive a change of model. SetPoints moves the points counter, the level controller
 * turns points into a row of the table, and the components listening to the level update the mesh,
 * the mover and the animator. Shape, speed and animation size change at once, while the scale is
 * tweened and needs frames to pass. The last test leaves the arena aside and checks the delayed
 * hookup of a menu monster's animator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monster/BlendingShapeWithCurrentLevel.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterAnimControllerIniter.h"
#include "monster/MonsterAnimateController.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterMove.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/SpeedModifyByLevel.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Ease.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"
#include "support/TestAssets.h"

namespace ma::test {
namespace {

// A skin to swap in: an animation controller with the four parameters in the expected order
// (names prefixed, to show they are taken by position) and the tap, bottle and win states, and a
// skinned mesh with one blend shape on a child. It comes turned, moved and scaled, to show that
// the swap puts it in place.
Template MonsterModel(std::string name, std::string prefix = "") {
    // The builder is kept in the template and runs later, on instantiation, so it captures the
    // prefix by value.
    return Template{name, [prefix](SceneObject& root) {
                        auto& animator = root.AddComponent<Animator>();
                        animator.parameterList = {
                            {prefix + "Size", Animator::ParameterType::Float},
                            {prefix + "IsMoving", Animator::ParameterType::Bool},
                            {prefix + "Attack", Animator::ParameterType::Trigger},
                            {prefix + "JumpPunch", Animator::ParameterType::Trigger},
                        };
                        animator.states = {"Idle", "Tap1", "Tap2", "Tap3", "BottleTap", "Win"};
                        animator.defaultState = "Idle";
                        SceneObject& body = root.scene().CreateObject("body", &root);
                        body.AddComponent<SkinnedMeshRenderer>().SetSharedMesh(
                            Mesh{root.name() + " mesh", {"Fat"}});
                        root.transform().SetLocalScale({3, 3, 3});
                        root.transform().SetLocalPosition({1, 2, 3});
                        root.transform().SetLocalEulerAngles({0, 45, 0});
                    }};
}

// A monster on a five-row table (last index 4, scales 1 to 3), whose mover's speed range reaches
// the level modifier's target.
class GrowthTest : public ::testing::Test {
protected:
    // The level table and the speed tuning are set before AddMonster, so that the monster is built
    // with them.
    void SetUp() override {
        arena.content.monster.levels = &MakeLevelTable(arena.engine, {1, 10, 20, 30, 40});
        arena.content.monster.tuning.baseMoveSpeed = 7;
        arena.content.monster.tuning.maxSpeed = 12;
        ArenaMonster& m = arena.AddMonster(MonsterOptions());
        monster = m.object;
        counter = m.counter;
        level = m.level;
        mover = m.mover;
        changer = m.modelChanger;
        speed = monster->GetComponent<SpeedModifyByLevel>();
        shape = monster->GetComponent<BlendingShapeWithCurrentLevel>();
        animate = monster->GetComponent<MonsterAnimateController>();
    }

    void Frames(int count) { arena.Frames(count); }
    float Scale() const { return monster->transform().localScale().x; }
    // Asks the changer anew each time, so it follows a model swap. A reference held across a swap
    // would still mean the old model, which is gone at the end of the frame.
    SkinnedMeshRenderer& Mesh() const { return *changer->meshRenderer(); }
    Animator& ModelAnimator() const { return *changer->animator(); }

    MonsterArena arena;
    SceneObject* monster = nullptr;
    MonsterPointsCounter* counter = nullptr;
    MonsterLevelController* level = nullptr;
    SpeedModifyByLevel* speed = nullptr;
    BlendingShapeWithCurrentLevel* shape = nullptr;
    MonsterAnimateController* animate = nullptr;
    MonsterMove* mover = nullptr;
    ModelChanger* changer = nullptr;
};

TEST_F(GrowthTest, ALevelChangeSetsShapeSpeedAndAnimationSizeAlongTheLevelFraction) {
    // Lets the components start before the points change.
    Frames(1);
    struct Case {
        float points;
        int level;
        float weight;
        float speed;
    };
    // With last index 4 the weight is 100 * (1 - level / 4) and the speed 7 + 5 * level / 4. 35
    // points lie between the rows at 30 and 40, so they give level 3: weight 25, speed 10.75.
    const Case cases[] = {
        {20, 2, 50, 9.5f},  // halfway up the table: halfway from base to target
        {1, 0, 100, 7},     // down again
        {10, 1, 75, 8.25f}, {35, 3, 25, 10.75f},
        {40, 4, 0, 12},  // the last level, last since it sticks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // No frame runs between this and the checks: shape, speed and animation size must change
        // within the call.
        SetPoints(*counter, c.points);
        ASSERT_EQ(level->CurrentLevelIndex(), c.level);
        EXPECT_FLOAT_EQ(shape->BlendShapeValue(), c.weight);
        EXPECT_FLOAT_EQ(Mesh().GetBlendShapeWeight(0), c.weight);
        EXPECT_FLOAT_EQ(mover->ActualMoveSpeed(), c.speed);
        // If the size were updated before the shape, it would lag one row behind: 50 instead of
        // 100 in the second case.
        EXPECT_FLOAT_EQ(ModelAnimator().GetFloat(kModelSize), c.weight)
            << "the animation size reads the weight the shape has just set";
    }
}

TEST_F(GrowthTest, ALevelChangeTweensTheScaleToTheRowScaleOverHalfASecond) {
    Frames(1);
    ASSERT_FLOAT_EQ(Scale(), 1.0f);
    SetPoints(*counter, 30);  // level 0 to 3 at once: one tween straight to 2.5
    Frames(12);
    // 12 frames of 0.02 s are 0.24 s, 0.48 of the way in time. OutQuad gives 1 - 0.52 * 0.52 =
    // 0.7296 there, so the scale is about 2.094.
    EXPECT_NEAR(Scale(), 1 + 1.5f * Evaluate(Ease::OutQuad, 0.24f / 0.5f), 1e-4f);
    // 12 + 13 frames make the full half second.
    Frames(13);
    EXPECT_FLOAT_EQ(Scale(), 2.5f);
    EXPECT_EQ(monster->transform().localScale(), Vector3(2.5f, 2.5f, 2.5f));

    // Level 1 has scale 1.5, so the scale shrinks from 2.5 for 0.1 s before the next change turns
    // it round.
    SetPoints(*counter, 10);
    Frames(5);
    const float midway = Scale();
    EXPECT_LT(midway, 2.5f);
    SetPoints(*counter, 35);  // a new change starts from wherever the scale is
    Frames(1);
    EXPECT_GT(Scale(), midway);
    EXPECT_LT(Scale(), 2.5f);
    // With the one frame above this makes 25, a full half second counted from the new change and
    // not from the interrupted one.
    Frames(24);
    EXPECT_FLOAT_EQ(Scale(), 2.5f);
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(), 2.5f) << "the interrupted tween does not come back";
}

TEST_F(GrowthTest, AModelSwapPutsTheNewModelInPlaceAndReappliesTheCurrentShape) {
    Frames(1);
    SetPoints(*counter, 20);
    int changed = 0;
    changer->Changed.AddListener([&] { ++changed; });
    // Taken before the swap. A shape component that subscribed again for each model would handle
    // every later level change several times.
    const int shapeListeners = level->LevelChanged.addedCount();

    changer->ChangeModel(MonsterModel("Bulky", "B_"));
    EXPECT_EQ(changed, 1);
    SceneObject& model = *changer->currentModel();
    EXPECT_EQ(model.name(), "Bulky");
    // The new model is already the first child, although the old one stays attached until the
    // frame ends.
    EXPECT_EQ(&monster->transform().GetChild(0), &model.transform());
    EXPECT_EQ(model.transform().localPosition(), Vector3::zero());
    EXPECT_EQ(model.transform().localScale(), Vector3::one());
    EXPECT_EQ(model.transform().localRotation(), Quaternion::identity());
    EXPECT_EQ(Mesh().sharedMesh().name, "Bulky mesh");
    EXPECT_FLOAT_EQ(Mesh().GetBlendShapeWeight(0), 50) << "the current level's shape at once";
    EXPECT_EQ(level->LevelChanged.addedCount(), shapeListeners) << "no second shape listener";

    animate->Attack();  // the facade drives the new model's parameters, taken by position
    EXPECT_TRUE(ModelAnimator().IsTriggerSet("B_Attack"));
    // Level 3 gives weight 25, and both the new mesh and the new animator have to receive it.
    SetPoints(*counter, 30);
    EXPECT_FLOAT_EQ(Mesh().GetBlendShapeWeight(0), 25);
    EXPECT_FLOAT_EQ(ModelAnimator().GetFloat("B_Size"), 25);

    Frames(1);
    EXPECT_EQ(monster->transform().childCount(), 1) << "the old model is gone at the frame end";
}

TEST_F(GrowthTest, SpeedFollowsTheLevelOnlyWhileTheModifierIsEnabled) {
    Frames(1);
    speed->SetEnabled(false);
    SetPoints(*counter, 20);
    // Level 2 would give 9.5; the disabled modifier leaves the base speed of 7.
    EXPECT_FLOAT_EQ(mover->ActualMoveSpeed(), 7);
    // No level change happens here, so the modifier has to read the current level itself when it
    // is enabled.
    speed->SetEnabled(true);
    EXPECT_FLOAT_EQ(mover->ActualMoveSpeed(), 9.5f) << "recomputed when enabled";
    SetPoints(*counter, 30);
    EXPECT_FLOAT_EQ(mover->ActualMoveSpeed(), 10.75f);
}

TEST_F(GrowthTest, TheAnimationFacadeSetsTheModelsParameters) {
    Frames(1);
    Animator& a = ModelAnimator();
    animate->Move();
    EXPECT_TRUE(a.GetBool(kModelMoving));
    animate->StopMoving();
    EXPECT_FALSE(a.GetBool(kModelMoving));
    animate->SetSize(33);
    EXPECT_FLOAT_EQ(a.GetFloat(kModelSize), 33);

    animate->JumpPunch();
    animate->JumpPunch();
    // Consuming clears the trigger, so two calls to JumpPunch still yield a single punch.
    EXPECT_TRUE(a.ConsumeTrigger(kModelJumpPunch));
    EXPECT_FALSE(a.ConsumeTrigger(kModelJumpPunch)) << "a pending trigger is not stacked";

    // Sets the moving flag so that its loss after Win shows the reset.
    animate->Move();
    animate->PlayBottleTapAnimation();
    EXPECT_EQ(a.currentState(), "BottleTap");
    animate->Win();
    EXPECT_FALSE(a.GetBool(kModelMoving)) << "the controller was reset";
    EXPECT_EQ(a.currentState(), "Win");
    EXPECT_EQ(a.PlayCount("Win"), 1);
}

TEST_F(GrowthTest, ARandomTapPicksEachTapState) {
    Frames(1);
    // If the three states are equally likely, the chance that 60 picks miss one of them is far
    // below one in a billion.
    const int taps = 60;
    for (int i = 0; i < taps; ++i) animate->PlayRandomTapAnimation();
    const Animator& a = ModelAnimator();
    for (const char* state : {"Tap1", "Tap2", "Tap3"}) EXPECT_GT(a.PlayCount(state), 0) << state;
    // The sum shows that each call entered exactly one tap state, repeats of the same state
    // included.
    EXPECT_EQ(a.PlayCount("Tap1") + a.PlayCount("Tap2") + a.PlayCount("Tap3"), taps);
}

TEST(MonsterAnimControllerIniterTest,
     InitialisesTheFacadeWithTheModelsControllerAfterATenthOfASecond) {
    TestEngine engine;
    Scene& scene = engine.CreateScene("menu");
    SceneObject& shown = scene.CreateObject("menu monster");
    MonsterAnimateController* facade;
    {
        // Holds back the components' start until the block ends, when the model is already in
        // place below them.
        Engine::LifecycleHold hold(engine);
        facade = &shown.AddComponent<MonsterAnimateController>();
        shown.AddComponent<MonsterAnimControllerIniter>();
        engine.Instantiate(MonsterModel("Menu"), shown.transform());
    }
    engine.Frames(1);
    EXPECT_EQ(facade->animator(), nullptr);
    // Even with the first frame's time added this stays short of a tenth of a second.
    engine.Step(0.06f);
    EXPECT_EQ(facade->animator(), nullptr);
    // 0.06 + 0.04 s reach the tenth without counting the first frame.
    engine.Step(0.04f);
    ASSERT_NE(facade->animator(), nullptr);
    EXPECT_EQ(facade->animator()->object().name(), "Menu");
}

}  // namespace
}  // namespace ma::test
