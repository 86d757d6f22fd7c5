#pragma once

#include <vector>

#include "platform/Vector3.h"

namespace ma {

// Navigation areas are numbered 0 to 15; an area mask has bit i set for area i. Ground is area
// 0 unless an area volume says otherwise.
inline constexpr int kNavMeshAllAreas = -1;
inline constexpr int kNavMeshAreaCount = 16;

// A box standing on the ground, turned about the vertical axis by `yawDegrees`.
struct NavMeshBox {
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};
    float yawDegrees = 0.0f;
};

// A box whose ground belongs to another area (a road, a square).
struct NavMeshAreaVolume {
    NavMeshBox box;
    int area = 0;
};

// What a navigation mesh is built from: a flat walkable ground rectangle (world x and z at
// height `groundY`), the ground marked as other areas, and the boxes nobody walks through
// (houses). Anything else on the ground (a house's pieces, props) is no obstacle.
struct NavMeshSource {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;
    float groundY = 0.0f;
    std::vector<NavMeshAreaVolume> areas;
    std::vector<NavMeshBox> obstacles;
};

}  // namespace ma
