#include "scenes/LocationLayout.h"

#include <nlohmann/json.hpp>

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
    if (map.maxX <= map.minX) throw ContentFault{"map.maxX", "must be above minX"};
    if (map.maxZ <= map.minZ) throw ContentFault{"map.maxZ", "must be above minZ"};
    return map;
}

PropPlacement ReadProp(const nlohmann::json& doc, const std::string& place, const MapRect& map,
                       const CollectiblesContent& collectibles) {
    PropPlacement prop;
    prop.kind = ReadText(doc, place, "kind");
    if (!collectibles.kinds.empty() && !collectibles.kinds.count(prop.kind)) {
        throw ContentFault{PlaceOf(place, "kind"),
                           Excerpt(prop.kind) + " is not a kind of collectibles.json"};
    }
    prop.position =
        ReadVector3(doc, place, "position", -kContentMaxCoordinate, kContentMaxCoordinate);
    if (!map.Contains(prop.position)) {
        throw ContentFault{PlaceOf(place, "position"), "lies outside the map"};
    }
    prop.size = ReadVector3(doc, place, "size", kContentMinSize, kContentMaxSize);
    const std::string style = ReadText(doc, place, "destroy");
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
    const nlohmann::json& points = ReadArray(data, "spawns", "points", 1);
    auto& preset = assets.staged.Create<SpawnPointsPreset>(name + " spawn points");
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string place = PlaceOf("spawns.points", i);
        SpawnPointsPreset::MonsterSpawnPoint point;
        point._position = ReadVector3(points[i], place, "position", -kContentMaxCoordinate,
                                      kContentMaxCoordinate);
        if (!map.Contains(point._position)) {
            throw ContentFault{PlaceOf(place, "position"), "lies outside the map"};
        }
        point._rotation =
            ReadVector3(points[i], place, "rotation", -kContentMaxAngle, kContentMaxAngle);
        preset._spawnPoints.push_back(point);
    }
    spawns.preset = &preset;
    return spawns;
}

// The roster of a location is its bots and the player.
void CheckRoster(const LocationLayout& layout, const GameContent& earlier) {
    const std::size_t bots = layout.bots.bots.size();
    const std::size_t monsters = bots + 1;
    const std::string count =
        std::to_string(monsters) + " monsters (" + std::to_string(bots) + " bots and the player)";
    if (layout.spawns.preset->SpawnPoints().size() < monsters) {
        throw ContentFault{"spawns.points", "needs a point for each of the " + count};
    }
    if (const MonsterUIPreset* identities = earlier.roster.botIdentities) {
        if (identities->NickNames().size() < bots || identities->Colors().size() < bots) {
            throw ContentFault{"bots.list", "has " + std::to_string(bots) +
                                                " bots, more than roster.json's bot nicknames or "
                                                "colours can tell apart"};
        }
    }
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
    const nlohmann::json& props = ReadArray(doc, "", "props", 1);
    for (std::size_t i = 0; i < props.size(); ++i) {
        layout.props.push_back(
            ReadProp(props[i], PlaceOf("props", i), layout.map, earlier.collectibles));
    }
    layout.bots = ReadLocationBots(doc, earlier.bots);
    layout.camera = ReadCamera(doc);
    layout.ambient = ReadAmbientLayout(doc, layout.map);
    CheckRoster(layout, earlier);
    return layout;
}

}  // namespace ma
