/*
 * Checks a ground description, cuts it into tiles, builds them on several threads and joins them
 * into one Detour mesh, which then answers nearest-point and path queries. Build does the checks
 * that need no tile first, lets the workers fill separate slots, and adds the tiles on the calling
 * thread, where each buffer passes from the build to the mesh. A failure at any step yields null
 * and an error text, with the buffers not yet handed over freed. Both queries run on the single
 * dtNavMeshQuery made at the end; it keeps its search state inside itself, so they must not run at
 * the same time on one mesh, although they are const.
 */
#include "platform/navigation/NavMesh.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "DetourAlloc.h"
#include "platform/navigation/NavMeshDetour.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshTiles.h"

namespace ma {

namespace {

// The search nodes a path query may open. When they run out, Detour returns the path toward the
// best node found so far, which CalculatePath reports as incomplete.
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxPathCorners = 256;
// Detour packs a tile index and a polygon index into 22 bits of a 32-bit reference.
constexpr int kReferenceBits = 22;

// The smallest number of bits whose power of two is at least `count`: 1 gives 0, 8 gives 3 and 9
// gives 4.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

// std::to_string writes six decimals; the trailing zeros go, then a bare point. 2.500000 becomes
// 2.5, and 100.000000 becomes 100, since the point stops the erasing before the whole digits.
std::string Text(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The first fault of the source or settings, or an empty text.
std::string FaultOf(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
    // The comparisons are negated so that a NaN, which compares false with everything, counts as a
    // fault too.
    if (!(source.minX < source.maxX) || !(source.minZ < source.maxZ) ||
        !std::isfinite(source.minX) || !std::isfinite(source.maxX) || !std::isfinite(source.minZ) ||
        !std::isfinite(source.maxZ) || !std::isfinite(source.groundY)) {
        return "the ground rectangle (x " + Text(source.minX) + " to " + Text(source.maxX) +
               ", z " + Text(source.minZ) + " to " + Text(source.maxZ) + ") is empty";
    }
    // Agent radius and climb may be zero, while cell sizes and agent height must be above it. NaN
    // fails here as well.
    if (!(settings.cellSize > 0) || !(settings.cellHeight > 0) || !(settings.agentRadius >= 0) ||
        !(settings.agentHeight > 0) || !(settings.agentMaxClimb >= 0) || settings.tileCells < 16 ||
        settings.maxAgents < 1 || !(settings.maxAgentRadius > 0)) {
        return "the build settings hold a size that is not positive";
    }
    for (std::size_t i = 0; i < source.areas.size(); ++i) {
        const NavMeshAreaVolume& volume = source.areas[i];
        if (volume.area < 0 || volume.area >= kNavMeshAreaCount) {
            return "area volume " + std::to_string(i) + " names area " +
                   std::to_string(volume.area) + " (areas are 0 to " +
                   std::to_string(kNavMeshAreaCount - 1) + ")";
        }
        if (!Finite(volume.box.center) || !Finite(volume.box.size)) {
            return "area volume " + std::to_string(i) + " is not a finite box";
        }
    }
    for (std::size_t i = 0; i < source.obstacles.size(); ++i) {
        if (!Finite(source.obstacles[i].center) || !Finite(source.obstacles[i].size)) {
            return "obstacle " + std::to_string(i) + " is not a finite box";
        }
    }
    return {};
}

}  // namespace

NavMesh::Detour::Detour() = default;

// The query refers to the mesh, so it goes first. Both calls accept null, which lets Build drop a
// half-made mesh at any point.
NavMesh::Detour::~Detour() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

// Detour keeps a polygon's flags in 16 bits, so only the low half of the mask counts. A polygon
// passes when it shares at least one bit with the mask: -1 admits every polygon with a flag set, 0
// admits none.
dtQueryFilter navmesh::FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

NavMesh::NavMesh() : detour_(std::make_unique<Detour>()) {}

// Defined here because unique_ptr needs the complete Detour type to delete it.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshSource& source,
                                        const NavMeshBuildSettings& settings, std::string& error) {
    const auto started = std::chrono::steady_clock::now();
    error = FaultOf(source, settings);
    if (!error.empty()) return nullptr;

    const navmesh::TileGrid grid = navmesh::GridFor(source, settings);
    const int tiles = grid.tilesX * grid.tilesZ;
    // Keeps at least 8 bits for polygon indices, so at most 14 bits, or 16384 tiles, pass. Testing
    // before the tiles are built spares the costly work.
    if (BitsFor(tiles) > kReferenceBits - 8) {
        error = "the ground needs " + std::to_string(tiles) +
                " tiles, too many for one mesh; raise the tile size";
        return nullptr;
    }

    // Tiles are independent; each worker takes the next one until none is left.
    std::vector<navmesh::TileData> built(static_cast<std::size_t>(tiles));
    // Each fetch-and-increment hands out an index once, and a worker writes just the slot of that
    // index, so `built` needs no lock.
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < tiles; i = next++) {
            // Tiles are numbered row by row: with 4 tiles across, index 6 is column 2 of row 1.
            built[static_cast<std::size_t>(i)] =
                navmesh::BuildTile(source, settings, grid, i % grid.tilesX, i / grid.tilesX);
        }
    };
    // hardware_concurrency may return 0, which the lower bound turns into 1. Sixteen cores and 5
    // tiles give 5 workers. The upper bound must not fall below 1, so the grid has to hold at
    // least one tile.
    const int workers =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(tiles, 8));
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread is a worker too.
    for (int i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    // The results may be read only after every worker has ended.
    for (std::thread& t : threads) t.join();

    auto mesh = std::unique_ptr<NavMesh>(new NavMesh());
    mesh->settings_ = settings;
    int mostPolygons = 1;
    for (const navmesh::TileData& tile : built) {
        // The first error in tile order is kept, so the message doesn't depend on which thread
        // finished first.
        if (!tile.error.empty() && error.empty()) error = tile.error;
        mostPolygons = std::max(mostPolygons, tile.polygons);
    }
    // Frees what the mesh has not taken over; slots already handed on are null, which dtFree
    // ignores.
    auto freeTiles = [&] {
        for (navmesh::TileData& tile : built) dtFree(tile.data);
    };
    if (!error.empty()) {
        freeTiles();
        return nullptr;
    }
    // Tile and polygon bits share the 22: 100 tiles take 7, leaving 15, or 32768 polygons in the
    // fullest tile. Detour's init refuses a mesh with fewer than 10 of the 32 bits left for its
    // salt.
    if (BitsFor(tiles) + BitsFor(mostPolygons) > kReferenceBits) {
        freeTiles();
        error = "a tile holds " + std::to_string(mostPolygons) +
                " polygons, too many for one mesh; lower the tile size";
        return nullptr;
    }

    Detour& detour = *mesh->detour_;
    detour.mesh = dtAllocNavMesh();
    dtNavMeshParams params{};
    params.orig[0] = grid.originX;
    params.orig[1] = source.groundY;
    params.orig[2] = grid.originZ;
    params.tileWidth = grid.tileWorld;
    params.tileHeight = grid.tileWorld;
    // Both limits are rounded up to powers of two, matching the bits counted above: 100 tiles
    // reserve 128.
    params.maxTiles = 1 << BitsFor(tiles);
    params.maxPolys = 1 << BitsFor(mostPolygons);
    if (!detour.mesh || dtStatusFailed(detour.mesh->init(&params))) {
        freeTiles();
        error = "the mesh could not be set up";
        return nullptr;
    }
    for (navmesh::TileData& tile : built) {
        // A tile without data takes no place in the mesh and isn't counted.
        if (!tile.data) continue;
        // With DT_TILE_FREE_DATA the mesh frees the buffer itself, but only once the tile is
        // added; after a failed add it still belongs to this function.
        if (dtStatusFailed(
                detour.mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.data);
            // Cleared so that freeTiles doesn't free it a second time.
            tile.data = nullptr;
            error = "a tile could not be added to the mesh";
            freeTiles();
            return nullptr;
        }
        tile.data = nullptr;
        ++mesh->tileCount_;
        mesh->polygonCount_ += tile.polygons;
    }
    detour.query = dtAllocNavMeshQuery();
    if (!detour.query || dtStatusFailed(detour.query->init(detour.mesh, kQueryNodes))) {
        error = "the mesh query could not be set up";
        return nullptr;
    }
    mesh->buildSeconds_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return mesh;
}

