#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/Vector3.h"
#include "scenes/BotsContent.h"

namespace ma {

struct BotsContent;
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

// How the location's camera follows the player: from the player's position plus the offset,
// turned to the angles, closing the given share of the way per second.
struct CameraView {
    Vector3 offset{0.0f, 20.0f, -15.0f};
    // Euler angles, degrees.
    Vector3 angles{50.0f, 0.0f, 0.0f};
    float smoothing = 0.0f;
};

// One location's layout, from its own content file.
struct LocationLayout {
    MapRect map;
    Vector3 playerSpawn;
    std::vector<PropPlacement> props;
    LocationBots bots;
    CameraView camera;
};

// A location's file. Every prop's kind must be one of `collectibles` and every bot's type one of
// `bots`; without kinds or types (their file was at fault) that check is left out.
LocationLayout ReadLocationFile(const nlohmann::json& doc, const CollectiblesContent& collectibles,
                                const BotsContent& bots);

}  // namespace ma
