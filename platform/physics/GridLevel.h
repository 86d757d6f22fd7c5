#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/Aabb.h"
#include "platform/physics/GridCell.h"
#include "platform/physics/GridEntry.h"

namespace ma {

// One level of the static grid: a loose grid of columns over the x-z plane. Each entry is filed
// once, in the cell that holds the middle of its bounds, and may reach out of that cell by at
// most a cell's size (the grid keeps the largest reach it was given), so that a search looks at
// the cells of its area widened by that reach and meets each entry once, without telling copies
// apart.
//
// Cells are found by their place in a dense array over the filled cells, row by row, or, when
// that area is far too large for the entries in it (a few props far apart), through a hash table
// of the filled cells, so that only filled cells cost memory. Cells are grouped in blocks (in the
// dense array, a stretch of one row); the entries of a block's cells lie one after another in
// the block's own pool, their shapes likewise beside them, so that a search reads the stretch of
// a row it covers in one go. A cell keeps the room its removed entries leave; one that has no
// room left for a new entry has its block laid out again, which costs as much as the block's
// entries.
class GridLevel {
public:
    explicit GridLevel(float cellSize);

    float cellSize() const { return cellSize_; }
    std::size_t entryCount() const { return entryCount_; }
    // Whether cells are found in the dense array rather than through the hash table.
    bool dense() const { return dense_; }

    // Whether bounds (finite ones) reach out of their middle little enough to be filed here.
    bool Fits(const Aabb& bounds) const;
    // The bounds must fit.
    void Insert(const GridEntry& entry, const GridShape& shape);
    // `bounds` must be the ones given when the collider was inserted. Whether it was there.
    bool Remove(std::uint32_t collider, const Aabb& bounds);
    // Replaces the shape kept for the collider, filed with these bounds.
    void Update(std::uint32_t collider, const Aabb& bounds, const GridShape& shape);

    // Calls visit(entry, shape) for each entry whose bounds overlap `area` (tested through
    // `probe`, made from it), once each.
    template <class Visit>
    void Query(const Aabb& area, const AabbProbe& probe, Visit& visit) const;

    // Walks the cells along the ray in order. Calls visit(entries, count, exitDistance), where
    // every entry the ray meets nearer than exitDistance has been handed on by then (the
    // distance is where the ray leaves a cell once its neighbours, which hold all that reaches
    // into it, are handed on; before that it is minus infinity); visit returns false to stop
    // the walk. An entry may be handed on more than once, and a call may hand on none.
    template <class Visit>
    void Raycast(Vector3 origin, Vector3 direction, float maxDistance, Visit& visit) const;

private:
    struct CellRange {
        int x0, z0, x1, z1;
        std::int64_t width() const { return static_cast<std::int64_t>(x1) - x0 + 1; }
        std::int64_t height() const { return static_cast<std::int64_t>(z1) - z0 + 1; }
        std::int64_t count() const { return width() * height(); }
        bool Contains(int x, int z) const { return x0 <= x && x <= x1 && z0 <= z && z <= z1; }
    };
    // A cell's entries: [begin, begin + count) in its block's pools. The room up to
    // begin + capacity holds entries that overlap nothing.
    struct Span {
        std::uint32_t begin = 0;
        std::uint32_t count = 0;
        std::uint32_t capacity = 0;
    };
    struct Block {
        std::vector<GridEntry> entries;
        std::vector<GridShape> shapes;
    };
    // Open addressing; a key and its cell share a slot so that a probe costs one cache line.
    struct TableSlot {
        std::uint64_t key = 0;
        std::uint32_t cell = kNoCell;
    };

