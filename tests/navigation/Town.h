#pragma once

#include "platform/navigation/NavMeshSource.h"

namespace ma::test {

// 40 x 40 of ground; a house across the middle (x -2 to 2, z -12 to 12); a road (area 3)
// along x 8 to 14.
inline NavMeshSource Town() {
    NavMeshSource source;
    source.minX = -20;
    source.maxX = 20;
    source.minZ = -20;
    source.maxZ = 20;
    source.obstacles.push_back({{0, 2.5f, 0}, {4, 5, 24}});
    source.areas.push_back({{{11, 0, 0}, {6, 1, 40}}, 3});
    return source;
}

}  // namespace ma::test
