#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/Vector3.h"
#include "scenes/BotsContent.h"
#include "scenes/MatchContent.h"

namespace ma {

class SpawnPointsPreset;
struct ContentAssets;
struct GameContent;

// The map rectangle a monster may occupy, world x and z.
struct MapRect {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;
    bool Contains(Vector3 p) const {
        return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ;
    }
};

// How a prop goes when eaten: shrinking to nothing, or bursting into its pieces.
enum class DestroyStyle { Shrink, Parts };

struct PropPlacement {
    std::string kind;
    Vector3 position;
    Vector3 size;
    DestroyStyle destroyStyle = DestroyStyle::Shrink;
};

// How the location's camera follows the player: from the player's position plus the offset,
// turned to the angles, closing the given share of the way per second.
struct CameraView {
    Vector3 offset{0.0f, 20.0f, -15.0f};
    // Euler angles, degrees.
    Vector3 angles{50.0f, 0.0f, 0.0f};
    float smoothing = 0.0f;
};

// How the roster puts the monsters on the location's spawn points.
enum class Placement {
    // Random points, each used once at the start; a bot that comes back goes to any of them.
    RandomPoints,
    // The point of the monster's own roster index, at the start and on every comeback.
    ByRosterIndex,
};

struct SpawnPoints {
    Placement placement = Placement::RandomPoints;
    // Owned by the engine's asset store.
    const SpawnPointsPreset* preset = nullptr;
};

// One point of a street lane the traffic drives along. Lanes are chains of waypoints (next and
// previous); a link joins a waypoint to one of another chain where the streets meet. Each is an
// index into the same list of waypoints, or none.
struct TrafficWaypoint {
    Vector3 position;
    std::optional<std::size_t> next;
    std::optional<std::size_t> previous;
    std::optional<std::size_t> link;
};

struct TrafficLayout {
    std::vector<TrafficWaypoint> waypoints;
    // Where cars enter the traffic: indices into the waypoints.
    std::vector<std::size_t> spawnPoints;
};

// A fixed route along the streets for cars on rails.
struct CarTrack {
    std::vector<Vector3> points;
    // A looped track closes from its last point back to its first.
    bool looped = false;
};

// Where the army's units come in: on streets at the map's edges.
struct ArmyLayout {
    std::vector<Vector3> spawnPoints;
};

// One location's layout, from its own content file.
struct LocationLayout {
    MapRect map;
    SpawnPoints spawns;
    std::vector<PropPlacement> props;
    LocationBots bots;
    CameraView camera;
    // The location's own timer lengths; a timer left out (null) runs as match.json says.
    MatchTimers timers;
    TrafficLayout traffic;
    std::vector<CarTrack> carTracks;
    ArmyLayout army;
};

// The timer lengths a match of `layout` runs with: its own, else match.json's.
MatchTimers TimersOf(const LocationLayout& layout, const MatchContent& match);

// The file of the location `name`, checked against the files read before it: every prop's kind
// must be one of collectibles.json, every bot's type one of bots.json; the roster (the bots and
// the player) needs a spawn point each, a nickname and a colour of roster.json for every bot and
// an entry of ranks.json's stars per position for every monster; timers the file sets must keep
// the pause before the end with match.json's others. Every point lies inside the map, and every
// waypoint index names a waypoint of the file. A check against a file that was at fault is left
// out.
LocationLayout ReadLocationFile(const nlohmann::json& doc, const std::string& name,
                                ContentAssets& assets, const GameContent& earlier);

}  // namespace ma