    static constexpr std::uint32_t kNoCell = std::numeric_limits<std::uint32_t>::max();
    static constexpr int kCoordinateLimit = kGridCoordinateLimit;
    // The dense array may always have this many cells, and four per entry beyond that.
    static constexpr std::int64_t kMinDenseCells = 16384;
    static constexpr std::int64_t kDenseCellsPerEntry = 4;
    // Cells per block.
    static constexpr int kBlockCells = 32;
    // Searches of at most this many cells fetch ahead in levels of more than this many entries.
    static constexpr std::size_t kPrefetchEntries = 1u << 14;
    static constexpr std::int64_t kPrefetchCells = 64;
    // In levels of more than this many entries, the shapes a search scans past are mostly out of
    // the cache, and a hit's would be waited for only once its bounds were read: they are fetched
    // together with the bounds. In smaller levels they are at hand, and fetching costs more.
    static constexpr std::size_t kPrefetchShapesEntries = 1u << 12;

    static GridEntry Vacant();
    // How far the bounds reach out of their middle along x and z, with room for rounding.
    static void ReachOf(const Aabb& bounds, float& reachX, float& reachZ);
    int Coordinate(float v) const { return GridCell(v, inverseCellSize_); }
    // The cell an entry with these bounds is filed in.
    void CellOf(const Aabb& bounds, int& x, int& z) const;
    static std::uint64_t Key(int x, int z) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(z);
    }
    static int KeyX(std::uint64_t key) { return static_cast<std::int32_t>(key >> 32); }
    static int KeyZ(std::uint64_t key) { return static_cast<std::int32_t>(key); }
    std::size_t SlotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::int64_t DenseBudget() const;
    std::size_t BlocksPerRow() const {
        return static_cast<std::size_t>((region_.width() + kBlockCells - 1) / kBlockCells);
    }
    // The block of a cell: in the dense array a stretch of one row, else a run of cell numbers.
    std::size_t BlockOf(std::size_t cell) const {
        if (!dense_) return cell / kBlockCells;
        const auto width = static_cast<std::size_t>(region_.width());
        return cell / width * BlocksPerRow() + cell % width / kBlockCells;
    }
    std::size_t DenseIndex(int x, int z) const {
        return static_cast<std::size_t>((static_cast<std::int64_t>(z) - region_.z0) *
                                            region_.width() +
                                        (static_cast<std::int64_t>(x) - region_.x0));
    }
    // The cell at (x, z), or kNoCell where nothing was ever filed.
    std::uint32_t FindCell(int x, int z) const;
    std::uint32_t FindHashedCell(int x, int z) const;
    std::uint32_t FindOrAddHashedCell(int x, int z);
    void GrowTable();
    // Makes sure that the cell at (x, z) can be filed.
    void Reserve(int x, int z);
    // Lays the cells out again, packed, in the dense array over `region` or hashed.
    void Relayout(bool dense, const CellRange& region);
    // Packs a block anew, with room for one more entry in `cell`.
    void Rebuild(std::size_t block, std::uint32_t cell);
    // The index of the collider's entry in its cell's block, or kNoCell.
    std::uint32_t Locate(std::uint32_t collider, const Aabb& bounds, std::uint32_t& cell) const;
    // The entries a search found, handed on together once the search is done or there is no
    // room left: one loop whose length is hard to predict rather than one per row of cells.
    struct Hits {
        static constexpr std::uint32_t kRoom = 64;
        std::uint32_t count = 0;
        const GridEntry* entries[kRoom];
        const GridShape* shapes[kRoom];

        template <class Visit>
        void HandOn(Visit& visit) {
            for (std::uint32_t k = 0; k < count; ++k) visit(*entries[k], *shapes[k]);
            count = 0;
        }
    };
    // Adds the entries of [begin, end) in `block` whose bounds overlap the probe's area; with
    // `fetchShapes`, their shapes are fetched ahead.
    template <class Visit>
    static void Scan(const Block& block, std::uint32_t begin, std::uint32_t end,
                     const AabbProbe& probe, bool fetchShapes, Hits& hits, Visit& visit);
    // The cells an area reaches once widened by the largest reach, within the filled cells;
    // false if none.
    bool Reach(const Aabb& area, CellRange& range) const;
    template <class F>
    void ForCell(int x, int z, F&& f) const {
        const std::uint32_t cell = FindCell(x, z);
        if (cell != kNoCell && spans_[cell].count != 0) f(cell);
    }

