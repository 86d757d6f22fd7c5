/*
 * Reads one location's JSON document into a LocationLayout and throws a ContentFault, with the
 * place of the value, when a value breaks one of the rules here. The map rectangle comes first
 * because the later readers test their points against it. The roster check comes last because it
 * compares the spawn points and bots already read with the content of earlier files. The
 * location's timers stay a partial set in the layout, and TimersOf fills the gaps when a match
 * needs the full set.
 */
#include "scenes/LocationLayout.h"

#include <nlohmann/json.hpp>

#include "foundations/IntValue.h"
#include "match/MonsterUIPreset.h"
#include "match/SpawnPointsPreset.h"
#include "platform/Excerpt.h"
#include "progression/LeaderboardStarsPrice.h"
#include "scenes/ContentFields.h"
#include "scenes/GameContent.h"

namespace ma {

namespace {

MapRect ReadMap(const nlohmann::json& doc) {
    const nlohmann::json& data = ReadObject(doc, "", "map");
    MapRect map;
    // A location bigger than this is a typo, not a city.
    map.minX = ReadFloat(data, "map", "minX", -kContentMaxCoordinate, kContentMaxCoordinate);
    map.maxX = ReadFloat(data, "map", "maxX", -kContentMaxCoordinate, kContentMaxCoordinate);
    map.minZ = ReadFloat(data, "map", "minZ", -kContentMaxCoordinate, kContentMaxCoordinate);
    map.maxZ = ReadFloat(data, "map", "maxZ", -kContentMaxCoordinate, kContentMaxCoordinate);
    // Equal bounds are refused too, so the rectangle always has a width and a depth: minX 5 with
    // maxX 5 throws.
    if (map.maxX <= map.minX) throw ContentFault{"map.maxX", "must be above minX"};
    if (map.maxZ <= map.minZ) throw ContentFault{"map.maxZ", "must be above minZ"};
    return map;
}

Vector3 ReadPointInMap(const nlohmann::json& doc, const std::string& place, std::string_view key,
                       const MapRect& map) {
    const Vector3 point =
        ReadVector3(doc, place, key, -kContentMaxCoordinate, kContentMaxCoordinate);
    if (!map.Contains(point)) throw ContentFault{PlaceOf(place, key), "lies outside the map"};
    return point;
}

// For arrays whose elements are the points themselves, such as a track's or the army's; the place
// in a fault then ends in the index instead of a key.
Vector3 ReadPointInMap(const nlohmann::json& array, const std::string& place, std::size_t index,
                       const MapRect& map) {
    const Vector3 point =
        ReadVector3(array, place, index, -kContentMaxCoordinate, kContentMaxCoordinate);
    if (!map.Contains(point)) throw ContentFault{PlaceOf(place, index), "lies outside the map"};
    return point;
}

PropPlacement ReadProp(const nlohmann::json& doc, const std::string& place, const MapRect& map,
                       const CollectiblesContent& collectibles) {
    PropPlacement prop;
    prop.kind = ReadText(doc, place, "kind");
    // An empty set of kinds means there is nothing to check against, so every kind passes instead
    // of every prop being refused.
    if (!collectibles.kinds.empty() && !collectibles.kinds.count(prop.kind)) {
        throw ContentFault{PlaceOf(place, "kind"),
                           Excerpt(prop.kind) + " is not a kind of collectibles.json"};
    }
    prop.position = ReadPointInMap(doc, place, "position", map);
    prop.size = ReadVector3(doc, place, "size", kContentMinSize, kContentMaxSize);
    const std::string style = ReadText(doc, place, "destroy");
    // The words are matched exactly, so "Shrink" with a capital is refused like an unknown word.
    if (style == "shrink") {
        prop.destroyStyle = DestroyStyle::Shrink;
    } else if (style == "parts") {
        prop.destroyStyle = DestroyStyle::Parts;
    } else {
        throw ContentFault{PlaceOf(place, "destroy"),
                           Excerpt(style) + " is neither \"shrink\" nor \"parts\""};
    }
    return prop;
}

// The offset is relative to the player, so it is held to the coordinate range but not tested
// against the map.
CameraView ReadCamera(const nlohmann::json& doc) {
    const nlohmann::json& data = ReadObject(doc, "", "camera");
    CameraView camera;
    camera.offset =
        ReadVector3(data, "camera", "offset", -kContentMaxCoordinate, kContentMaxCoordinate);
    camera.angles = ReadVector3(data, "camera", "angles", -kContentMaxAngle, kContentMaxAngle);
    camera.smoothing = ReadFloat(data, "camera", "smoothing", 0.0f, 1000.0f);
    return camera;
}

SpawnPoints ReadSpawns(const nlohmann::json& doc, const std::string& name, const MapRect& map,
                       ContentAssets& assets) {
    const nlohmann::json& data = ReadObject(doc, "", "spawns");
    SpawnPoints spawns;
    const std::string positioner = ReadText(data, "spawns", "positioner");
    if (positioner == "MonsterPositioner") {
        spawns.placement = Placement::RandomPoints;
    } else if (positioner == "MonsterPositionerCreatives") {
        spawns.placement = Placement::ByRosterIndex;
    } else {
        throw ContentFault{
            "spawns.positioner",
            Excerpt(positioner) +
                " is neither \"MonsterPositioner\" nor \"MonsterPositionerCreatives\""};
    }
    // One point is enough to pass here; CheckRoster later raises the demand to one for each
    // monster, once the bots are known.
    const nlohmann::json& points = ReadArray(data, "spawns", "points", 1);
    // The preset is created in the asset store and filled in place; the layout keeps just a
    // pointer to it and doesn't own it. The location's name goes into the preset's name to tell
    // the presets of different locations apart.
    auto& preset = assets.staged.Create<SpawnPointsPreset>(name + " spawn points");
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string place = PlaceOf("spawns.points", i);
        SpawnPointsPreset::MonsterSpawnPoint point;
        point._position = ReadPointInMap(points[i], place, "position", map);
        point._rotation =
            ReadVector3(points[i], place, "rotation", -kContentMaxAngle, kContentMaxAngle);
        preset._spawnPoints.push_back(point);
    }
    spawns.preset = &preset;
    return spawns;
}

// An index into the list of `count` waypoints, or none (null or left out).
std::optional<std::size_t> ReadWaypointIndex(const nlohmann::json& waypoint,
                                             const std::string& place, std::string_view key,
                                             std::size_t count) {
    const auto member = waypoint.find(key);
    // A key left out and an explicit null both end here, before ReadInt asks for a number.
    if (member == waypoint.end() || member->is_null()) return std::nullopt;
    const int index = ReadInt(waypoint, place, key, 0, kContentMaxInt);
    // The count is that of the whole list, not of the waypoints read so far, so a waypoint may
    // name a later one. With 4 waypoints, 0 to 3 pass and 4 throws.
    if (static_cast<std::size_t>(index) >= count) {
        throw ContentFault{
            PlaceOf(place, key),
            std::to_string(index) + " is not a waypoint (there are " + std::to_string(count) + ")"};
    }
    return static_cast<std::size_t>(index);
}

// A lane runs both ways: the waypoint after a waypoint has it before itself, and back.
void CheckLaneChains(const std::vector<TrafficWaypoint>& waypoints) {
    // The neighbours are looked up below without a bounds check, so every index must have passed
    // ReadWaypointIndex first.
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const std::string place = PlaceOf("traffic.waypoints", i);
        const TrafficWaypoint& waypoint = waypoints[i];
        // An empty optional never equals i, so the ends of a lane, which lack a neighbour, pass.
        if (waypoint.next == i || waypoint.previous == i || waypoint.link == i) {
            throw ContentFault{place, "leads to itself"};
        }
        // If waypoint 0 has next 1, waypoint 1 must have previous 0. An empty previous differs
        // from 0 as well, so a one-sided connection throws at waypoint 0's next.
        if (waypoint.next && waypoints[*waypoint.next].previous != i) {
            throw ContentFault{PlaceOf(place, "next"),
                               "waypoint " + std::to_string(*waypoint.next) +
                                   " does not have this one as its previous"};
        }
        // The other half is needed too: if waypoint 1 names 0 as its previous but 0 has no next,
        // the test above sees nothing wrong. A closed ring such as 0, 1, 2 and back to 0 passes
        // both. Links aren't held to this rule and may run one way.
        if (waypoint.previous && waypoints[*waypoint.previous].next != i) {
            throw ContentFault{PlaceOf(place, "previous"),
                               "waypoint " + std::to_string(*waypoint.previous) +
                                   " does not have this one as its next"};
        }
    }
}