bool NavMesh::SamplePosition(Vector3 source, float maxDistance, int areaMask,
                             NavMeshHit& hit) const {
    hit = NavMeshHit{};
    // Negated so that a NaN distance is refused along with negative ones.
    if (!(maxDistance >= 0) || !Finite(source)) return false;
    const dtQueryFilter filter = navmesh::FilterFor(areaMask);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    // An empty search box is no failure to Detour: it succeeds with a zero reference, so both are
    // tested.
    if (dtStatusFailed(detour_->query->findNearestPoly(navmesh::Raw(source), extents, &filter, &ref,
                                                       nearest)) ||
        ref == 0) {
        return false;
    }
    const Vector3 position = navmesh::FromRaw(nearest);
    const float distance = Vector3::Distance(source, position);
    // The box reaches farther at its corners than the distance allowed: with 2, a point 1.5 away
    // along both x and z lies in the box but is about 2.12 off.
    if (distance > maxDistance) return false;
    unsigned short flags = 0;
    detour_->mesh->getPolyFlags(ref, &flags);
    hit.position = position;
    hit.distance = distance;
    hit.mask = flags;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, std::vector<Vector3>& corners,
                            bool* complete) const {
    corners.clear();
    // Set at the start so that each early return leaves it false.
    if (complete) *complete = false;
    const dtQueryFilter filter = navmesh::FilterFor(areaMask);
    const float r = settings_.destinationSearchRadius;
    // The search reaches farther up and down by the agent's height: the default settings give 25
    // across and 27 vertically.
    const float extents[3] = {r, settings_.agentHeight + r, r};
    dtPolyRef start = 0;
    dtPolyRef end = 0;
    float startPoint[3];
    float endPoint[3];
    dtNavMeshQuery& query = *detour_->query;
    if (dtStatusFailed(
            query.findNearestPoly(navmesh::Raw(from), extents, &filter, &start, startPoint)) ||
        dtStatusFailed(query.findNearestPoly(navmesh::Raw(to), extents, &filter, &end, endPoint)) ||
        start == 0 || end == 0) {
        return false;
    }
    dtPolyRef path[kMaxPathPolygons];
    int pathCount = 0;
    const dtStatus found = query.findPath(start, end, startPoint, endPoint, &filter, path,
                                          &pathCount, kMaxPathPolygons);
    if (dtStatusFailed(found) || pathCount == 0) return false;
    float target[3] = {endPoint[0], endPoint[1], endPoint[2]};
    // A path counts as complete only if it ends on the target's polygon and Detour neither gave up
    // early nor ran out of room in `path`.
    const bool reached = path[pathCount - 1] == end && !dtStatusDetail(found, DT_PARTIAL_RESULT) &&
                         !dtStatusDetail(found, DT_BUFFER_TOO_SMALL);
    // When the path stops short, the goal moves to the point of its last polygon closest to the
    // wanted end, so the corners finish inside the polygons found.
    if (path[pathCount - 1] != end) {
        query.closestPointOnPoly(path[pathCount - 1], endPoint, target, nullptr);
    }
    float straight[kMaxPathCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(startPoint, target, path, pathCount, straight,
                                              nullptr, nullptr, &cornerCount, kMaxPathCorners))) {
        return false;
    }
    corners.reserve(static_cast<std::size_t>(cornerCount));
    // Corners lie in `straight` as three floats each, so corner 2 starts at float 6.
    for (int i = 0; i < cornerCount; ++i) corners.push_back(navmesh::FromRaw(straight + i * 3));
    if (complete) *complete = reached;
    return true;
}

}  // namespace ma
