#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/Vector3.h"

namespace ma {

struct CollectiblesContent;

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

// One location's layout, from its own content file.
struct LocationLayout {
    MapRect map;
    Vector3 playerSpawn;
    std::vector<PropPlacement> props;
};

// A location's file. Every prop's kind must be one of `collectibles`; without kinds
// (collectibles.json was at fault) that check is left out.
LocationLayout ReadLocationFile(const nlohmann::json& doc, const CollectiblesContent& collectibles);

}  // namespace ma
