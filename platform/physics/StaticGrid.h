#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/Aabb.h"

namespace ma {

// The broad phase of the colliders that do not move: a uniform grid of columns over the x-z
// plane (the map is flat, so cells have no height), kept in a hash table so that the map may lie
// anywhere and only occupied cells cost memory. A collider sits in every cell its bounds touch;
// one whose footprint would cover too many cells goes to a short list that every query checks.
// Updates are incremental and nothing here is visited unless a query reaches its cells.
class StaticGrid {
public:
    struct Entry {
        Aabb bounds;
        std::uint32_t collider = 0;
        // The lowest cell the entry covers: a query reports an entry only from the first cell
        // it shares with it, so a collider spanning several cells comes out once.
        int cellX = 0;
        int cellZ = 0;
    };

    explicit StaticGrid(float cellSize = 4.0f, int maxCellsPerEntry = 64);

    float cellSize() const { return cellSize_; }
    std::size_t entryCount() const { return entryCount_; }

    void Insert(std::uint32_t collider, const Aabb& bounds);
    // `bounds` must be the ones given when the collider was inserted.
    void Remove(std::uint32_t collider, const Aabb& bounds);

    // Calls visit(entry) once for every entry whose bounds overlap `area`.
    template <class Visit>
    void Query(const Aabb& area, Visit&& visit) const;

    // Walks the cells along the ray in order. Calls visit(entries, count, exitDistance), where
    // exitDistance is where the ray leaves that cell; visit returns false to stop the walk.
    // The oversized entries come first, with an exit distance of 0.
    template <class Visit>
    void Raycast(Vector3 origin, Vector3 direction, float maxDistance, Visit&& visit) const;

private:
    struct CellRange {
        int x0, z0, x1, z1;
        std::int64_t count() const {
            return static_cast<std::int64_t>(x1 - x0 + 1) * static_cast<std::int64_t>(z1 - z0 + 1);
        }
    };

    static constexpr std::uint32_t kNoCell = std::numeric_limits<std::uint32_t>::max();
    static constexpr int kBatch = 16;

    static void Prefetch(const void* address) { __builtin_prefetch(address); }

    int Coordinate(float v) const;
    CellRange RangeOf(const Aabb& bounds) const;
    static std::uint64_t Key(int x, int z) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(z);
    }
    std::size_t SlotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::uint32_t FindCell(int x, int z) const;
    std::uint32_t FindOrAddCell(int x, int z);
    void Grow();
    template <class Visit>
    void VisitCell(const std::vector<Entry>& cell, int x, int z, const CellRange& range,
                   const Aabb& area, Visit& visit) const;

    float cellSize_;
    float inverseCellSize_;
    int maxCellsPerEntry_;
    std::vector<std::vector<Entry>> cells_;
    std::vector<std::uint64_t> cellKeys_;  // the coordinates of each cell, packed by Key
    // Open addressing; a key and its cell share a slot so that a probe costs one cache line.
    struct TableSlot {
        std::uint64_t key = 0;
        std::uint32_t cell = kNoCell;
    };
    std::vector<TableSlot> table_;
    int shift_ = 64;
    std::vector<Entry> oversized_;
    Aabb occupied_{};
    bool hasOccupied_ = false;
    std::size_t entryCount_ = 0;
};

template <class Visit>
void StaticGrid::VisitCell(const std::vector<Entry>& cell, int x, int z, const CellRange& range,
                           const Aabb& area, Visit& visit) const {
    for (const Entry& e : cell) {
        if (e.bounds.Overlaps(area) & (std::max(e.cellX, range.x0) == x) &
            (std::max(e.cellZ, range.z0) == z)) {
            visit(e);
        }
    }
}

