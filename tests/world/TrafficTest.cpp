#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "collectibles/PointsCollectible.h"
#include "foundations/ObjectPool.h"
#include "monster/MonsterLevelController.h"
#include "monster/PointsCollectibleInfo.h"
#include "world/AmbientFixture.h"
#include "world/PathFollowerAI.h"
#include "world/TrafficUnitsSpawner.h"
#include "world/Waypoint.h"

namespace ma::test {
namespace {

using TrafficSystem::PathFollowerAI;
using TrafficSystem::Waypoint;

// Waypoints at this height put a car's centre level with the player's monster.
constexpr float kLaneHeight = 0.35f;

class TrafficTest : public AmbientFixture {
protected:
    // A waypoint of the layout; returns its index.
    // None: -1.
    void AddWaypoint(Vector3 position, int next = -1, int previous = -1, int link = -1) {
        const auto index = [](int i) {
            return i < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(i));
        };
        layout.traffic.waypoints.push_back({position, index(next), index(previous), index(link)});
    }
    std::vector<PathFollowerAI*> LiveCars() const {
        std::vector<PathFollowerAI*> cars;
        for (const Ref<PathFollowerAI>& car : built.traffic.spawner->SpawnedUnits()) {
            if (car && car->object().activeInHierarchy() && !car->object().destroyPending()) {
                cars.push_back(car.get());
            }
        }
        return cars;
    }
    // Builds the location with the random source seeded so, and plays its first frame: the
    // waypoint each spawned car starts from, in spawn order.
    std::vector<const Waypoint*> StartsWithSeed(std::uint64_t seed) {
        engine.random().Seed(seed);
        Build();
        engine.Frames(1);
        std::vector<const Waypoint*> starts;
        for (const Ref<PathFollowerAI>& car : built.traffic.spawner->SpawnedUnits()) {
            starts.push_back(car->CurrentWaypoint());
        }
        return starts;
    }
};

TEST_F(TrafficTest, CarsPutNextToThePlayersSpawnAreRemovedAtTheStart) {
    TrafficLayout& traffic = layout.traffic;
    // Alone on their waypoints, the cars stand still.
    for (const float x : {9.9f, 10.1f, -9.0f, 15.0f}) AddWaypoint({x, kLaneHeight, 0.0f});
    traffic.spawnPoints = {0, 1, 2, 3};
    traffic.amountToSpawn = 4;
    ASSERT_EQ(traffic.keepAwayFromPlayer, 10.0f);
    Build();
    engine.Frames(2);
    std::vector<float> kept;
    for (const PathFollowerAI* car : LiveCars()) kept.push_back(car->transform().position().x);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<float>{10.1f, 15.0f}));
    EXPECT_EQ(built.traffic.spawner->SpawnedUnits().size(), 4u);
}

// A ring of four waypoints; the first also links to a spur that leads back into the ring.
TEST_F(TrafficTest, CarsFollowTheNextWaypointAndTakeAJunctionsLinkOneTimeInFour) {
    TrafficLayout& traffic = layout.traffic;
    const float y = kLaneHeight;
    AddWaypoint({15, y, 15}, 1, 3, 4);
    AddWaypoint({15, y, 18}, 2, 0);
    AddWaypoint({18, y, 18}, 3, 1);
    AddWaypoint({18, y, 15}, 0, 2);
    AddWaypoint({16, y, 12}, 1);
    traffic.spawnPoints = {2};
    traffic.amountToSpawn = 1;
    traffic.minSpeed = traffic.maxSpeed = 60.0f;
    Build();
    engine.Frames(1);
    ASSERT_EQ(LiveCars().size(), 1u);
    const PathFollowerAI& car = *LiveCars().front();
    const std::vector<Waypoint*>& points = built.traffic.waypoints;
    const auto indexOf = [&](const Waypoint* w) {
        return static_cast<int>(std::find(points.begin(), points.end(), w) - points.begin());
    };
    std::map<std::pair<int, int>, int> legs;
    int current = indexOf(car.CurrentWaypoint());
    engine.beforeFrame = [&] {
        const int now = indexOf(car.CurrentWaypoint());
        if (now == current) return;
        ++legs[{current, now}];
        // A car stands on the waypoint it has reached.
        EXPECT_LT(Vector3::Distance(car.transform().position(),
                                    points[static_cast<std::size_t>(now)]->transform().position()),
                  0.7f);
        current = now;
    };
    engine.Seconds(300.0f);
    const std::map<std::pair<int, int>, int> allowed = {{{0, 1}, 0}, {{0, 4}, 0}, {{1, 2}, 0},
                                                        {{2, 3}, 0}, {{3, 0}, 0}, {{4, 1}, 0}};
    for (const auto& [leg, count] : legs) {
        EXPECT_TRUE(allowed.count(leg)) << leg.first << " -> " << leg.second << " " << count;
    }
    const int visits = legs[{0, 1}] + legs[{0, 4}];
    ASSERT_GT(visits, 300);
    EXPECT_NEAR(static_cast<float>(legs[{0, 4}]) / static_cast<float>(visits), 0.25f, 0.05f);
}