TrafficLayout ReadTraffic(const nlohmann::json& doc, const MapRect& map) {
    const nlohmann::json& data = ReadObject(doc, "", "traffic");
    TrafficLayout traffic;
    const nlohmann::json& waypoints = ReadArray(data, "traffic", "waypoints", 0);
    const std::size_t count = waypoints.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string place = PlaceOf("traffic.waypoints", i);
        // Checked before the keys are read, so the fault names the waypoint as a whole instead of
        // one of its members.
        if (!waypoints[i].is_object()) throw ContentFault{place, "must be an object"};
        TrafficWaypoint waypoint;
        waypoint.position = ReadPointInMap(waypoints[i], place, "position", map);
        waypoint.next = ReadWaypointIndex(waypoints[i], place, "next", count);
        waypoint.previous = ReadWaypointIndex(waypoints[i], place, "previous", count);
        waypoint.link = ReadWaypointIndex(waypoints[i], place, "link", count);
        traffic.waypoints.push_back(waypoint);
    }
    // Has to wait for the full list, since a waypoint's next can lie further down than the
    // waypoint itself.
    CheckLaneChains(traffic.waypoints);
    const nlohmann::json& spawns = ReadArray(data, "traffic", "spawnPoints", 0);
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        const int index = ReadInt(spawns, "traffic.spawnPoints", i, 0, kContentMaxInt);
        // Without waypoints the count is 0 and any spawn index throws, so cars can't enter a
        // street network that isn't there. A repeated index is kept as a second entry.
        if (static_cast<std::size_t>(index) >= count) {
            throw ContentFault{PlaceOf("traffic.spawnPoints", i),
                               std::to_string(index) + " is not a waypoint (there are " +
                                   std::to_string(count) + ")"};
        }
        traffic.spawnPoints.push_back(static_cast<std::size_t>(index));
    }
    return traffic;
}