template <class Visit>
void StaticGrid::Query(const Aabb& area, Visit&& visit) const {
    for (const Entry& e : oversized_) {
        if (e.bounds.Overlaps(area)) visit(e);
    }
    if (!hasOccupied_ || !occupied_.Overlaps(area)) return;
    const Aabb clipped{
        {std::max(area.min.x, occupied_.min.x), area.min.y, std::max(area.min.z, occupied_.min.z)},
        {std::min(area.max.x, occupied_.max.x), area.max.y, std::min(area.max.z, occupied_.max.z)}};
    const CellRange range = RangeOf(clipped);
    if (range.count() > static_cast<std::int64_t>(cells_.size())) {
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            const int x = static_cast<int>(static_cast<std::uint32_t>(cellKeys_[i] >> 32));
            const int z = static_cast<int>(static_cast<std::uint32_t>(cellKeys_[i]));
            if (x >= range.x0 && x <= range.x1 && z >= range.z0 && z <= range.z1) {
                VisitCell(cells_[i], x, z, range, area, visit);
            }
        }
        return;
    }
    if (range.count() > kBatch) {
        for (int z = range.z0; z <= range.z1; ++z) {
            for (int x = range.x0; x <= range.x1; ++x) {
                const std::uint32_t cell = FindCell(x, z);
                if (cell != kNoCell) VisitCell(cells_[cell], x, z, range, area, visit);
            }
        }
        return;
    }
    // On a large map the cells of one query are far apart in memory. Fetching the table slots,
    // then the cells, then their entries, each for all cells at once, waits for memory three
    // times instead of three times per cell.
    std::uint32_t found[kBatch];
    int count = 0;
    for (int z = range.z0; z <= range.z1; ++z) {
        for (int x = range.x0; x <= range.x1; ++x) Prefetch(&table_[SlotOf(Key(x, z))]);
    }
    for (int z = range.z0; z <= range.z1; ++z) {
        for (int x = range.x0; x <= range.x1; ++x) {
            const std::uint32_t cell = FindCell(x, z);
            found[count++] = cell;
            if (cell != kNoCell) Prefetch(&cells_[cell]);
        }
    }
    for (int i = 0; i < count; ++i) {
        if (found[i] != kNoCell && !cells_[found[i]].empty()) Prefetch(cells_[found[i]].data());
    }
    int i = 0;
    for (int z = range.z0; z <= range.z1; ++z) {
        for (int x = range.x0; x <= range.x1; ++x, ++i) {
            if (found[i] != kNoCell) VisitCell(cells_[found[i]], x, z, range, area, visit);
        }
    }
}

template <class Visit>
void StaticGrid::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                         Visit&& visit) const {
    if (!oversized_.empty() && !visit(oversized_.data(), oversized_.size(), 0.0f)) return;
    if (!hasOccupied_) return;
    // Clip the ray to the occupied bounds so that an endless ray walks a bounded number of cells.
    float t0 = 0.0f;
    float t1 = maxDistance;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {occupied_.min.x, occupied_.min.y, occupied_.min.z};
    const float hi[3] = {occupied_.max.x, occupied_.max.y, occupied_.max.z};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return;
            continue;
        }
        float a = (lo[i] - o[i]) / d[i];
        float b = (hi[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return;
    }
    const float span = (t1 - t0) * inverseCellSize_;
    if (span * 2.0f + 4.0f > static_cast<float>(cells_.size())) {
        for (const std::vector<Entry>& cell : cells_) {
            if (!cell.empty() &&
                !visit(cell.data(), cell.size(), std::numeric_limits<float>::infinity())) {
                return;
            }
        }
        return;
    }
    const Vector3 start = origin + direction * t0;
    int x = Coordinate(start.x);
    int z = Coordinate(start.z);
    const int stepX = direction.x > 0.0f ? 1 : -1;
    const int stepZ = direction.z > 0.0f ? 1 : -1;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float deltaX =
        std::abs(direction.x) > 1e-12f ? cellSize_ / std::abs(direction.x) : kInfinity;
    const float deltaZ =
        std::abs(direction.z) > 1e-12f ? cellSize_ / std::abs(direction.z) : kInfinity;
    const float nextX =
        (direction.x > 0.0f ? static_cast<float>(x + 1) : static_cast<float>(x)) * cellSize_;
    const float nextZ =
        (direction.z > 0.0f ? static_cast<float>(z + 1) : static_cast<float>(z)) * cellSize_;
    float tMaxX = deltaX == kInfinity ? kInfinity : t0 + (nextX - start.x) / direction.x;
    float tMaxZ = deltaZ == kInfinity ? kInfinity : t0 + (nextZ - start.z) / direction.z;
    const int limit = static_cast<int>(span) * 2 + 4;
    for (int i = 0; i < limit; ++i) {
        const float exit = std::min(tMaxX, tMaxZ);
        const std::uint32_t cell = FindCell(x, z);
        if (cell != kNoCell && !cells_[cell].empty() &&
            !visit(cells_[cell].data(), cells_[cell].size(), std::min(exit, t1))) {
            return;
        }
        if (exit >= t1) return;
        if (tMaxX < tMaxZ) {
            x += stepX;
            tMaxX += deltaX;
        } else {
            z += stepZ;
            tMaxZ += deltaZ;
        }
    }
}

}  // namespace ma
