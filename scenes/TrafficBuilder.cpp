/*
 * Builds a location's car traffic from its layout: a network of linked waypoints, a pool that
 * makes the cars, a spawner that uses both, and two components that tie the traffic to the player.
 * The waypoints come first because the spawner's start points are looked up among them by index.
 * All of it hangs under one root except the switch, which is handed that root to act on. No car is
 * put on the road here.
 */
#include "scenes/TrafficBuilder.h"

#include <optional>
#include <string>

#include "foundations/ObjectPool.h"
#include "monster/MonsterController.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/AmbientParts.h"
#include "scenes/GameContent.h"
#include "scenes/MonsterBuilder.h"
#include "world/PathFollowerAI.h"
#include "world/SpawnAtPlayerPrevent.h"
#include "world/TrafficUnitsSpawner.h"
#include "world/TurnOffTrafficSystemOnLevel.h"
#include "world/Waypoint.h"

namespace ma {

using namespace TrafficSystem;

// Takes copies of the location's traffic part and of the car's description, so the setup does not
// depend on either source staying alive.
TrafficSetup TrafficSetupFrom(const GameContent& content, const LocationLayout& layout) {
    TrafficSetup setup;
    setup.layout = layout.traffic;
    setup.car = content.world.trafficCar;
    return setup;
}

namespace {

// The recipe captures `car` by value because the pool keeps it and may run it after the setup is
// gone.
Template CarTemplate(const AmbientThing& car) {
    return {"traffic car", [car](SceneObject& root) {
                AddPooledEatableBody(root, car);
                root.AddComponent<PathFollowerAI>();
            }};
}

// The road network. A waypoint marks where a car's centre drives: over the street by half the
// car's height.
std::vector<Waypoint*> BuildWaypoints(Scene& scene, SceneObject& root, const TrafficSetup& setup) {
    SceneObject& network = scene.CreateObject("waypoints", &root);
    // A car 1.5 units high gives a lift of 0.75, so its underside is level with the street when
    // its centre is on the waypoint.
    const Vector3 lift{0.0f, setup.car.size.y * 0.5f, 0.0f};
    std::vector<Waypoint*> waypoints;
    for (std::size_t i = 0; i < setup.layout.waypoints.size(); ++i) {
        SceneObject& point = scene.CreateObject("waypoint " + std::to_string(i), &network);
        point.transform().SetPosition(setup.layout.waypoints[i].position + lift);
        waypoints.push_back(&point.AddComponent<Waypoint>());
    }
    // Turns an optional layout index into a waypoint, or null when there is no such neighbour. An
    // index is not checked against the list's size, so the layout must hold valid ones.
    const auto at = [&](std::optional<std::size_t> index) -> Waypoint* {
        return index ? waypoints[*index] : nullptr;
    };
    // Links are set in a second pass because a waypoint may point to one further down the list: if
    // waypoint 0 has next 3, number 3 must exist first.
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const TrafficWaypoint& data = setup.layout.waypoints[i];
        waypoints[i]->_next = at(data.next);
        waypoints[i]->_previous = at(data.previous);
        waypoints[i]->_link = at(data.link);
    }
    return waypoints;
}

}  // namespace

BuiltTraffic BuildTraffic(Scene& scene, const TrafficSetup& setup, const BuiltMonster& player) {
    BuiltTraffic built;
    // A location without waypoints gets no objects at all; the result's pointers stay null and its
    // list empty, so callers must check before using them.
    if (setup.layout.waypoints.empty()) return built;
    SceneObject& root = scene.CreateObject("traffic");
    built.root = &root;
    built.waypoints = BuildWaypoints(scene, root, setup);

    // The cars drive in the pool object's space, which stays at the origin.
    SceneObject& cars = scene.CreateObject("traffic cars", &root);
    built.pool = &cars.AddComponent<ObjectPool>();
    built.pool->_template = CarTemplate(setup.car);
    // The pool's limit and the spawner's amount come from the same number, so the pool has room
    // for exactly the cars asked for.
    built.pool->_maxAmount = setup.layout.amountToSpawn;

    TrafficUnitsSpawner& spawner = root.AddComponent<TrafficUnitsSpawner>();
    built.spawner = &spawner;
    spawner._objectPool = built.pool;
    // Spawn points are indices into the waypoint list, which keeps the layout's order. They too
    // must be below its size.
    for (const std::size_t index : setup.layout.spawnPoints) {
        spawner._spawnPoints.emplace_back(built.waypoints[index]);
    }
    spawner._amountToSpawn = setup.layout.amountToSpawn;
    spawner._minFollowerSpeed = setup.layout.minSpeed;
    spawner._maxFollowerSpeed = setup.layout.maxSpeed;

    built.keepAway = &root.AddComponent<SpawnAtPlayerPrevent>();
    built.keepAway->_player = player.object;
    built.keepAway->_unitsSpawner = &spawner;
    built.keepAway->_maxDistance = setup.layout.keepAwayFromPlayer;

    SceneObject& switchObject = scene.CreateObject("traffic switch");
    built.switchOff = &switchObject.AddComponent<TurnOffTrafficSystemOnLevel>();
    built.switchOff->_player = player.hub;
    built.switchOff->_deactivateOnLevel = setup.layout.turnOffOnLevel;
    // This field takes the root object, not the spawner component, so the switch reaches the cars
    // and waypoints as well.
    built.switchOff->_trafficUnitsSpawner = &root;
    return built;
}

}  // namespace ma
