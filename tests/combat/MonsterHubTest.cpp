/*
 * Checks how a monster's hub ties its parts together: points decide the level, and a level change
 * goes on to shape, scale, speed, animation size and the level display. Other tests follow eating,
 * killing and refused food to the attack trigger. Each test builds its own arena and runs at least
 * one frame before it acts, so that the monster's starting state is in place. From then on most
 * changes are made by direct calls and checked without another frame, while contacts between
 * bodies need frames to happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/UITextPresenter.h"
#include "hud/LevelProgressPresenter.h"
#include "hud/LevelProgressView.h"
#include "monster/AttackAnimationConstraint.h"
#include "monster/ModelChanger.h"
#include "monster/MonsterController.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterMove.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MoveHandler.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"

namespace ma::test {
namespace {

TEST(MonsterHubTest, SizeUpMovesAlongTheTableAndPastItsTop) {
    struct Case {
        float points;
        int levels;
        float expectedPoints;
        int expectedLevel;
    };
    // The tenth is taken from the points at the call and does not compound: 100 + 2 × 10 = 120,
    // where compounding would give 121. Levels cut off by the cap add nothing, so 35 points and 20
    // levels stop at row 9's price of 90.
    const Case cases[] = {
        {30, 2, 50, 5},                    // level 3 of 10: row 5's price
        {35, 20, 90, 9},                   // capped at the last row
        {100, 2, 120, 9},                  // at the last row: a tenth more points per level
        {90, 1, 99, 9},   {30, 0, 30, 3},  // no change, no event
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " + " + std::to_string(c.levels));
        MonsterArena arena;
        ArenaMonster& monster = arena.AddMonster(MonsterOptions().WithPoints(c.points));
        arena.Frames(1);
        std::vector<float> reported;
        // Added after the first frame, so only changes made by SizeUp are recorded.
        monster.counter->PointsCollected.AddListener(
            [&](float change) { reported.push_back(change); });

        monster.hub->SizeUp(c.levels);
        EXPECT_FLOAT_EQ(monster.Points(), c.expectedPoints);
        EXPECT_EQ(monster.level->CurrentLevelIndex(), c.expectedLevel);
        if (c.expectedPoints == c.points) {
            EXPECT_TRUE(reported.empty());
        } else {
            // Several levels at once are reported as one change holding the whole difference, for
            // example 20 for the step from 30 to 50.
            ASSERT_EQ(reported.size(), 1u);
            EXPECT_FLOAT_EQ(reported[0], c.expectedPoints - c.points);
        }
    }
}

TEST(MonsterHubTest, EatingBitesOnlyAtPreyCloseToTheOwnLevel) {
    MonsterArena arena;
    ArenaMonster& monster = arena.AddMonster(MonsterOptions().WithPoints(30));  // level 3
    monster.attackConstraint->_maxCollectibleLevelDifference = 1;
    // The kinds here are worth 0 points, so eating them keeps the monster at level 3 through all
    // the cases. This one is three levels below, beyond the limit of 1, and bites only because it
    // is listed in _ignoreObjects.
    const PointsCollectibleInfo& favourite = arena.Kind(0, 0);
    monster.attackConstraint->_ignoreObjects = {&favourite};
    arena.Frames(1);
    ASSERT_EQ(monster.level->CurrentLevelIndex(), 3);

    struct Case {
        const PointsCollectibleInfo* kind;
        bool bites;
    };
    const Case cases[] = {
        {&arena.Kind(3, 0), true},
        {&arena.Kind(2, 0), true},
        {&arena.Kind(1, 0), false},  // two levels below: not worth a bite
        {&favourite, true},          // always
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->MinLevelToCollect());
        // A trigger left set by the case before would pass for a bite in this one.
        monster.animator->ResetTrigger(kModelAttack);
        monster.counter->Collect(*c.kind);
        EXPECT_EQ(monster.animator->IsTriggerSet(kModelAttack), c.bites);
    }

    // The kind eaten last stays, so any later change of the points bites again.
    monster.counter->Collect(arena.Kind(3, 0));
    monster.animator->ResetTrigger(kModelAttack);
    // The step to level 4 leaves the last kind, level 3, one level below, which is still within
    // the limit.
    monster.hub->SizeUp(1);
    EXPECT_TRUE(monster.animator->IsTriggerSet(kModelAttack));
}

// The victim is two levels below the killer, so a limit of 1 refuses the bite and a limit of 2
// allows it. The half share of the victim's points lifts the killer only from 30 to 35, still
// level 3, so the difference is the same before and after the gain.
TEST(MonsterHubTest, AKillBitesOnlyAtAVictimCloseToTheOwnLevel) {
    for (int maxDifference : {1, 2}) {
        SCOPED_TRACE(maxDifference);
        MonsterArena arena;
        ArenaMonster& killer =
            arena.AddMonster(MonsterOptions().At({0, 1, 0}).WithPoints(30));  // level 3
        killer.attackConstraint->_maxMonsterLevelDifference = maxDifference;
        ArenaMonster& victim =
            arena.AddMonster(MonsterOptions().At({5, 1, 0}).WithPoints(10).Kinematic());  // 1
        arena.Frames(1);
        killer.mover->MovementDirection = {1, 0, 0};
        // Stops at the death, or after 40 frames if the bodies never meet; the assertion below
        // tells the two apart.
        for (int i = 0; i < 40 && victim.Alive(); ++i) arena.Frames(1);
        ASSERT_FALSE(victim.Alive());
        EXPECT_EQ(killer.animator->IsTriggerSet(kModelAttack), maxDifference >= 2);
    }
}

TEST(MonsterHubTest, ARefusedCollectibleMakesTheMonsterBite) {
    MonsterArena arena;
    ArenaMonster& monster = arena.AddMonster(MonsterOptions().At({0, 1, 0}).Kinematic());
    arena.AddProp(arena.Kind(5, 10), {3, 1, 0});
    arena.Frames(1);
    EXPECT_FALSE(monster.animator->IsTriggerSet(kModelAttack));
    // The monster is kinematic, so it is placed against the prop instead of walking there. The
    // points staying at 1 show that the bite comes from the refusal and not from eating.
    monster.body->SetPosition({2.5f, 1, 0});
    arena.Frames(2);
    EXPECT_TRUE(monster.animator->IsTriggerSet(kModelAttack));
    EXPECT_FLOAT_EQ(monster.Points(), 1);
}

// A mover that notes, when the level modifier sets its speed, how far the level change has got.
struct ProbeMover : MoveHandler {
    // One snapshot for each speed change. SetActualMoveSpeed fills it by position, so the order of
    // the fields matters.
    struct Seen {
        float shape;
        int tweens;
        float animationSize;
    };
    float BaseMoveSpeed() const override { return 7; }
    void SetBaseMoveSpeed(float) override {}
    float ActualMoveSpeed() const override { return actual; }
    // Reads the other parts at the very moment the speed is set, which turns the order of the
    // updates into values a test can compare.
    void SetActualMoveSpeed(float value) override {
        actual = value;
        seen.push_back(
            {object().GetComponentInChildren<SkinnedMeshRenderer>()->GetBlendShapeWeight(0),
             engine().tweens().ActiveCount(),
             object().GetComponentInChildren<Animator>()->GetFloat(kModelSize)});
    }
    void SpeedModify(float) override {}

    float actual = 7;
    std::vector<Seen> seen;
};

TEST(MonsterHubTest, ALevelChangeReachesShapeScaleSpeedAndAnimationSizeInThatOrder) {
    MonsterArena arena;
    ProbeMover* probe = nullptr;
    ArenaMonster& monster = arena.AddMonster(MonsterOptions().WithFirstParts(
        [&](SceneObject& o) { probe = &o.AddComponent<ProbeMover>(); }));
    // Lets the starting growth run out, so that a tween seen later can only belong to the level
    // change under test. The snapshots taken on the way are cleared for the same reason.
    arena.Frames(30);
    // The first frame's points sit at the first row, where the body is fully lean.
    ASSERT_FLOAT_EQ(monster.mesh->GetBlendShapeWeight(0), 100);
    EXPECT_FLOAT_EQ(monster.animator->GetFloat(kModelSize), 100);
    ASSERT_EQ(arena.engine.tweens().ActiveCount(), 0);
    probe->seen.clear();

    // Goes from the first row to the last, so shape and animation size both have to move from 100
    // to 0 and an old value is easy to tell from a new one.
    monster.hub->SizeUp(9);
    ASSERT_EQ(probe->seen.size(), 1u);
    // The shape has changed and the growth has begun; the animation size is still the old one.
    EXPECT_FLOAT_EQ(probe->seen[0].shape, 0);
    EXPECT_EQ(probe->seen[0].tweens, 1);
    EXPECT_FLOAT_EQ(probe->seen[0].animationSize, 100);
    EXPECT_FLOAT_EQ(probe->actual, 12);
    // Checked after SizeUp has returned: the animation size, still 100 in the snapshot, is updated
    // after the speed but within the same call.
    EXPECT_FLOAT_EQ(monster.animator->GetFloat(kModelSize), 0);
}

TEST(MonsterHubTest, ASkinChangeCarriesShapeAndAnimationOverToTheNewModel) {
    MonsterArena arena;
    ArenaMonster& monster = arena.AddMonster(MonsterOptions().WithPoints(50));
    arena.Frames(1);
    const Template skin{
        "skin", [](SceneObject& root) {
            auto& animator = root.AddComponent<Animator>();
            // The checks below find the size in Heft and the jump punch in Stomp, so these
            // parameters take the roles that kModelSize and kModelJumpPunch have on the arena's
            // model.
            animator.parameterList = {{"Heft", Animator::ParameterType::Float},
                                      {"Run", Animator::ParameterType::Bool},
                                      {"Chomp", Animator::ParameterType::Trigger},
                                      {"Stomp", Animator::ParameterType::Trigger}};
            root.AddComponent<SkinnedMeshRenderer>().SetSharedMesh(Mesh{"skin", {"Fat"}});
        }};
    monster.modelChanger->ChangeModel(skin);
    // Fetched after the change, so that both belong to the new skin.
    Animator& animator = *monster.modelChanger->animator();
    SkinnedMeshRenderer& mesh = *monster.modelChanger->meshRenderer();
    // 50 points are level 5 of rows 0 to 9, which gives about 44.4. No level change has happened
    // since the swap, so the weight must have been carried over by ChangeModel.
    const float weight = 100.0f - 100.0f * 5.0f / 9.0f;
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(0), weight);

    monster.hub->SizeUp(9);
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(0), 0);
    EXPECT_FLOAT_EQ(animator.GetFloat("Heft"), 0);
    monster.hub->MakeJumpPunch();
    EXPECT_TRUE(animator.IsTriggerSet("Stomp"));
}

TEST(MonsterHubTest, ADisabledHubStopsBitingAndFollowingTheShapeInTheAnimation) {
    MonsterArena arena;
    ArenaMonster& monster = arena.AddMonster(MonsterOptions().WithPoints(30));
    // With a limit of 9 every level in the table is close enough, so a missing bite can only come
    // from the disabled hub.
    monster.attackConstraint->_maxCollectibleLevelDifference = 9;
    arena.Frames(1);
    const float size = monster.animator->GetFloat(kModelSize);
    monster.hub->SetEnabled(false);
    // Brings the points from 30 to 60, past row 5's price of 50, so the level does change while
    // the hub is off.
    monster.counter->Collect(arena.Kind(0, 30));
    EXPECT_FALSE(monster.animator->IsTriggerSet(kModelAttack));
    EXPECT_FLOAT_EQ(monster.animator->GetFloat(kModelSize), size);

    monster.hub->SetEnabled(true);
    // Enabling the hub must match the animation size to the mesh at once, without a frame or a
    // further level change.
    EXPECT_FLOAT_EQ(monster.animator->GetFloat(kModelSize), monster.mesh->GetBlendShapeWeight(0));
    monster.counter->Collect(arena.Kind(0, 1));
    EXPECT_TRUE(monster.animator->IsTriggerSet(kModelAttack));
}

struct PrintedNumbers : UITextPresenter {
    void ChangeColor(Color) override {}
    void Print(const std::string&) override {}
    // Levels arrive as whole numbers, so only this overload records; the others are empty to
    // satisfy the interface.
    void Print(int value) override { printed.push_back(value); }
    void Print(float) override {}
    std::vector<int> printed;
};

TEST(MonsterHubTest, TheLevelDisplayFollowsThePointsFromTheFirstFrameOn) {
    MonsterArena arena;
    PrintedNumbers* numbers = nullptr;
    ArenaMonster& monster =
        arena.AddMonster(MonsterOptions().WithPoints(20).Varied([&](BuiltMonster& m) {
            SceneObject& o = *m.object;
            numbers = &o.AddComponent<PrintedNumbers>();
            auto& view = o.AddComponent<LevelProgressView>();
            view._levelNumber = numbers;
            // Connected while the monster is being built, before its first frame, so the first
            // level shown is recorded too.
            o.GetComponent<LevelProgressPresenter>()->_progressView = &view;
        }));
    EXPECT_TRUE(numbers->printed.empty());
    arena.Frames(1);
    ASSERT_FALSE(numbers->printed.empty());
    // The display counts from one: 20 points are level index 2, shown as 3. Only the last number
    // is compared, so repeated prints do no harm.
    EXPECT_EQ(numbers->printed.back(), 3);
    monster.hub->SizeUp(1);
    EXPECT_EQ(numbers->printed.back(), 4);
}

}  // namespace
}  // namespace ma::test
