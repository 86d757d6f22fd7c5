#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/physics/Aabb.h"
#include "platform/physics/GridCell.h"

namespace ma {

// The broad phase of the colliders that do not move: a uniform grid of columns over the x-z
// plane (the map is flat, so cells have no height). A collider sits in every cell its bounds
// touch; one whose footprint would cover too many cells, or whose bounds are not finite, goes to
// a short list that every query checks. Nothing here is visited unless a query reaches its
// cells.
//
// Cells are found by their place in a dense array over the occupied area, row by row, or, when
// that area is far too large for the entries in it (a few props far apart), through a hash table
// of the occupied cells, so that only occupied cells cost memory. Cells are grouped in blocks (in
// the dense array, a stretch of one row); the entries of a block's cells lie one after another in
// the block's own pool, so that a query reads the stretch of a row it covers in one go, without a
// branch per entry. A cell keeps the room its removed entries leave; one that has no room left
// for a new entry has its block laid out again, which costs as much as the block's entries.
class StaticGrid {
public:
    struct Entry {
        Aabb bounds;
        std::uint32_t collider = 0;
        // Whether the cell holding this copy of the entry is the entry's first column or row
        // (the lowest x or z it covers): how a query finds the one copy it reports.
        std::uint8_t flags = 0;
    };
    static constexpr std::uint8_t kFirstColumn = 1;
    static constexpr std::uint8_t kFirstRow = 2;

    explicit StaticGrid(float cellSize = 4.0f, int maxCellsPerEntry = 64);

    float cellSize() const { return cellSize_; }
    std::size_t entryCount() const { return entryCount_; }
    // Whether cells are found in the dense array rather than through the hash table.
    bool dense() const { return dense_; }

    void Insert(std::uint32_t collider, const Aabb& bounds);
    // `bounds` must be the ones given when the collider was inserted.
    void Remove(std::uint32_t collider, const Aabb& bounds);

    // Calls visit(found, count) with batches of pointers to the entries whose bounds overlap
    // `area`, each entry once: first the oversized ones, then cell by cell, rows of increasing z
    // and, within a row, increasing x. The pointers are valid until the grid changes.
    // `fetch(entry)` is called for each entry found as soon as the row it lies in is done, ahead
    // of `visit`: a chance to fetch what the visit will read.
    template <class Visit>
    void Query(const Aabb& area, Visit&& visit) const {
        Query(area, visit, [](const Entry&) {});
    }
    template <class Visit, class Fetch>
    void Query(const Aabb& area, Visit&& visit, Fetch&& fetch) const;

    // Walks the cells along the ray in order. Calls visit(entries, count, exitDistance), where
    // exitDistance is where the ray leaves that cell; visit returns false to stop the walk.
    // The oversized entries come first, with an exit distance of 0.
    template <class Visit>
    void Raycast(Vector3 origin, Vector3 direction, float maxDistance, Visit&& visit) const;

private:
    struct CellRange {
        int x0, z0, x1, z1;
        std::int64_t width() const { return static_cast<std::int64_t>(x1) - x0 + 1; }
        std::int64_t height() const { return static_cast<std::int64_t>(z1) - z0 + 1; }
        std::int64_t count() const { return width() * height(); }
        bool Contains(const CellRange& o) const {
            return x0 <= o.x0 && z0 <= o.z0 && o.x1 <= x1 && o.z1 <= z1;
        }
    };
    // A cell's entries: [begin, begin + count) in its block's pool. The room up to
    // begin + capacity holds entries that overlap nothing.
    struct Span {
        std::uint32_t begin = 0;
        std::uint32_t count = 0;
        std::uint32_t capacity = 0;
    };
    // Open addressing; a key and its cell share a slot so that a probe costs one cache line.
    struct TableSlot {
        std::uint64_t key = 0;
        std::uint32_t cell = kNoCell;
    };
    // The entries found so far, handed on in batches; `fetch` hears of each as soon as its row
    // is done.
    template <class Visit, class Fetch>
    struct Found {
        static constexpr int kCapacity = 64;
        Found(Visit& v, Fetch& f) : visit(v), fetch(f) {}
        Visit& visit;
        Fetch& fetch;
        const Entry* entries[kCapacity];  // written before read: left uninitialised
        int count = 0;
        int fetched = 0;
        void FetchNew() {
            for (; fetched < count; ++fetched) fetch(*entries[fetched]);
        }
        void Flush() {
            FetchNew();
            if (count != 0) visit(static_cast<const Entry* const*>(entries), count);
            count = 0;
            fetched = 0;
        }
    };