    float cellSize_;
    float inverseCellSize_;
    // How far the bounds filed reach out of their middle along x and z, at most.
    float reachX_ = 0.0f;
    float reachZ_ = 0.0f;
    bool dense_ = true;
    CellRange region_{0, 0, -1, -1};  // dense mode: the cells the array covers
    bool filledAny_ = false;
    CellRange filled_{0, 0, -1, -1};  // the cells anything was ever filed in
    Aabb occupied_{};                 // the union of the bounds ever filed
    std::vector<Span> spans_;         // by cell
    std::size_t blocksPerRow_ = 0;    // dense mode
    std::vector<Block> blocks_;
    Block spare_;                          // where a block is laid out again
    std::vector<std::uint64_t> cellKeys_;  // hashed mode: the coordinates of each cell
    std::vector<TableSlot> table_;
    int shift_ = 64;
    std::size_t entryCount_ = 0;
};

template <class Visit>
[[gnu::always_inline]] inline void GridLevel::Scan(const Block& block, std::uint32_t begin,
                                                   std::uint32_t end, const AabbProbe& probe,
                                                   bool fetchShapes, Hits& hits, Visit& visit) {
    const GridEntry* const entries = block.entries.data();
    const GridShape* const shapes = block.shapes.data();
    if (fetchShapes) {
        for (std::uint32_t i = begin; i < end; ++i) __builtin_prefetch(shapes + i);
    }
    while (begin < end) {
        const std::uint32_t stop = begin + std::min(Hits::kRoom - hits.count, end - begin);
        // Every slot is written and the count moves on only for a hit: no branch to mispredict.
        std::uint32_t count = hits.count;
        for (std::uint32_t i = begin; i < stop; ++i) {
            hits.entries[count] = entries + i;
            hits.shapes[count] = shapes + i;
            count += probe.OverlapCount(entries[i].bounds);
        }
        hits.count = count;
        if (count == Hits::kRoom) hits.HandOn(visit);
        begin = stop;
    }
}

inline bool GridLevel::Reach(const Aabb& area, CellRange& range) const {
    const float widened[4] = {area.min.x - reachX_, area.min.z - reachZ_, area.max.x + reachX_,
                              area.max.z + reachZ_};
    int cells[4];
    GridCells(widened, inverseCellSize_, cells);
    range = {std::max(cells[0], filled_.x0), std::max(cells[1], filled_.z0),
             std::min(cells[2], filled_.x1), std::min(cells[3], filled_.z1)};
    return range.x0 <= range.x1 && range.z0 <= range.z1;
}

