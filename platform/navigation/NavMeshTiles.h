#pragma once

// The Recast side of a build, one tile at a time. Included only by this folder's sources.

#include <string>

namespace ma {

struct NavMeshSource;
struct NavMeshBuildSettings;

namespace navmesh {

// The square tiles that cover the ground, counted from its lower x and z corner.
struct TileGrid {
    float originX = 0.0f;
    float originZ = 0.0f;
    float tileWorld = 0.0f;
    int tilesX = 0;
    int tilesZ = 0;
};

// A tile as the mesh takes it: Detour's data (allocated by Detour; the mesh frees it once
// added), empty when the tile has no walkable ground.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
    int polygons = 0;
    std::string error;
};

TileGrid GridFor(const NavMeshSource& source, const NavMeshBuildSettings& settings);
TileData BuildTile(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                   const TileGrid& grid, int tileX, int tileZ);

}  // namespace navmesh
}  // namespace ma
