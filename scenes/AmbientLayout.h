#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/Vector3.h"

namespace ma {

struct MapRect;

// A point of the road network; neighbours are indices into the network's waypoints, -1 for
// none.
struct TrafficWaypoint {
    Vector3 position;
    int next = -1;
    int previous = -1;
    int link = -1;
};

// The waypoint traffic of a location and how it plays.
struct TrafficLayout {
    std::vector<TrafficWaypoint> waypoints;
    // Indices into `waypoints`.
    std::vector<int> spawnPoints;
    // Cars put on the streets when the match begins.
    int amountToSpawn = 8;
    float minSpeed = 4.0f;
    float maxSpeed = 7.0f;
    // Cars that appear this close to the player are removed at once.
    float keepAwayFromPlayer = 10.0f;
    // The 1-based level of the player's monster that switches the traffic off.
    int turnOffOnLevel = 10;
};

// A track cars run along, with the spawner at its first point.
struct CarTrack {
    std::vector<Vector3> points;
    bool looped = false;
    // Units per second along the track.
    float speed = 6.0f;
    float spawnDelay = 5.0f;
    int amountToSpawn = 10;
};

// The soldiers of a location: where they come in and how they chase.
struct ArmyLayout {
    std::vector<Vector3> spawnPoints;
    // The 1-based level of the player's monster that brings them.
    int spawnOnPlayerLevel = 10;
    // Seconds between waves; the most present at once.
    float spawnDelay = 5.0f;
    int maxSpawnAmount = 50;
    float speed = 3.5f;
    float stoppingDistance = 6.0f;
    float updateRate = 0.5f;
    float shootDelay = 1.0f;
};

// The ambient world of a location's layout file ("traffic", "carTracks", "army"); each member
// is optional (none: no such traffic), and each tuning number of a member defaults as above.
struct AmbientLayout {
    TrafficLayout traffic;
    std::vector<CarTrack> carTracks;
    ArmyLayout army;
};

// Every point must lie on the map, every index name a waypoint.
AmbientLayout ReadAmbientLayout(const nlohmann::json& doc, const MapRect& map);

}  // namespace ma