std::vector<CarTrack> ReadCarTracks(const nlohmann::json& doc, const MapRect& map) {
    const nlohmann::json& list = ReadArray(doc, "", "carTracks", 0);
    std::vector<CarTrack> tracks;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string place = PlaceOf("carTracks", i);
        CarTrack track;
        // A car needs somewhere to go.
        const nlohmann::json& points = ReadArray(list[i], place, "points", 2);
        for (std::size_t p = 0; p < points.size(); ++p) {
            track.points.push_back(ReadPointInMap(points, PlaceOf(place, "points"), p, map));
        }
        // The flag alone records the closing stretch; the first point isn't appended again at the
        // end.
        track.looped = ReadBool(list[i], place, "looped");
        tracks.push_back(std::move(track));
    }
    return tracks;
}

// An empty list is accepted, which leaves the location without army spawn points.
ArmyLayout ReadArmy(const nlohmann::json& doc, const MapRect& map) {
    const nlohmann::json& data = ReadObject(doc, "", "army");
    const nlohmann::json& points = ReadArray(data, "army", "spawnPoints", 0);
    ArmyLayout army;
    for (std::size_t i = 0; i < points.size(); ++i) {
        army.spawnPoints.push_back(ReadPointInMap(points, "army.spawnPoints", i, map));
    }
    return army;
}

// The timers of `own`, and `base`'s where `own` has none.
MatchTimers Overlaid(const MatchTimers& own, const MatchTimers& base) {
    // Starting from the base keeps whatever the location doesn't set: if `own` has just a match
    // timer, the other four come from `base`. The pointers are copied, so both sets share the same
    // IntValue objects. A timer added to MatchTimers must join the list below, or the location's
    // value for it is dropped.
    MatchTimers timers = base;
    for (IntValue* MatchTimers::*member :
         {&MatchTimers::countdown, &MatchTimers::match, &MatchTimers::pause, &MatchTimers::resume,
          &MatchTimers::repair}) {
        if (own.*member) timers.*member = own.*member;
    }
    return timers;
}

