#pragma once

#include <vector>

#include "scenes/LocationLayout.h"
#include "scenes/WorldContent.h"

namespace ma {

class ObjectPool;
class Scene;
class SceneObject;
struct BuiltMonster;
struct GameContent;
struct LocationLayout;

namespace TrafficSystem {
class SpawnAtPlayerPrevent;
class TrafficUnitsSpawner;
class TurnOffTrafficSystemOnLevel;
class Waypoint;
}  // namespace TrafficSystem

// Everything BuildTraffic reads.
struct TrafficSetup {
    TrafficLayout layout;
    AmbientThing car;
};

TrafficSetup TrafficSetupFrom(const GameContent& content, const LocationLayout& layout);

struct BuiltTraffic {
    // The traffic's root: the spawner, the road network and the pool of cars; none without
    // waypoints.
    SceneObject* root = nullptr;
    TrafficSystem::TrafficUnitsSpawner* spawner = nullptr;
    // Beside the root, so that it outlives the traffic it switches off.
    TrafficSystem::TurnOffTrafficSystemOnLevel* switchOff = nullptr;
    TrafficSystem::SpawnAtPlayerPrevent* keepAway = nullptr;
    ObjectPool* pool = nullptr;
    // In the layout's order.
    std::vector<TrafficSystem::Waypoint*> waypoints;
};

// The waypoint traffic of a location, kept away from the player's monster and switched off once
// it has grown to the layout's level. Cars are eatable; an eaten car goes back to its pool. The
// spawner puts cars on the streets when its Spawn is called (the match wiring does at the start).
// Call inside an Engine::LifecycleHold.
BuiltTraffic BuildTraffic(Scene& scene, const TrafficSetup& setup, const BuiltMonster& player);

}  // namespace ma