    static constexpr std::uint32_t kNoCell = std::numeric_limits<std::uint32_t>::max();
    static constexpr int kCoordinateLimit = kGridCoordinateLimit;
    // The dense array may always have this many cells, and four per entry beyond that.
    static constexpr std::int64_t kMinDenseCells = 16384;
    static constexpr std::int64_t kDenseCellsPerEntry = 4;
    // Cells per block.
    static constexpr int kBlockCells = 32;
    // Queries of at most this many cells fetch ahead in grids of more than this many entries.
    static constexpr std::size_t kPrefetchEntries = 1u << 14;
    static constexpr std::int64_t kPrefetchCells = 64;

    static Entry Vacant();
    int Coordinate(float v) const { return GridCell(v, inverseCellSize_); }
    CellRange RangeOf(const Aabb& bounds) const {
        return {Coordinate(bounds.min.x), Coordinate(bounds.min.z), Coordinate(bounds.max.x),
                Coordinate(bounds.max.z)};
    }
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
    // The same for the dense array's cell at (x, z), without a division.
    std::size_t DenseBlock(int x, int z) const {
        return static_cast<std::size_t>(static_cast<std::int64_t>(z) - region_.z0) * blocksPerRow_ +
               static_cast<std::size_t>(static_cast<std::int64_t>(x) - region_.x0) / kBlockCells;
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
    // Makes sure that every cell of `range` (within the occupied area) can be filed.
    void Reserve(const CellRange& range);
    // Lays the cells out again, packed, in the dense array over `region` or hashed.
    void Relayout(bool dense, const CellRange& region);
    // Packs a block anew, with room for one more entry in `cell`.
    void Rebuild(std::size_t block, std::uint32_t cell);
    void Add(int x, int z, const Entry& entry);
    // Finds the entries of [first, last) that overlap `area` and that the query reports here:
    // those before `firstColumnEnd` lie in the query's first column, and `firstRow` says
    // whether all of them lie in its first row.
    template <class Collector>
    static void Scan(const Entry* first, const Entry* last, const Entry* firstColumnEnd,
                     bool firstRow, const AabbProbe& area, Collector& found);

    float cellSize_;
    float inverseCellSize_;
    int maxCellsPerEntry_;
    bool dense_ = true;
    CellRange region_{0, 0, -1, -1};  // dense mode: the cells the array covers
    std::vector<Span> spans_;         // by cell
    std::size_t blocksPerRow_ = 0;    // dense mode
    std::vector<std::vector<Entry>> blocks_;
    std::vector<Entry> spare_;             // where a block is laid out again
    std::size_t live_ = 0;                 // entries in cells, a collider once per cell
    std::vector<std::uint64_t> cellKeys_;  // hashed mode: the coordinates of each cell
    std::vector<TableSlot> table_;
    int shift_ = 64;
    std::vector<Entry> oversized_;
    Aabb occupied_{};
    bool hasOccupied_ = false;
    std::size_t entryCount_ = 0;
};

template <class Collector>
[[gnu::always_inline]] inline void StaticGrid::Scan(const Entry* first, const Entry* last,
                                                    const Entry* firstColumnEnd, bool firstRow,
                                                    const AabbProbe& area, Collector& found) {
    constexpr std::ptrdiff_t kCapacity = Collector::kCapacity;
    const std::uint8_t rowMask = firstRow ? 0 : kFirstRow;
    int count = found.count;
    while (first < last) {
        // Every entry is written and the count moves on only for a hit, without a branch to
        // mispredict: there must be room for all of the stretch.
        if (last - first > kCapacity - count && count != 0) {
            found.count = count;
            found.Flush();
            count = 0;
        }
        const Entry* const stop = first + std::min(last - first, kCapacity);
        for (; first < stop; ++first) {
            const bool own = ((first < firstColumnEnd) | (first->flags & kFirstColumn)) &
                             ((first->flags & rowMask) == rowMask);
            found.entries[count] = first;
            count += static_cast<int>(area.Overlaps(first->bounds) & own);
        }
    }
    found.count = count;
}

template <class Visit, class Fetch>
void StaticGrid::Query(const Aabb& area, Visit&& visit, Fetch&& fetch) const {
    Found<std::remove_reference_t<Visit>, std::remove_reference_t<Fetch>> found(visit, fetch);
    const AabbProbe probe(area);
    Scan(oversized_.data(), oversized_.data() + oversized_.size(),
         oversized_.data() + oversized_.size(), true, probe, found);
    if (!hasOccupied_ || !occupied_.Overlaps(area)) {
        found.Flush();
        return;
    }
    const Aabb clipped{
        {std::max(area.min.x, occupied_.min.x), area.min.y, std::max(area.min.z, occupied_.min.z)},
        {std::min(area.max.x, occupied_.max.x), area.max.y, std::min(area.max.z, occupied_.max.z)}};
    const CellRange range = RangeOf(clipped);
    if (dense_) {
        // The occupied area lies inside the array, and so does every cell of the range. A row's
        // stretch lies in one block, or in two where it crosses a block's edge.
        const int firstBlockEnd =
            region_.x0 + ((range.x0 - region_.x0) / kBlockCells + 1) * kBlockCells;
        const int split = std::min(range.x1 + 1, firstBlockEnd);
        auto stretch = [&](int z, int x0, int x1, const Entry*& begin, const Entry*& end,
                           const Entry*& firstColumnEnd) {
            const Entry* pool = blocks_[DenseBlock(x0, z)].data();
            const Span* row = spans_.data() + DenseIndex(x0, z);
            begin = pool + row[0].begin;
            end = pool + row[x1 - x0].begin + row[x1 - x0].capacity;
            firstColumnEnd = begin + row[0].capacity;
        };
        if (live_ > kPrefetchEntries && range.count() <= kPrefetchCells) {
            // A large grid is mostly out of the cache: the rows' cells, then their entries, are
            // fetched for all rows at once rather than waited for row by row.
            for (int z = range.z0; z <= range.z1; ++z) {
                const Span* row = spans_.data() + DenseIndex(range.x0, z);
                __builtin_prefetch(row);
                __builtin_prefetch(row + (range.x1 - range.x0));
                __builtin_prefetch(blocks_.data() + DenseBlock(range.x0, z));
            }
            for (int z = range.z0; z <= range.z1; ++z) {
                const Entry* begin;
                const Entry* end;
                const Entry* firstColumnEnd;
                stretch(z, range.x0, split - 1, begin, end, firstColumnEnd);
                for (const char* p = reinterpret_cast<const char*>(begin);
                     p < reinterpret_cast<const char*>(end); p += 64) {
                    __builtin_prefetch(p);
                }
            }
        }
        for (int z = range.z0; z <= range.z1; ++z) {
            const bool firstRow = z == range.z0;
            const Entry* begin;
            const Entry* end;
            const Entry* firstColumnEnd;
            stretch(z, range.x0, split - 1, begin, end, firstColumnEnd);
            Scan(begin, end, firstColumnEnd, firstRow, probe, found);
            if (split <= range.x1) {
                // The rest of the row, from the next block on; a query wider than a block walks
                // it block by block.
                for (int x = split; x <= range.x1; x += kBlockCells) {
                    stretch(z, x, std::min(range.x1, x + kBlockCells - 1), begin, end,
                            firstColumnEnd);
                    Scan(begin, end, begin, firstRow, probe, found);
                }
            }
            found.FetchNew();
        }
        found.Flush();
        return;
    }
    auto scanCell = [&](std::uint32_t cell, int x, int z) {
        const Entry* begin = blocks_[BlockOf(cell)].data() + spans_[cell].begin;
        const Entry* end = begin + spans_[cell].count;
        Scan(begin, end, x == range.x0 ? end : begin, z == range.z0, probe, found);
    };
    if (range.count() > static_cast<std::int64_t>(cellKeys_.size())) {
        for (std::uint32_t cell = 0; cell < cellKeys_.size(); ++cell) {
            const int x = KeyX(cellKeys_[cell]);
            const int z = KeyZ(cellKeys_[cell]);
            if (x >= range.x0 && x <= range.x1 && z >= range.z0 && z <= range.z1) {
                scanCell(cell, x, z);
            }
        }
    } else {
        for (int z = range.z0; z <= range.z1; ++z) {
            for (int x = range.x0; x <= range.x1; ++x) {
                const std::uint32_t cell = FindHashedCell(x, z);
                if (cell != kNoCell) scanCell(cell, x, z);
            }
        }
    }
    found.Flush();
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
    if (span * 2.0f + 4.0f > static_cast<float>(spans_.size())) {
        for (std::size_t cell = 0; cell < spans_.size(); ++cell) {
            const Span& s = spans_[cell];
            if (s.count != 0 && !visit(blocks_[BlockOf(cell)].data() + s.begin, s.count,
                                       std::numeric_limits<float>::infinity())) {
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
        if (cell != kNoCell && spans_[cell].count != 0 &&
            !visit(blocks_[BlockOf(cell)].data() + spans_[cell].begin, spans_[cell].count,
                   std::min(exit, t1))) {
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
