#include "scenes/LocationLayout.h"

#include <nlohmann/json.hpp>

#include "platform/Excerpt.h"
#include "scenes/CollectiblesContent.h"
#include "scenes/ContentFields.h"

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

}  // namespace

LocationLayout ReadLocationFile(const nlohmann::json& doc, const CollectiblesContent& collectibles,
                                const BotsContent& bots) {
    LocationLayout layout;
    layout.map = ReadMap(doc);
    layout.playerSpawn =
        ReadVector3(doc, "", "playerSpawn", -kContentMaxCoordinate, kContentMaxCoordinate);
    if (!layout.map.Contains(layout.playerSpawn)) {
        throw ContentFault{"playerSpawn", "lies outside the map"};
    }
    const nlohmann::json& props = ReadArray(doc, "", "props", 1);
    for (std::size_t i = 0; i < props.size(); ++i) {
        layout.props.push_back(ReadProp(props[i], PlaceOf("props", i), layout.map, collectibles));
    }
    layout.bots = ReadLocationBots(doc, layout.map, bots);
    layout.camera = ReadCamera(doc);
    return layout;
}

}  // namespace ma