// Only the timers the location sets; the others stay match.json's.
MatchTimers ReadLocationTimers(const nlohmann::json& doc, const std::string& name,
                               ContentAssets& assets, const MatchContent& match) {
    // Nothing is overridden, so the order of pause and end needs no second look here.
    if (!doc.contains("timers")) return {};
    const nlohmann::json& data = ReadObject(doc, "", "timers");
    MatchTimers timers = ReadTimers(data, "timers", assets, name + " ", false);
    // Checked on the overlaid set because a location can clash with a timer it inherits, for
    // instance by changing the match length alone. The fault then points at a timer of this file:
    // the pause if it is set here, otherwise the match. The partial set is what gets returned.
    CheckPauseBeforeEnd(Overlaid(timers, match.timers),
                        timers.pause ? "timers.pause" : "timers.match");
    return timers;
}

// The roster of a location is its bots and the player.
void CheckRoster(const LocationLayout& layout, const GameContent& earlier) {
    const std::size_t bots = layout.bots.bots.size();
    const std::size_t monsters = bots + 1;
    const std::string count =
        std::to_string(monsters) + " monsters (" + std::to_string(bots) + " bots and the player)";
    // The preset is dereferenced without a null check, so ReadSpawns must have run. With 7 bots, 8
    // points are needed.
    if (layout.spawns.preset->SpawnPoints().size() < monsters) {
        throw ContentFault{"spawns.points", "needs a point for each of the " + count};
    }
    if (const MonsterUIPreset* identities = earlier.roster.botIdentities) {
        // The player is not counted here: 7 bots need 7 nicknames and 7 colours. The shorter of
        // the two lists decides.
        if (identities->NickNames().size() < bots || identities->Colors().size() < bots) {
            throw ContentFault{"bots.list", "has " + std::to_string(bots) +
                                                " bots, more than roster.json's bot nicknames or "
                                                "colours can tell apart"};
        }
    }
    // The player can finish in any position too, so 7 bots need 8 entries. The check is skipped
    // when there is no price list.
    if (const LeaderboardStarsPrice* stars = earlier.ranks.starsPrice) {
        if (stars->StarsPrices().size() < monsters) {
            throw ContentFault{"bots.list", "the " + count +
                                                " need a finishing position each in ranks.json's "
                                                "starsPerPosition"};
        }
    }
}

}  // namespace

LocationLayout ReadLocationFile(const nlohmann::json& doc, const std::string& name,
                                ContentAssets& assets, const GameContent& earlier) {
    LocationLayout layout;
    layout.map = ReadMap(doc);
    layout.spawns = ReadSpawns(doc, name, layout.map, assets);
    // A location needs at least one prop, unlike traffic, car tracks and army points, whose lists
    // may be empty.
    const nlohmann::json& props = ReadArray(doc, "", "props", 1);
    for (std::size_t i = 0; i < props.size(); ++i) {
        layout.props.push_back(
            ReadProp(props[i], PlaceOf("props", i), layout.map, earlier.collectibles));
    }
    layout.bots = ReadLocationBots(doc, earlier.bots);
    layout.camera = ReadCamera(doc);
    layout.timers = ReadLocationTimers(doc, name, assets, earlier.match);
    layout.traffic = ReadTraffic(doc, layout.map);
    layout.carTracks = ReadCarTracks(doc, layout.map);
    layout.army = ReadArmy(doc, layout.map);
    // Needs both layout.spawns and layout.bots filled.
    CheckRoster(layout, earlier);
    return layout;
}

// Use this instead of layout.timers wherever a timer is going to run, since the layout's own
// entries can be null.
MatchTimers TimersOf(const LocationLayout& layout, const MatchContent& match) {
    return Overlaid(layout.timers, match.timers);
}

}  // namespace ma
