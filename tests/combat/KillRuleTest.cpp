#include <gtest/gtest.h>

#include <string>

#include "monster/MonsterController.h"
#include "monster/MonsterKiller.h"
#include "monster/MonsterMove.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/MonsterArena.h"
#include "support/Printers.h"

namespace ma::test {
namespace {

enum class Bodies { FirstKinematic, SecondKinematic, BothDynamic };

const char* Name(Bodies bodies) {
    switch (bodies) {
        case Bodies::FirstKinematic:
            return "first kinematic";
        case Bodies::SecondKinematic:
            return "second kinematic";
        case Bodies::BothDynamic:
            return "both dynamic";
    }
    return "";
}

// Two monsters two units apart on the x axis (between their bodies); the dynamic ones are steered
// toward each other, as a finger or a bot steers, until their bodies touch.
struct Duel {
    Duel(float firstPoints, float secondPoints, Bodies bodies) {
        first = &arena.AddMonster(MonsterOptions()
                                      .Named("first")
                                      .At({0, 1, 0})
                                      .WithPoints(firstPoints)
                                      .Kinematic(bodies == Bodies::FirstKinematic));
        second = &arena.AddMonster(MonsterOptions()
                                       .Named("second")
                                       .At({4, 1, 0})
                                       .WithPoints(secondPoints)
                                       .Kinematic(bodies == Bodies::SecondKinematic));
        arena.Frames(1);
    }

    // Walks until the bodies met, and one frame more.
    void Meet() {
        if (!first->body->isKinematic) first->mover->MovementDirection = {1, 0, 0};
        if (!second->body->isKinematic) second->mover->MovementDirection = {-1, 0, 0};
        for (int i = 0; i < 50 && !met; ++i) {
            const Vector3 before = second->body->velocity() - first->body->velocity();
            arena.Frames(1);
            const Vector3 after = second->body->velocity() - first->body->velocity();
            met =
                !first->Alive() || !second->Alive() || Vector3::Dot(after - before, {1, 0, 0}) > 0;
        }
        arena.Frames(1);
    }

    MonsterArena arena;
    ArenaMonster* first = nullptr;
    ArenaMonster* second = nullptr;
    bool met = false;
};

TEST(KillRuleTest, PointsRoundedHalvesToEvenDecideBetweenPushAndKill) {
    struct Case {
        float first;
        float second;
        // 0: they push each other; 1 or 2: that one eats the other.
        int winner;
    };
    const Case cases[] = {
        {10.4f, 9.6f, 0},                      // both round to 10
        {10.5f, 9.5f, 0},                      // 10 and 10: halves go to the even neighbour
        {10.6f, 10.4f, 1},                     // 11 against 10
        {10.4f, 10.6f, 2}, {11.5f, 10.5f, 1},  // 12 against 10
    };
    for (Bodies bodies : {Bodies::FirstKinematic, Bodies::SecondKinematic, Bodies::BothDynamic}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Name(bodies)) + ", " + std::to_string(c.first) + " vs " +
                         std::to_string(c.second));
            Duel duel(c.first, c.second, bodies);
            duel.Meet();
            ArenaMonster& a = *duel.first;
            ArenaMonster& b = *duel.second;
            if (c.winner == 0) {
                EXPECT_TRUE(a.Alive() && b.Alive());
                EXPECT_EQ(a.killer->KilledAmount() + b.killer->KilledAmount(), 0);
                EXPECT_FLOAT_EQ(a.Points(), c.first);
                EXPECT_FLOAT_EQ(b.Points(), c.second);
                // Each dynamic body is thrown away from the other by the push.
                if (!a.body->isKinematic) {
                    EXPECT_LT(a.body->velocity().x, -100.0f);
                }
                if (!b.body->isKinematic) {
                    EXPECT_GT(b.body->velocity().x, 100.0f);
                }
                continue;
            }
            ArenaMonster& winner = c.winner == 1 ? a : b;
            ArenaMonster& loser = c.winner == 1 ? b : a;
            const float loserPoints = c.winner == 1 ? c.second : c.first;
            const float winnerPoints = c.winner == 1 ? c.first : c.second;
            EXPECT_FALSE(loser.Alive());
            EXPECT_TRUE(winner.Alive());
            EXPECT_EQ(winner.killer->KilledAmount(), 1);
            EXPECT_EQ(loser.killer->KilledAmount(), 0);
            ASSERT_EQ(winner.killed.size(), 1u);
            EXPECT_EQ(winner.killed[0], loser.hub);
            EXPECT_EQ(loser.died, 1);
            EXPECT_FLOAT_EQ(winner.Points(), winnerPoints + 0.5f * loserPoints);
            // Dying leaves the victim's points as they were.
            EXPECT_FLOAT_EQ(loser.Points(), loserPoints);
        }
    }
}