TEST_F(TrafficTest, AnEatenCarGoesBackToItsPoolAndComesOutAgainWhole) {
    TrafficLayout& traffic = layout.traffic;
    // Out of the small monster's reach, within the grown one's.
    AddWaypoint({3.0f, kLaneHeight, 0.0f});
    traffic.spawnPoints = {0};
    traffic.amountToSpawn = 1;
    traffic.keepAwayFromPlayer = 1.0f;
    Build();
    engine.Frames(1);
    ASSERT_EQ(LiveCars().size(), 1u);
    SceneObject& car = LiveCars().front()->object();
    const PointsCollectible& collectible = *car.GetComponent<PointsCollectible>();
    // Big enough to eat it at once.
    GrowPlayerTo(5);
    const float before = built.player.monster.counter->PointsAmount();
    ASSERT_TRUE(engine.RunUntil([&] { return !car.activeInHierarchy(); }, 3.0f));
    EXPECT_EQ(built.player.monster.counter->PointsAmount(),
              before + collectible.CollectibleInfo()->Points());
    EXPECT_FALSE(car.destroyPending());
    // The pool hands the same car out again, whole.
    EXPECT_EQ(built.traffic.pool->GetObject(), &car);
    EXPECT_EQ(car.transform().localScale(), Vector3::one());
    EXPECT_FALSE(collectible.IsDestroyed());
}

TEST_F(TrafficTest, TheTrafficStopsOnceThePlayerReachesTheConfiguredLevel) {
    TrafficLayout& traffic = layout.traffic;
    AddWaypoint({15, kLaneHeight, 15}, 1, 1);
    AddWaypoint({15, kLaneHeight, -15}, 0, 0);
    traffic.spawnPoints = {0};
    traffic.amountToSpawn = 1;
    traffic.turnOffOnLevel = 3;
    Build();
    engine.Frames(5);
    SceneObject& root = *built.traffic.root;
    const Transform& car = LiveCars().front()->transform();
    GrowPlayerTo(2);
    engine.Frames(5);
    EXPECT_TRUE(root.activeSelf());
    GrowPlayerTo(3);
    EXPECT_FALSE(root.activeSelf());
    const Vector3 stopped = car.position();
    engine.Seconds(2.0f);
    EXPECT_EQ(car.position(), stopped);
    // Switched off once: a later level change leaves the traffic as it is.
    root.SetActive(true);
    GrowPlayerTo(4);
    EXPECT_TRUE(root.activeSelf());
}

// Three points and five cars: the first three take the three points in some order; the fourth
// finds none free, frees them all and takes one; the fifth takes one of the two still free.
TEST_F(TrafficTest, EverySpawnPointIsUsedOnceBeforeAnyIsUsedAgain) {
    TrafficLayout& traffic = layout.traffic;
    for (const float x : {12.0f, 14.0f, 16.0f}) AddWaypoint({x, kLaneHeight, 10.0f});
    traffic.spawnPoints = {0, 1, 2};
    traffic.amountToSpawn = 5;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<const Waypoint*> starts = StartsWithSeed(seed);
        ASSERT_EQ(starts.size(), 5u);
        const std::vector<Waypoint*>& points = built.traffic.waypoints;
        EXPECT_TRUE(std::is_permutation(starts.begin(), starts.begin() + 3, points.begin()));
        EXPECT_NE(starts[4], starts[3]);
        engine.UnloadScene(engine.activeScene());
    }
}

// The first point listed twice: taken once, it is taken for both of its entries, so two cars
// always start at the two points.
TEST_F(TrafficTest, APointListedTwiceIsTakenForAllItsEntries) {
    TrafficLayout& traffic = layout.traffic;
    for (const float x : {12.0f, 14.0f}) AddWaypoint({x, kLaneHeight, 10.0f});
    traffic.spawnPoints = {0, 1, 0};
    traffic.amountToSpawn = 2;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<const Waypoint*> starts = StartsWithSeed(seed);
        const std::vector<Waypoint*>& points = built.traffic.waypoints;
        ASSERT_EQ(starts.size(), 2u);
        EXPECT_TRUE(std::is_permutation(starts.begin(), starts.end(), points.begin()));
        engine.UnloadScene(engine.activeScene());
    }
}

TEST_F(TrafficTest, ACarWithoutAWaypointSaysItHasNoGoalAndStays) {
    Build();
    SceneObject& lost = engine.activeScene().CreateObject("lost car");
    lost.transform().SetPosition({3, 1, 3});
    PathFollowerAI* car = nullptr;
    {
        Engine::LifecycleHold hold(engine);
        car = &lost.AddComponent<PathFollowerAI>();
    }
    car->SetBaseSpeed(5.0f);
    car->StartFollowing();
    engine.Frames(10);
    EXPECT_TRUE(engine.logged().Contains("lost car hasn't got a goal waypoint!"));
    EXPECT_EQ(lost.transform().position(), (Vector3{3, 1, 3}));
}

}  // namespace
}  // namespace ma::test
