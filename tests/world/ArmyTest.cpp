#include <gtest/gtest.h>

#include <vector>

#include "foundations/ObjectPool.h"
#include "monster/MonsterLevelController.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "support/Printers.h"
#include "support/Timeline.h"
#include "world/AmbientFixture.h"
#include "world/ArmyUnitAttacker.h"
#include "world/ArmyUnitBehaviour.h"
#include "world/ArmyUnitSpawner.h"

namespace ma::test {
namespace {

class ArmyTest : public AmbientFixture {
protected:
    ArmyTest() {
        ArmyLayout& army = layout.army;
        army.spawnOnPlayerLevel = 2;
        army.spawnDelay = 1.0f;
        army.stoppingDistance = 2.0f;
        army.speed = 6.0f;
    }
    std::vector<ArmyUnitBehaviour*> Soldiers() const {
        return engine.FindComponents<ArmyUnitBehaviour>();
    }
    // A house of the layout: an obstacle of the navigation mesh.
    void AddHouse(Vector3 position, Vector3 size) {
        layout.props.push_back({"house", position, size, DestroyStyle::Parts});
    }
};

TEST_F(ArmyTest, SoldiersComeInWavesOnceThePlayerReachesTheLevelUpToTheirCap) {
    ArmyLayout& army = layout.army;
    army.spawnPoints = {{-15, 0, -15}, {15, 0, -15}, {15, 0, 15}};
    army.maxSpawnAmount = 7;
    Build();
    engine.Seconds(3.0f);
    EXPECT_TRUE(Soldiers().empty());
    GrowPlayerTo(2);
    // A wave at once, one soldier per point.
    EXPECT_EQ(Soldiers().size(), 3u);
    for (ArmyUnitBehaviour* soldier : Soldiers()) {
        EXPECT_EQ(soldier->Target(), &player().transform());
        EXPECT_TRUE(soldier->Agent()->isOnNavMesh());
    }
    // Activated once: a later level changes nothing.
    GrowPlayerTo(3);
    EXPECT_EQ(Soldiers().size(), 3u);
    engine.Seconds(1.0f);
    EXPECT_EQ(Soldiers().size(), 6u);
    // The third wave stops at the cap, after its first point.
    engine.Seconds(1.0f);
    EXPECT_EQ(Soldiers().size(), 7u);
    EXPECT_EQ(built.army.spawner->CurrentSpawnedAmount(), 7);
    engine.Seconds(2.0f);
    EXPECT_EQ(Soldiers().size(), 7u);
}

// A wall of a house stands on the straight line from the soldier to the player: the soldier
// walks around it on the navigation mesh, and stops within its stopping distance.
TEST_F(ArmyTest, ASoldierGoesAroundAHouseToItsMonsterAndStopsWithinItsStoppingDistance) {
    const Vector3 wallCentre{0, 3, -8};
    const Vector3 wallSize{14, 6, 2};
    AddHouse(wallCentre, wallSize);
    layout.army.spawnPoints = {{0, 0, -16}};
    layout.army.maxSpawnAmount = 1;
    // Out of the monster's mouth, which would eat it.
    layout.army.stoppingDistance = 4.0f;
    Build();
    ASSERT_NE(built.navigation->navMesh(), nullptr);
    engine.Frames(1);
    GrowPlayerTo(2);
    ASSERT_EQ(Soldiers().size(), 1u);
    ArmyUnitBehaviour& soldier = *Soldiers().front();
    Timeline timeline(engine);
    timeline.Watch(soldier.Destinated, "destinated");
    float widest = 0.0f;
    engine.beforeFrame = [&] {
        const Vector3 p = soldier.transform().position();
        // Never through the wall (its half size and the soldier's radius).
        EXPECT_FALSE(std::abs(p.x - wallCentre.x) < wallSize.x * 0.5f &&
                     std::abs(p.z - wallCentre.z) < wallSize.z * 0.5f)
            << p.x << ", " << p.z;
        widest = std::max(widest, std::abs(p.x));
    };
    ASSERT_TRUE(engine.RunUntil([&] { return timeline.Find("destinated"); }, 20.0f));
    engine.beforeFrame = {};
    // The way round passes beyond the end of the wall.
    EXPECT_GT(widest, wallSize.x * 0.5f);
    Vector3 apart = soldier.transform().position() - player().transform().position();
    apart.y = 0.0f;
    EXPECT_LE(apart.magnitude(), layout.army.stoppingDistance);
    engine.Seconds(1.0f);
    EXPECT_FALSE(soldier.IsMoving());
    EXPECT_LE(soldier.Agent()->velocity().magnitude(), 0.5f);
}

TEST_F(ArmyTest, AStandingSoldierFiresAtItsRateUntilItsMonsterMovesAway) {
    layout.army.spawnPoints = {{0, 0, -10}};
    layout.army.maxSpawnAmount = 1;
    // Out of the monster's mouth, which would eat it.
    layout.army.stoppingDistance = 4.0f;
    Build();
    engine.Frames(1);
    GrowPlayerTo(2);
    ArmyUnitBehaviour& soldier = *Soldiers().front();
    ArmyUnitAttacker& attacker = *soldier.object().GetComponent<ArmyUnitAttacker>();
    const ParticleEffect& flash = *attacker._shotEffect;
    Timeline timeline(engine);
    timeline.Watch(soldier.Destinated, "destinated");
    timeline.Watch(soldier.MoveStarted, "move started");
    ASSERT_TRUE(engine.RunUntil([&] { return attacker.AllowShooting(); }, 10.0f));
    const int before = flash.playCount();
    engine.Seconds(3.0f);
    // One shot a second, the first at the next check.
    EXPECT_EQ(flash.playCount() - before, 3);

    EXPECT_TRUE(engine.logged().Contains("soldier shot!"));
    // The shot comes out of the muzzle, turned as the muzzle is about the vertical.
    EXPECT_LT(Vector3::Distance(flash.transform().position(),
                                attacker._shootTransform->transform().position()),
              0.5f);

    // The monster goes away: the soldier chases again and holds its fire.
    built.player.monster.body->SetPosition(player().transform().position() + Vector3{0, 0, 12});
    ASSERT_TRUE(engine.RunUntil([&] { return timeline.Find("move started"); }, 1.0f));
    EXPECT_FALSE(attacker.AllowShooting());
    const int whileChasing = flash.playCount();
    engine.Seconds(0.5f);
    EXPECT_EQ(flash.playCount(), whileChasing);
}

TEST_F(ArmyTest, AnEatenSoldierGoesBackToItsPoolAndCountsNoMore) {
    layout.army.spawnPoints = {{0, 0, -3}};
    layout.army.maxSpawnAmount = 1;
    layout.army.stoppingDistance = 0.0f;
    layout.army.spawnDelay = 100.0f;
    Build();
    engine.Frames(1);
    GrowPlayerTo(2);
    SceneObject& soldier = Soldiers().front()->object();
    ASSERT_TRUE(engine.RunUntil([&] { return !soldier.activeInHierarchy(); }, 5.0f));
    EXPECT_EQ(built.army.spawner->CurrentSpawnedAmount(), 0);
    EXPECT_FALSE(soldier.destroyPending());
}

TEST_F(ArmyTest, TheCitysNavigationMeshIsBuiltWithItsScene) {
    layout = content.locations.at("City");
    Build();
    ASSERT_NE(built.navigation->navMesh(), nullptr);
    EXPECT_EQ(built.army.spawnPoints.size(), layout.army.spawnPoints.size());
    EXPECT_FALSE(engine.logged().Contains("not built"));
}

}  // namespace
}  // namespace ma::test
