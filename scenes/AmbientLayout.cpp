/*
 * Turns the optional traffic, car track and army sections of a layout document into plain structs,
 * checking values as they are read. ReadAmbientLayout hands each section to its own reader, which
 * fetches lists and points first and tuning numbers after. Points are tested against the map, and
 * waypoint indices against the number of waypoints. A broken rule found here throws ContentFault
 * with the place of the value, so the caller gets a whole layout or none.
 */
#include "scenes/AmbientLayout.h"

#include <nlohmann/json.hpp>
#include <string>

#include "scenes/ContentFields.h"
#include "scenes/LocationLayout.h"

namespace ma {

namespace {

// Tuning beyond these is a typo, not a street.
constexpr float kMaxSpeed = 1000.0f;
constexpr float kMaxSeconds = 3600.0f;
constexpr int kMaxCount = 100000;

float OptionalFloat(const nlohmann::json& object, const std::string& place, const char* key,
                    float minimum, float maximum, float fallback) {
    // The range applies only to a value that is present; the fallback is returned unchecked. A key
    // holding null counts as present and goes to ReadFloat, unlike in ReadNeighbour, where null
    // means none.
    return object.contains(key) ? ReadFloat(object, place, key, minimum, maximum) : fallback;
}

int OptionalInt(const nlohmann::json& object, const std::string& place, const char* key,
                int minimum, int maximum, int fallback) {
    return object.contains(key) ? ReadInt(object, place, key, minimum, maximum) : fallback;
}

// The element `index` of `points`, a point on the map.
Vector3 ReadPoint(const nlohmann::json& points, const std::string& place, std::size_t index,
                  const MapRect& map) {
    const Vector3 point =
        ReadVector3(points, place, index, -kContentMaxCoordinate, kContentMaxCoordinate);
    if (!map.Contains(point)) throw ContentFault{PlaceOf(place, index), "lies outside the map"};
    return point;
}

// null or absent: none.
int ReadNeighbour(const nlohmann::json& object, const std::string& place, const char* key,
                  int count) {
    if (!object.contains(key) || object.at(key).is_null()) return -1;
    // With 5 waypoints the range is 0 to 4. The -1 that stands for none in the struct lies outside
    // it, so a file expresses none by null or by leaving the key out.
    return CheckedInt(object.at(key), PlaceOf(place, key), 0, count - 1);
}

TrafficLayout ReadTraffic(const nlohmann::json& doc, const MapRect& map) {
    TrafficLayout traffic;
    const nlohmann::json& data = ReadObject(doc, "", "traffic");
    const nlohmann::json& waypoints = ReadArray(data, "traffic", "waypoints", 1);
    // Taken from the whole array before the loop, so a waypoint may name a neighbour that comes
    // later in the list.
    const int count = static_cast<int>(waypoints.size());
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const std::string place = PlaceOf("traffic.waypoints", i);
        // contains() answers false for anything but an object, so this test reports the entry
        // itself instead of leaving the fault to a later read.
        if (!waypoints[i].is_object()) throw ContentFault{place, "must be an object"};
        TrafficWaypoint waypoint;
        waypoint.position = ReadVector3(waypoints[i], place, "position", -kContentMaxCoordinate,
                                        kContentMaxCoordinate);
        if (!map.Contains(waypoint.position)) {
            throw ContentFault{PlaceOf(place, "position"), "lies outside the map"};
        }
        waypoint.next = ReadNeighbour(waypoints[i], place, "next", count);
        waypoint.previous = ReadNeighbour(waypoints[i], place, "previous", count);
        waypoint.link = ReadNeighbour(waypoints[i], place, "link", count);
        traffic.waypoints.push_back(waypoint);
    }
    const nlohmann::json& spawns = ReadArray(data, "traffic", "spawnPoints", 1);
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        traffic.spawnPoints.push_back(
            CheckedInt(spawns[i], PlaceOf("traffic.spawnPoints", i), 0, count - 1));
    }
    // The fallback is the field's own current value, here still the struct's default, so an absent
    // key leaves the field as it was. The other tuning numbers work the same way.
    traffic.amountToSpawn =
        OptionalInt(data, "traffic", "amountToSpawn", 0, kMaxCount, traffic.amountToSpawn);
    traffic.minSpeed =
        OptionalFloat(data, "traffic", "minSpeed", 0.01f, kMaxSpeed, traffic.minSpeed);
    traffic.maxSpeed =
        OptionalFloat(data, "traffic", "maxSpeed", 0.01f, kMaxSpeed, traffic.maxSpeed);
    // Compared after defaults are filled in, so overriding one speed can fail against the default
    // of the other: minSpeed 8 without a maxSpeed meets the default 7 and is refused. Equal speeds
    // pass.
    if (traffic.maxSpeed < traffic.minSpeed) {
        throw ContentFault{"traffic.maxSpeed", "must be at least minSpeed"};
    }
    traffic.keepAwayFromPlayer = OptionalFloat(data, "traffic", "keepAwayFromPlayer", 0.0f,
                                               kContentMaxCoordinate, traffic.keepAwayFromPlayer);
    traffic.turnOffOnLevel =
        OptionalInt(data, "traffic", "turnOffOnLevel", 1, kContentMaxInt, traffic.turnOffOnLevel);
    return traffic;
}

