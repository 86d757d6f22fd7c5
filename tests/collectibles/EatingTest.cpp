#include <gtest/gtest.h>

#include <vector>

#include "collectibles/CollectedPointsIncrease.h"
#include "collectibles/EatingScene.h"

namespace ma::test {
namespace {

constexpr Vector3 kAway{50, 0, 0};
constexpr Vector3 kOrigin{0, 0, 0};

// Steps until `prop` is taken once more, at most `limit` steps; returns the steps taken, or -1.
int StepsUntilTaken(EatingScene& s, const EatableProp& prop, int limit = 300) {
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
        EatableProp& prop = s.AddProp(kind, kOrigin);
        EatingMonster& monster = s.AddMonster(1 + c.levelsAbove, kAway, true);
        s.Step();
        ASSERT_EQ(monster.level->CurrentLevelIndex(), 1 + c.levelsAbove);
        const float pointsBefore = monster.counter->PointsAmount();

        monster.MoveTo(kOrigin);
        s.Step();  // enters
        ASSERT_EQ(monster.picker->Collectibles().size(), 1u);
        EXPECT_EQ(StepsUntilTaken(s, prop), c.passes);

        EXPECT_EQ(prop.collected, 1);
        EXPECT_FLOAT_EQ(monster.counter->PointsAmount() - pointsBefore, 7.0f);
        EXPECT_TRUE(prop.collectible->IsDestroyed());
        EXPECT_EQ(prop.collectible->DestroyProgress(), 0.0f);
        EXPECT_TRUE(monster.picker->Collectibles().empty());
        EXPECT_EQ(s.display.destroyBars.size(), c.destroyBar ? 1u : 0u);
        EXPECT_TRUE(s.display.levelLabels.empty());
    }
}

TEST(EatingTest, LeavingKeepsTheDurabilityAndComingBackGoesOnFromIt) {
    EatingScene s;
    EatableProp& prop = s.AddProp(s.Kind(1, 7.0f, 2.0f, 3), kOrigin);
    EatingMonster& monster = s.AddMonster(1, kAway);
    s.Step();

    monster.MoveTo(kOrigin);
    s.Step(1 + 64);
    EXPECT_EQ(prop.collectible->DestroyProgress(), 0.5f);

    monster.MoveTo(kAway);
    s.Step(20);
    EXPECT_TRUE(monster.picker->Collectibles().empty());
    EXPECT_EQ(prop.collectible->DestroyProgress(), 0.5f);

    monster.MoveTo(kOrigin);
    s.Step();  // enters again
    EXPECT_EQ(StepsUntilTaken(s, prop), 64);
}

TEST(EatingTest, TooSmallAMonsterIsRefusedWithFeedbackOnce) {
    for (const bool withDisplay : {true, false}) {
        SCOPED_TRACE(withDisplay ? "player" : "bot");
        EatingScene s;
        EatableProp& prop = s.AddProp(s.Kind(1, 7.0f, 2.0f, 3), kOrigin);
        EatingMonster& monster = s.AddMonster(0, kAway, withDisplay);
        s.Step();
        const Vector3 rest = prop.object->transform().localPosition();

        monster.MoveTo(kOrigin);
        bool shook = false;
        for (int i = 0; i < 8; ++i) {
            s.Step();
            shook = shook || prop.object->transform().localPosition() != rest;
        }
        EXPECT_TRUE(shook);
        EXPECT_TRUE(monster.picker->Collectibles().empty());
        EXPECT_EQ(monster.collectingFailed, 1);
        EXPECT_EQ(s.display.levelLabels.size(), withDisplay ? 1u : 0u);
        EXPECT_TRUE(s.display.destroyBars.empty());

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
    EatableProp& prop = s.AddProp(s.Kind(1, 7.0f, 2.0f, 3), kOrigin);
    EatingMonster& first = s.AddMonster(1, kAway);
    EatingMonster& second = s.AddMonster(1, Vector3{-50, 0, 0});
    s.Step();

    first.MoveTo(kOrigin);
    s.Step(1 + 32);
    EXPECT_EQ(prop.collectible->DestroyProgress(), 0.75f);
    second.MoveTo(Vector3{0.2f, 0, 0});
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
    EatableProp& left = s.AddProp(instant, Vector3{-0.5f, 0, 0}, false);
    EatableProp& slow = s.AddProp(s.Kind(1, 7.0f, 2.0f, 3), kOrigin, false);
    EatableProp& right = s.AddProp(instant, Vector3{0.5f, 0, 0}, false);
    EatingMonster& monster = s.AddMonster(1, kAway);
    s.Step();

    monster.MoveTo(kOrigin);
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
    EatableProp& a = s.AddProp(shared, kOrigin);
    EatableProp& b = s.AddProp(shared, Vector3{20, 0, 0});
    EatableProp& hidden = s.AddProp(shared, Vector3{-20, 0, 0});
    hidden.object->SetActive(false);
    EatingMonster& monster = s.AddMonster(1, kAway);
    s.scene.CreateObject("tuning").AddComponent<CollectedPointsIncrease>();
    s.Step();

    for (const EatableProp* p : {&a, &b, &hidden}) {
        ASSERT_NE(p->collectible->CollectibleInfo(), &shared);
        EXPECT_FLOAT_EQ(p->collectible->CollectibleInfo()->Points(), 50.0f);
        EXPECT_EQ(p->collectible->CollectibleInfo()->MinLevelToCollect(), 1);
    }
    EXPECT_NE(a.collectible->CollectibleInfo(), b.collectible->CollectibleInfo());
    EXPECT_FLOAT_EQ(shared.Points(), 10.0f);

    monster.MoveTo(kOrigin);
    s.Step(2);
    EXPECT_EQ(a.collected, 1);
    EXPECT_FLOAT_EQ(monster.counter->PointsAmount(), 10.0f + 50.0f);

    s.engine.FindComponent<CollectedPointsIncrease>()->Increase();
    EXPECT_FLOAT_EQ(b.collectible->CollectibleInfo()->Points(), 250.0f);
}

}  // namespace
}  // namespace ma::test
