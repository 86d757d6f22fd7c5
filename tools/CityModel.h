#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ma::tools {

// What the generator lays out, in world metres (y up, the street surface at 0), before it is
// written as a location file. Doubles, so that the numbers written are exactly the rounded ones.
struct Point {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// A rectangle on the ground.
struct Footprint {
    double minX = 0.0;
    double maxX = 0.0;
    double minZ = 0.0;
    double maxZ = 0.0;
    double CentreX() const { return (minX + maxX) * 0.5; }
    double CentreZ() const { return (minZ + maxZ) * 0.5; }
};

struct PlacedProp {
    std::string kind;
    Point position;
    Point size;
    // Bursts into its pieces when eaten (houses, towers, kiosks); else it shrinks away.
    bool parts = false;
};

struct PlacedWaypoint {
    Point position;
    std::optional<std::size_t> next;
    std::optional<std::size_t> previous;
    std::optional<std::size_t> link;
};

struct PlacedTrack {
    std::vector<Point> points;
    bool looped = false;
};

struct PlacedSpawn {
    Point position;
    // Degrees about y, facing the map's centre.
    double yaw = 0.0;
};

struct PlannedBot {
    std::string type;
    // Around a centre of its own; else around the map's origin.
    bool aroundCentre = true;
    double radius = 0.0;
    double updatePointRate = 3.0;
    Point centre;
    bool detection = false;
};

struct CityModel {
    Footprint map;
    std::vector<PlacedSpawn> spawns;
    std::vector<PlannedBot> bots;
    std::vector<PlacedProp> props;
    std::vector<PlacedWaypoint> waypoints;
    std::vector<std::size_t> trafficSpawns;
    std::vector<PlacedTrack> tracks;
    std::vector<Point> armySpawns;
};

// To the 10 cm the files hold, without a negative zero.
double Rounded(double metres);
Point Rounded(Point p);

}  // namespace ma::tools
