/*
 * Turns a rectangle of flat ground, with boxes laid on it, into Detour tiles. GridFor fixes how
 * the ground is cut into squares; BuildTile then runs Recast's whole pipeline for one of them,
 * from rasterised ground through marked boxes, erosion, regions and contours to polygons that
 * Detour packs. Tiles share no state, but they must be built with the same grid and settings or
 * their edges would not line up. A result holds data, or is empty without an error where nothing
 * is walkable, or carries an error naming the step that failed.
 */
#include "platform/navigation/NavMeshTiles.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "DetourNavMeshBuilder.h"
#include "Recast.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshSource.h"

namespace ma::navmesh {

namespace {

constexpr float kDegToRad = 0.017453292519943295f;
// Recast's area 0 means "not walkable", so navigation area i is Recast area i + 1.
constexpr unsigned char kGroundArea = 1;

// Recast's objects have to go back through their own rcFree functions, not `delete`. With the
// function as a template argument the deleter stores nothing, and each early return in BuildTile
// releases what was allocated up to there.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The box's footprint as Recast's convex polygon (x, y, z per corner; y is not read).
void Footprint(const NavMeshBox& box, float (&verts)[12]) {
    const float c = std::cos(box.yawDegrees * kDegToRad);
    const float s = std::sin(box.yawDegrees * kDegToRad);
    const float hx = box.size.x * 0.5f;
    const float hz = box.size.z * 0.5f;
    // Listed around the rectangle, not crosswise, since Recast takes consecutive corners as the
    // polygon's edges.
    const float corners[4][2] = {{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}};
    for (int i = 0; i < 4; ++i) {
        // A turn by yaw about the vertical axis, as the transforms turn: x' = x c + z s.
        verts[i * 3 + 0] = box.center.x + corners[i][0] * c + corners[i][1] * s;
        verts[i * 3 + 1] = box.center.y;
        // With a yaw of 90 degrees (c = 0, s = 1) the corner (hx, -hz) lands at (-hz, -hx) from
        // the centre, so the box's width then lies along z.
        verts[i * 3 + 2] = box.center.z - corners[i][0] * s + corners[i][1] * c;
    }
}

// Marks the ground under a box: ground whose headroom the box cuts below an agent's height.
void MarkBox(rcContext& ctx, const NavMeshBox& box, float agentHeight, unsigned char area,
             rcCompactHeightfield& chf) {
    float verts[12];
    Footprint(box, verts);
    // The marked band starts an agent's height below the box's underside. A box from 2.0 to 3.0
    // with an agent of 1.8 marks ground between 0.2 and 3.0: ground at 0 keeps its area and can be
    // walked under the box, ground at 0.5 cannot.
    const float bottom = box.center.y - box.size.y * 0.5f;
    const float top = box.center.y + box.size.y * 0.5f;
    rcMarkConvexPolyArea(&ctx, verts, 4, bottom - agentHeight, top, area, chf);
}

// The result has null data and zero size like an empty tile's, so only the error text tells the
// two apart.
TileData Failed(int tileX, int tileZ, const char* step) {
    TileData tile;
    tile.error = "tile (" + std::to_string(tileX) + ", " + std::to_string(tileZ) + "): " + step +
                 " failed (out of memory?)";
    return tile;
}

}  // namespace

TileGrid GridFor(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
    TileGrid grid;
    grid.originX = source.minX;
    grid.originZ = source.minZ;
    // 64 cells of 0.25 make a tile 16 wide; ground 40 wide then needs ceil(2.5) = 3 tiles, the
    // last one reaching past the ground's edge. Ground without extent still gets one tile, which
    // BuildTile returns empty.
    grid.tileWorld = static_cast<float>(settings.tileCells) * settings.cellSize;
    grid.tilesX =
        std::max(1, static_cast<int>(std::ceil((source.maxX - source.minX) / grid.tileWorld)));
    grid.tilesZ =
        std::max(1, static_cast<int>(std::ceil((source.maxZ - source.minZ) / grid.tileWorld)));
    return grid;
}

TileData BuildTile(const NavMeshSource& source, const NavMeshBuildSettings& settings,
                   const TileGrid& grid, int tileX, int tileZ) {
    // False turns off Recast's logging and timers; failures are reported through the returned tile
    // instead.
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlopeDegrees;
    // Recast wants whole cells. Height and radius round up and climb rounds down, so rounding
    // cannot let an agent through where the settings would not: a height of 2.0 in cells of 0.3
    // becomes 7, a climb of 0.4 becomes 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    // Twelve world units expressed in cells: 48 with cells of 0.25.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Both region limits count cells: isolated regions under 64 cells are dropped, and those under
    // 400 are merged into a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Six is also the most vertices a Detour polygon can have; packing fails with more.
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = settings.tileCells;
    // Each tile sees this far into its neighbours, so that edges and erosion match across.
    cfg.borderSize = cfg.walkableRadius + 3;
    // The border is added on both sides: 64 cells with a radius of 3 give a border of 6 and a
    // field 76 cells wide.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = grid.originX + static_cast<float>(tileX) * grid.tileWorld - border;
    cfg.bmin[2] = grid.originZ + static_cast<float>(tileZ) * grid.tileWorld - border;
    cfg.bmax[0] = grid.originX + static_cast<float>(tileX + 1) * grid.tileWorld + border;
    cfg.bmax[2] = grid.originZ + static_cast<float>(tileZ + 1) * grid.tileWorld + border;
    // Recast raises a flat surface to the top of the cell above it; with the ground just above
    // a cell boundary that top is the ground's own height.
    cfg.bmin[1] = source.groundY - cfg.ch * 4.999f;
    cfg.bmax[1] = source.groundY + settings.agentHeight + 1.0f;

    // The ground inside this tile and its border, as two triangles.
    const float x0 = std::max(source.minX, cfg.bmin[0]);
    const float x1 = std::min(source.maxX, cfg.bmax[0]);
    const float z0 = std::max(source.minZ, cfg.bmin[2]);
    const float z1 = std::min(source.maxZ, cfg.bmax[2]);
    // No ground reaches this tile, which is an empty result and not a failure.
    if (x1 <= x0 || z1 <= z0) return {};
    const float y = source.groundY;
    const float verts[12] = {x0, y, z0, x0, y, z1, x1, y, z1, x1, y, z0};
    const int tris[6] = {0, 1, 2, 0, 2, 3};
    // Flat ground has no slope to test, so both triangles are walkable from the start.
    const unsigned char areas[2] = {kGroundArea, kGroundArea};

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch)) {
        return Failed(tileX, tileZ, "making the heightfield");
    }
    if (!rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *solid, cfg.walkableClimb)) {
        return Failed(tileX, tileZ, "rasterising the ground");
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    // Cells next to the drop beyond the ground's rim count as ledges and lose their walkable area
    // here.
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Compact chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        return Failed(tileX, tileZ, "compacting the heightfield");
    }
    // The later steps read only the compact field, so the full one's memory is returned before
    // they allocate theirs.
    solid.reset();
    // Where volumes overlap, the last in the list decides. Recast skips cells that are already
    // unwalkable, so a volume cannot bring back ground the filters removed.
    for (const NavMeshAreaVolume& volume : source.areas) {
        MarkBox(ctx, volume.box, settings.agentHeight,
                static_cast<unsigned char>(volume.area + kGroundArea), *chf);
    }
    for (const NavMeshBox& obstacle : source.obstacles) {
        MarkBox(ctx, obstacle, settings.agentHeight, RC_NULL_AREA, *chf);
    }
    // After the obstacles are marked, so that agents keep their radius from houses too.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        return Failed(tileX, tileZ, "eroding the walkable area");
    }
    // Regions grow along the distance field, so it has to be built first. Passing the border size
    // keeps border cells out of the tile's own regions.
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return Failed(tileX, tileZ, "building regions");
    }
    Contours contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen,
                                      *contours, RC_CONTOUR_TESS_WALL_EDGES)) {
        return Failed(tileX, tileZ, "tracing contours");
    }
    // Detour refuses a tile without polygons, so leaving here keeps bare tiles from being reported
    // as packing failures.
    if (contours->nconts == 0) return {};
    PolyMesh polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) {
        return Failed(tileX, tileZ, "building polygons");
    }
    PolyDetail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
        return Failed(tileX, tileZ, "building the detail mesh");
    }
    if (polys->npolys == 0) return {};
    for (int i = 0; i < polys->npolys; ++i) {
        // One bit per navigation area, for filters that choose areas by mask: navigation area 3 is
        // stored as Recast area 4 and gets bit 3, the value 8. The flags have 16 bits, so
        // navigation areas must lie in 0 to 15.
        polys->flags[i] = static_cast<unsigned short>(1u << (polys->areas[i] - kGroundArea));
    }

    // The parameters only point into `polys` and `detail`, which must stay alive until
    // dtCreateNavMeshData has copied them into its own block.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, unlike the cell counts in `cfg`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.tileX = tileX;
    // Detour calls the second axis of its tile grid y; on the ground it is z.
    params.tileY = tileZ;
    params.tileLayer = 0;
    // Taken from `polys` and not from `cfg`, whose bounds still include the border: Recast has
    // already trimmed it from these.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    TileData tile;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) {
        return Failed(tileX, tileZ, "packing the tile");
    }
    tile.polygons = polys->npolys;
    return tile;
}

}  // namespace ma::navmesh
