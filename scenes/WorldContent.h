#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/Vector3.h"

namespace ma {

class Material;
class MaterialsPreset;
class PointsCollectibleInfo;
struct CollectiblesContent;
struct ContentAssets;

// What an eatable thing of the ambient world is and how big.
struct AmbientThing {
    const PointsCollectibleInfo* kind = nullptr;
    Vector3 size{1.0f, 1.0f, 1.0f};
};

// The parts of a car on a track, each painted in the car's colour scheme.
inline constexpr const char* kRailCarParts[] = {"body", "cabin", "wheels"};
inline constexpr std::size_t kRailCarPartCount = std::size(kRailCarParts);

// How the obstacles between the player and the camera are drawn see-through.
struct SeeThroughSettings {
    std::string visibleShader;
    std::string invisibleShader;
    float opacity = 0.5f;
    int checkEveryFrames = 10;
};

// The ambient world's things and looks (world.json), for every location.
struct WorldContent {
    AmbientThing trafficCar;
    AmbientThing railCar;
    AmbientThing soldier;
    // Per part of kRailCarParts, one preset per colour scheme, in scheme order.
    std::vector<std::vector<const MaterialsPreset*>> railCarSchemes;
    SeeThroughSettings seeThrough;
    // What the houses are drawn with, in the visible shader; shared by all of them until one
    // turns see-through.
    Material* houseMaterial = nullptr;
    // The camera's zoom at the player's win: degrees and seconds.
    float zoomFieldOfView = 40.0f;
    float zoomDuration = 0.5f;
};

// world.json, checked against collectibles.json's kinds (left out when that file was at fault).
WorldContent ReadWorldFile(const nlohmann::json& doc, ContentAssets& assets,
                           const CollectiblesContent& collectibles);

}  // namespace ma
