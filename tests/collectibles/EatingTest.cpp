#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collectibles/CollectedPointsIncrease.h"
#include "collectibles/DestroyableObjectBehaviour.h"
#include "collectibles/PointsCollectible.h"
#include "collectibles/PointsCollectiblePicker.h"
#include "hud/CollectibleInfoPresenter.h"
#include "monster/MonsterLevelController.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/PointsCollectibleInfo.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/CollectibleInfoBuilder.h"
#include "scenes/HudBuilder.h"
#include "support/MonsterArena.h"
#include "support/TestAssets.h"

namespace ma::test {
namespace {

// Monsters of the game with a mouth of radius 1 on kinematic bodies, and props with a unit box,
// on a physics world stepped 64 times a second, so that eating durations come out in whole
// steps. Row i of the level table costs 10 * i points. Monsters do not report each other.
struct EatingScene {
    static constexpr float kStep = 1.0f / 64.0f;
    static constexpr int kMonsterLayer = 8;

    EatingScene() {
        arena.engine.frameSeconds = kStep;
        arena.engine.time().SetFixedDeltaTime(kStep);
        arena.engine.physics().IgnoreLayerCollision(kMonsterLayer, kMonsterLayer);
        arena.content.monster.levels =
            &MakeLevelTable(arena.engine, {0, 10, 20, 30, 40, 50, 60, 70}, 0.0f);
        arena.content.monster.tuning.mouthRadius = 1.0f;
    }

    PointsCollectibleInfo& Kind(int minLevel, float points, float timeToDestroy, int momental,
                                float maxMultiply = 1.0f) {
        return MakeKind(arena.engine, minLevel, points, timeToDestroy, momental, maxMultiply);
    }
    // At `level` from its first frame on.
    ArenaMonster& AddMonster(int level, Vector3 position, bool withDisplay = false) {
        return arena.AddMonster(MonsterOptions()
                                    .Named("monster " + std::to_string(++monsters))
                                    .At(position)
                                    .WithPoints(10.0f * static_cast<float>(level))
                                    .Kinematic()
                                    .Varied([this, withDisplay](BuiltMonster& m) {
                                        m.object->SetLayer(kMonsterLayer);
                                        if (withDisplay)
                                            m.picker->_collectibleInfoPresenter = &Display();
                                    }));
    }
    // With a shrinking destroy behaviour unless `destroyable` is false.
    ArenaProp& AddProp(const PointsCollectibleInfo& kind, Vector3 position,
                       bool destroyable = true) {
        return arena.AddProp(kind, position, {1, 1, 1}, [destroyable](BuiltProp& p) {
            if (!destroyable) p.collectible->DestroyableBegaviour = nullptr;
        });
    }
    void Step(int steps = 1) { arena.Frames(steps); }