template <class Visit>
void GridLevel::Query(const Aabb& area, const AabbProbe& probe, Visit& visit) const {
    CellRange range;
    if (!Reach(area, range)) return;
    Hits hits;
    const bool fetchShapes = entryCount_ > kPrefetchShapesEntries;
    if (dense_) {
        // The filled cells lie inside the array, and so does every cell of the range. A row's
        // stretch lies in one block, or in more where it crosses a block's edge: the same in
        // every row.
        const auto width = static_cast<std::size_t>(region_.width());
        const auto x0 = static_cast<std::size_t>(static_cast<std::int64_t>(range.x0) - region_.x0);
        const auto x1 = static_cast<std::size_t>(static_cast<std::int64_t>(range.x1) - region_.x0);
        const std::size_t firstColumn = x0 / kBlockCells;
        const std::size_t lastColumn = x1 / kBlockCells;
        auto row = static_cast<std::size_t>(static_cast<std::int64_t>(range.z0) - region_.z0);
        const std::size_t rowEnd = row + static_cast<std::size_t>(range.height());
        if (entryCount_ > kPrefetchEntries && range.count() <= kPrefetchCells) {
            // A large level is mostly out of the cache: the rows' cells and blocks, then their
            // entries, are fetched for all rows at once rather than waited for row by row.
            for (std::size_t r = row; r < rowEnd; ++r) {
                __builtin_prefetch(spans_.data() + r * width + x0);
                __builtin_prefetch(spans_.data() + r * width + x1);
                __builtin_prefetch(blocks_.data() + r * blocksPerRow_ + firstColumn);
            }
            for (std::size_t r = row; r < rowEnd; ++r) {
                const Span* const spans = spans_.data() + r * width;
                const Block& block = blocks_[r * blocksPerRow_ + firstColumn];
                const std::size_t last = std::min(x1, firstColumn * kBlockCells + kBlockCells - 1);
                const char* begin =
                    reinterpret_cast<const char*>(block.entries.data() + spans[x0].begin);
                const char* end = reinterpret_cast<const char*>(
                    block.entries.data() + spans[last].begin + spans[last].capacity);
                for (const char* p = begin; p < end; p += 64) __builtin_prefetch(p);
            }
        }
        for (; row < rowEnd; ++row) {
            const Span* const spans = spans_.data() + row * width;
            const Block* const blocks = blocks_.data() + row * blocksPerRow_;
            if (firstColumn == lastColumn) {
                Scan(blocks[firstColumn], spans[x0].begin, spans[x1].begin + spans[x1].capacity,
                     probe, fetchShapes, hits, visit);
                continue;
            }
            for (std::size_t column = firstColumn; column <= lastColumn; ++column) {
                const std::size_t first = std::max(x0, column * kBlockCells);
                const std::size_t last = std::min(x1, column * kBlockCells + kBlockCells - 1);
                Scan(blocks[column], spans[first].begin, spans[last].begin + spans[last].capacity,
                     probe, fetchShapes, hits, visit);
            }
        }
        hits.HandOn(visit);
        return;
    }
    auto scanCell = [&](std::uint32_t cell) {
        Scan(blocks_[BlockOf(cell)], spans_[cell].begin, spans_[cell].begin + spans_[cell].count,
             probe, fetchShapes, hits, visit);
    };
    if (range.count() > static_cast<std::int64_t>(cellKeys_.size())) {
        for (std::uint32_t cell = 0; cell < cellKeys_.size(); ++cell) {
            if (range.Contains(KeyX(cellKeys_[cell]), KeyZ(cellKeys_[cell]))) scanCell(cell);
        }
    } else {
        for (int z = range.z0; z <= range.z1; ++z) {
            for (int x = range.x0; x <= range.x1; ++x) {
                const std::uint32_t cell = FindHashedCell(x, z);
                if (cell != kNoCell) scanCell(cell);
            }
        }
    }
    hits.HandOn(visit);
}

template <class Visit>
void GridLevel::Raycast(Vector3 origin, Vector3 direction, float maxDistance, Visit& visit) const {
    if (entryCount_ == 0) return;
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
    auto visitCell = [&](std::uint32_t cell, float exit) {
        const Span& s = spans_[cell];
        return visit(blocks_[BlockOf(cell)].entries.data() + s.begin, std::size_t{s.count}, exit);
    };
    const float span = (t1 - t0) * inverseCellSize_;
    if (span * 6.0f + 12.0f > static_cast<float>(spans_.size())) {
        // Fewer cells than the walk would visit: all of them, in no order along the ray, so
        // that nothing is known to be handed on until the last.
        for (std::uint32_t cell = 0; cell < spans_.size(); ++cell) {
            if (spans_[cell].count != 0 &&
                !visitCell(cell, -std::numeric_limits<float>::infinity())) {
                return;
            }
        }
        return;
    }
    // The cells the ray crosses, each with its neighbours: an entry whose bounds reach into a
    // cell is filed in it or in one of them.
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
    constexpr float kNothingYet = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < limit; ++i) {
        bool go = true;
        for (int dz = -1; dz <= 1 && go; ++dz) {
            for (int dx = -1; dx <= 1 && go; ++dx) {
                ForCell(x + dx, z + dz,
                        [&](std::uint32_t cell) { go = visitCell(cell, kNothingYet); });
            }
        }
        // Only now is all that the ray meets before it leaves the cell handed on.
        const float exit = std::min(std::min(tMaxX, tMaxZ), t1);
        if (!go || !visit(static_cast<const GridEntry*>(nullptr), std::size_t{0}, exit) ||
            exit >= t1) {
            return;
        }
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