TEST(KillRuleTest, TheKillerGainsItsShareOfTheVictimAndAPendingBonus) {
    Duel duel(40, 20, Bodies::BothDynamic);
    duel.first->counter->_monsterPointsCollectPercent = 0.25f;
    duel.first->counter->AddOnCollect(3);
    float reported = 0;
    duel.first->counter->MonsterPointsCollected.AddListener(
        [&](float gained) { reported = gained; });
    duel.Meet();
    EXPECT_FALSE(duel.second->Alive());
    EXPECT_FLOAT_EQ(reported, 5.0f);
    EXPECT_FLOAT_EQ(duel.first->Points(), 40.0f + 5.0f + 3.0f);
}

// A death can end the match (the last bot's, or the player's), and the end reads the record and
// the standings at once: by then the kill and its points are the killer's.
TEST(KillRuleTest, TheKillAndItsPointsAreCountedBeforeTheVictimsDeathIsHeard) {
    Duel duel(40, 20, Bodies::BothDynamic);
    int killsHeard = -1;
    float pointsHeard = 0.0f;
    duel.second->hub->Died.AddListener([&] {
        killsHeard = duel.first->killer->KilledAmount();
        pointsHeard = duel.first->Points();
    });
    duel.Meet();
    ASSERT_FALSE(duel.second->Alive());
    EXPECT_EQ(killsHeard, 1);
    EXPECT_FLOAT_EQ(pointsHeard, 40.0f + 0.5f * 20.0f);
}

TEST(KillRuleTest, AMonsterWithCollectingSwitchedOffNeverKills) {
    struct Case {
        float off;
        float other;
        // 0: both live; 1: the other eats the switched-off one.
        int outcome;
        bool push;
    };
    const Case cases[] = {
        {20, 10, 0, false},  // bigger but may not eat: they just touch
        {10, 10, 0, true},   // equal monsters still push each other
        {10, 20, 1, false},  // the bigger one may eat and does
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.off) + " vs " + std::to_string(c.other));
        Duel duel(c.off, c.other, Bodies::BothDynamic);
        duel.first->counter->DeactivateCollecting();
        duel.Meet();
        EXPECT_EQ(duel.first->Alive(), c.outcome == 0);
        EXPECT_TRUE(duel.second->Alive());
        EXPECT_EQ(duel.first->killer->KilledAmount(), 0);
        EXPECT_EQ(duel.second->killer->KilledAmount(), c.outcome);
        if (c.push) {
            EXPECT_LT(duel.first->body->velocity().x, -100.0f);
            EXPECT_GT(duel.second->body->velocity().x, 100.0f);
        }
    }
}

TEST(KillRuleTest, ContactWithSomethingThatIsNoMonsterIsIgnored) {
    MonsterArena arena;
    ArenaMonster& monster = arena.AddMonster(MonsterOptions().At({0, 1, 0}).WithPoints(50));
    {
        Engine::LifecycleHold hold(arena.engine);
        SceneObject& crate = arena.scene.CreateObject("crate");
        crate.transform().SetPosition({3, 1, 0});
        crate.AddComponent<Rigidbody>().useGravity = false;
        crate.AddComponent<SphereCollider>();
    }
    arena.Frames(1);
    monster.mover->MovementDirection = {1, 0, 0};
    arena.Frames(40);
    EXPECT_TRUE(monster.Alive());
    EXPECT_EQ(monster.killer->KilledAmount(), 0);
    EXPECT_FLOAT_EQ(monster.Points(), 50);
}

}  // namespace
}  // namespace ma::test