    MonsterArena arena;
    Scene& scene = arena.scene;
    // The heads-up display of the player's eating, as a location builds it.
    CollectibleInfoPresenter& Display() {
        if (!display) {
            Engine::LifecycleHold hold(arena.engine);
            display = BuildCollectibleInfo(scene, CollectibleInfoSetupFrom(arena.content),
                                           BuildCanvas(scene))
                          .presenter;
        }
        return *display;
    }
    CollectibleInfoPresenter* display = nullptr;
    int monsters = 0;
};

void MoveTo(const ArenaMonster& monster, Vector3 position) {
    monster.body->SetPosition(position);
}

constexpr Vector3 kAway{50, 0, 0};
constexpr Vector3 kOrigin{0, 0, 0};

// Steps until `prop` is taken once more, at most `limit` steps; returns the steps taken, or -1.
int StepsUntilTaken(EatingScene& s, const ArenaProp& prop, int limit = 300) {
    const int before = prop.collected;
    for (int step = 1; step <= limit; ++step) {
        s.Step();
        if (prop.collected > before) return step;
    }
    return -1;
}

// Durability 2 s at the minimum level 1; eaten at once from three levels above it. One eating
// pass per physics step (the prop's collider is the only one in the mouth).
TEST(EatingTest, ContactTimeFollowsTheLevelsAboveTheMinimum) {
    struct Case {
        int levelsAbove;
        int passes;
        bool destroyBar;
    };
    const Case cases[] = {
        {0, 128, true},  // 2 s
        {1, 64, true},   // 1 s
        {2, 43, true},   // 2/3 s, rounded up to whole steps
        {3, 1, false},   // the first pass after entering
        {5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelsAbove);
        EatingScene s;
        const PointsCollectibleInfo& kind = s.Kind(1, 7.0f, 2.0f, 3);
        ArenaProp& prop = s.AddProp(kind, kOrigin);
        ArenaMonster& monster = s.AddMonster(1 + c.levelsAbove, kAway, true);
        s.Step();
        ASSERT_EQ(monster.level->CurrentLevelIndex(), 1 + c.levelsAbove);
        const float pointsBefore = monster.counter->PointsAmount();

        MoveTo(monster, kOrigin);
        s.Step();  // enters
        ASSERT_EQ(monster.picker->Collectibles().size(), 1u);
        EXPECT_EQ(StepsUntilTaken(s, prop), c.passes);

        EXPECT_EQ(prop.collected, 1);
        EXPECT_FLOAT_EQ(monster.counter->PointsAmount() - pointsBefore, 7.0f);
        EXPECT_TRUE(prop.collectible->IsDestroyed());
        EXPECT_EQ(prop.collectible->DestroyProgress(), 0.0f);
        EXPECT_TRUE(monster.picker->Collectibles().empty());
        EXPECT_EQ(s.Display().DestroyBars(), c.destroyBar ? 1u : 0u);
        EXPECT_EQ(s.Display().LevelLabelTarget(), nullptr);
    }
}

TEST(EatingTest, LeavingKeepsTheDurabilityAndComingBackGoesOnFromIt) {
    EatingScene s;
    ArenaProp& prop = s.AddProp(s.Kind(1, 7.0f, 2.0f, 3), kOrigin);
    ArenaMonster& monster = s.AddMonster(1, kAway);
    s.Step();

    MoveTo(monster, kOrigin);
    s.Step(1 + 64);
    EXPECT_EQ(prop.collectible->DestroyProgress(), 0.5f);

    MoveTo(monster, kAway);
    s.Step(20);
    EXPECT_TRUE(monster.picker->Collectibles().empty());
    EXPECT_EQ(prop.collectible->DestroyProgress(), 0.5f);

    MoveTo(monster, kOrigin);
    s.Step();  // enters again
    EXPECT_EQ(StepsUntilTaken(s, prop), 64);
}

TEST(EatingTest, TooSmallAMonsterIsRefusedWithFeedbackOnce) {
    for (const bool withDisplay : {true, false}) {
        SCOPED_TRACE(withDisplay ? "player" : "bot");
        EatingScene s;
        ArenaProp& prop = s.AddProp(s.Kind(1, 7.0f, 2.0f, 3), kOrigin);
        ArenaMonster& monster = s.AddMonster(0, kAway, withDisplay);
        s.Step();
        const Vector3 rest = prop.object->transform().localPosition();

        MoveTo(monster, kOrigin);
        bool shook = false;
        for (int i = 0; i < 8; ++i) {
            s.Step();
            shook = shook || prop.object->transform().localPosition() != rest;
        }
        EXPECT_TRUE(shook);
        EXPECT_TRUE(monster.picker->Collectibles().empty());
        EXPECT_EQ(monster.collectingFailed, 1);
        EXPECT_EQ(s.Display().LevelLabelTarget(), withDisplay ? prop.collectible : nullptr);
        EXPECT_EQ(s.Display().DestroyBars(), 0u);

        s.Step(60);  // staying on it changes nothing more
        EXPECT_EQ(monster.collectingFailed, 1);
        EXPECT_EQ(prop.object->transform().localPosition(), rest) << "the shake has ended";
        EXPECT_EQ(prop.collectible->DestroyProgress(), 1.0f);
        EXPECT_EQ(prop.collected, 0);
        EXPECT_FLOAT_EQ(monster.counter->PointsAmount(), 0.0f);
    }
}

// Both monsters wear down one durability; the taken object leaves both eating lists, so the
// monster that did not finish it never steps it again while its disabled collider stays unreported.
TEST(EatingTest, TwoMonstersShareTheDurabilityAndOnlyTheFinisherGainsThePoints) {
    EatingScene s;
    ArenaProp& prop = s.AddProp(s.Kind(1, 7.0f, 2.0f, 3), kOrigin);
    ArenaMonster& first = s.AddMonster(1, kAway);
    ArenaMonster& second = s.AddMonster(1, Vector3{-50, 0, 0});
    s.Step();

    MoveTo(first, kOrigin);
    s.Step(1 + 32);
    EXPECT_EQ(prop.collectible->DestroyProgress(), 0.75f);
    MoveTo(second, Vector3{0.2f, 0, 0});
    ASSERT_GT(StepsUntilTaken(s, prop), 0);

    EXPECT_EQ(first.collectingFailed + second.collectingFailed, 128) << "passes of both together";
    const float firstGain = first.counter->PointsAmount() - 10.0f;
    const float secondGain = second.counter->PointsAmount() - 10.0f;
    EXPECT_FLOAT_EQ(firstGain + secondGain, 7.0f);
    EXPECT_TRUE(firstGain == 0.0f || secondGain == 0.0f);
    EXPECT_TRUE(first.picker->Collectibles().empty());
    EXPECT_TRUE(second.picker->Collectibles().empty());

    const int passes = first.collectingFailed + second.collectingFailed;
    s.Step(40);
    EXPECT_EQ(prop.collected, 1);
    EXPECT_EQ(first.collectingFailed + second.collectingFailed, passes);
    EXPECT_FLOAT_EQ(first.counter->PointsAmount() + second.counter->PointsAmount(), 27.0f);

    // Whole again under both mouths: full durability, eaten by both again.
    prop.destroyable->Repair();
    EXPECT_EQ(prop.collectible->DestroyProgress(), 1.0f);
    s.Step();  // both enter
    EXPECT_EQ(first.picker->Collectibles().size(), 1u);
    EXPECT_EQ(second.picker->Collectibles().size(), 1u);
    EXPECT_EQ(StepsUntilTaken(s, prop), 64);
}

// Three colliders in the mouth make three passes per step. In the first pass the instant props
// on both sides of the slow one are taken, and the slow one still gets its turn in every pass.
TEST(EatingTest, EntriesTakenInAPassDoNotCostTheOthersTheirTurn) {
    EatingScene s;
    const PointsCollectibleInfo& instant = s.Kind(1, 3.0f, 0.0f, 0);
    ArenaProp& left = s.AddProp(instant, Vector3{-0.5f, 0, 0}, false);
    ArenaProp& slow = s.AddProp(s.Kind(1, 7.0f, 2.0f, 3), kOrigin, false);
    ArenaProp& right = s.AddProp(instant, Vector3{0.5f, 0, 0}, false);
    ArenaMonster& monster = s.AddMonster(1, kAway);
    s.Step();

    MoveTo(monster, kOrigin);
    s.Step();
    const std::vector<Ref<PointsCollectible>> expected{left.collectible, slow.collectible,
                                                       right.collectible};
    ASSERT_EQ(monster.picker->Collectibles(), expected);

    s.Step();
    EXPECT_EQ(left.collected, 1);
    EXPECT_EQ(right.collected, 1);
    EXPECT_EQ(slow.collectible->DestroyProgress(), (2.0f - 3.0f * EatingScene::kStep) / 2.0f);
    EXPECT_EQ(monster.picker->Collectibles(),
              std::vector<Ref<PointsCollectible>>{slow.collectible});
    EXPECT_EQ(monster.collectingFailed, 3 + 1 + 1);
    EXPECT_FLOAT_EQ(monster.counter->PointsAmount(), 10.0f + 6.0f);
}

TEST(EatingTest, PointsIncreaseGivesEachCollectibleItsOwnScaledKind) {
    EatingScene s;
    PointsCollectibleInfo& shared = s.Kind(1, 10.0f, 0.0f, 0);
    ArenaProp& a = s.AddProp(shared, kOrigin);
    ArenaProp& b = s.AddProp(shared, Vector3{20, 0, 0});
    ArenaProp& hidden = s.AddProp(shared, Vector3{-20, 0, 0});
    hidden.object->SetActive(false);
    ArenaMonster& monster = s.AddMonster(1, kAway);
    s.scene.CreateObject("tuning").AddComponent<CollectedPointsIncrease>();
    s.Step();

    for (const ArenaProp* p : {&a, &b, &hidden}) {
        ASSERT_NE(p->collectible->CollectibleInfo(), &shared);
        EXPECT_FLOAT_EQ(p->collectible->CollectibleInfo()->Points(), 50.0f);
        EXPECT_EQ(p->collectible->CollectibleInfo()->MinLevelToCollect(), 1);
    }
    EXPECT_NE(a.collectible->CollectibleInfo(), b.collectible->CollectibleInfo());
    EXPECT_FLOAT_EQ(shared.Points(), 10.0f);

    MoveTo(monster, kOrigin);
    s.Step(2);
    EXPECT_EQ(a.collected, 1);
    EXPECT_FLOAT_EQ(monster.counter->PointsAmount(), 10.0f + 50.0f);

    s.arena.engine.FindComponent<CollectedPointsIncrease>()->Increase();
    EXPECT_FLOAT_EQ(b.collectible->CollectibleInfo()->Points(), 250.0f);
}

}  // namespace
}  // namespace ma::test