CarTrack ReadCarTrack(const nlohmann::json& data, const std::string& place, const MapRect& map) {
    if (!data.is_object()) throw ContentFault{place, "must be an object"};
    CarTrack track;
    const nlohmann::json& points = ReadArray(data, place, "points", 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        track.points.push_back(ReadPoint(points, PlaceOf(place, "points"), i, map));
    }
    track.looped = ReadBool(data, place, "looped");
    // The range is symmetric, so a negative or zero speed is accepted here, while the traffic
    // speeds start at 0.01.
    track.speed = OptionalFloat(data, place, "speed", -kMaxSpeed, kMaxSpeed, track.speed);
    track.spawnDelay =
        OptionalFloat(data, place, "spawnDelay", 0.01f, kMaxSeconds, track.spawnDelay);
    track.amountToSpawn =
        OptionalInt(data, place, "amountToSpawn", 0, kMaxCount, track.amountToSpawn);
    return track;
}

ArmyLayout ReadArmy(const nlohmann::json& doc, const MapRect& map) {
    ArmyLayout army;
    const nlohmann::json& data = ReadObject(doc, "", "army");
    const nlohmann::json& points = ReadArray(data, "army", "spawnPoints", 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        army.spawnPoints.push_back(ReadPoint(points, "army.spawnPoints", i, map));
    }
    army.spawnOnPlayerLevel =
        OptionalInt(data, "army", "spawnOnPlayerLevel", 1, kContentMaxInt, army.spawnOnPlayerLevel);
    army.spawnDelay =
        OptionalFloat(data, "army", "spawnDelay", 0.01f, kMaxSeconds, army.spawnDelay);
    army.maxSpawnAmount =
        OptionalInt(data, "army", "maxSpawnAmount", 0, kMaxCount, army.maxSpawnAmount);
    army.speed = OptionalFloat(data, "army", "speed", 0.0f, kMaxSpeed, army.speed);
    army.stoppingDistance = OptionalFloat(data, "army", "stoppingDistance", 0.0f,
                                          kContentMaxCoordinate, army.stoppingDistance);
    // Zero is allowed for this interval, while the spawn and shoot delays must be at least 0.01.
    army.updateRate = OptionalFloat(data, "army", "updateRate", 0.0f, kMaxSeconds, army.updateRate);
    army.shootDelay =
        OptionalFloat(data, "army", "shootDelay", 0.01f, kMaxSeconds, army.shootDelay);
    return army;
}

}  // namespace

AmbientLayout ReadAmbientLayout(const nlohmann::json& doc, const MapRect& map) {
    AmbientLayout ambient;
    // An absent section keeps its default struct, whose lists are empty; BuildArmy, for one, takes
    // empty spawn points as no army.
    if (doc.contains("traffic")) ambient.traffic = ReadTraffic(doc, map);
    if (doc.contains("carTracks")) {
        // An empty list gives the same result as an absent key. Tracks keep the order of the file.
        const nlohmann::json& tracks = ReadArray(doc, "", "carTracks", 0);
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            ambient.carTracks.push_back(ReadCarTrack(tracks[i], PlaceOf("carTracks", i), map));
        }
    }
    if (doc.contains("army")) ambient.army = ReadArmy(doc, map);
    return ambient;
}

}  // namespace ma
