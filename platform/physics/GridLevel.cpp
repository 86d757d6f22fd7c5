#include "platform/physics/GridLevel.h"

#include <algorithm>
#include <bit>

namespace ma {

namespace {

// How much wider than the reach of its bounds an entry is taken to be, for its size and
// distance from the origin: more than the rounding of the sums that place it and a search, so
// that a search never misses a cell an entry was filed in.
constexpr float kReachSlack = 1e-5f;

}  // namespace

// Fills the room a cell has left: bounds of NaN overlap nothing, whatever they are tested with.
GridEntry GridLevel::Vacant() {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    return {{{kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}}, 0, 0};
}

GridLevel::GridLevel(float cellSize)
    : cellSize_(cellSize > 1e-3f && std::isfinite(cellSize) ? cellSize : 4.0f),
      inverseCellSize_(1.0f / cellSize_) {}

std::int64_t GridLevel::DenseBudget() const {
    return std::max(kMinDenseCells, kDenseCellsPerEntry * static_cast<std::int64_t>(entryCount_));
}

void GridLevel::ReachOf(const Aabb& b, float& reachX, float& reachZ) {
    const float middleX = (b.min.x + b.max.x) * 0.5f;
    const float middleZ = (b.min.z + b.max.z) * 0.5f;
    reachX = std::max(middleX - b.min.x, b.max.x - middleX);
    reachZ = std::max(middleZ - b.min.z, b.max.z - middleZ);
    reachX += (std::abs(middleX) + reachX) * kReachSlack;
    reachZ += (std::abs(middleZ) + reachZ) * kReachSlack;
}

bool GridLevel::Fits(const Aabb& bounds) const {
    float reachX = 0.0f;
    float reachZ = 0.0f;
    ReachOf(bounds, reachX, reachZ);
    // Short of a whole cell: a ray meets what reaches into a cell it crosses in that cell's
    // neighbours, whatever the rounding.
    return std::max(reachX, reachZ) <= cellSize_ * 0.99f;
}

void GridLevel::CellOf(const Aabb& bounds, int& x, int& z) const {
    x = Coordinate((bounds.min.x + bounds.max.x) * 0.5f);
    z = Coordinate((bounds.min.z + bounds.max.z) * 0.5f);
}

std::uint32_t GridLevel::FindCell(int x, int z) const {
    if (!dense_) return FindHashedCell(x, z);
    if (!region_.Contains(x, z)) return kNoCell;
    return static_cast<std::uint32_t>(DenseIndex(x, z));
}

std::uint32_t GridLevel::FindHashedCell(int x, int z) const {
    if (table_.empty()) return kNoCell;
    const std::uint64_t key = Key(x, z);
    const std::size_t mask = table_.size() - 1;
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
        const auto& s = table_[slot];
        if (s.cell == kNoCell) return kNoCell;
        if (s.key == key) return s.cell;
    }
}

void GridLevel::GrowTable() {
    std::vector<TableSlot> old(table_.empty() ? 64 : table_.size() * 2);
    old.swap(table_);
    shift_ = 64 - static_cast<int>(std::countr_zero(table_.size()));
    const std::size_t mask = table_.size() - 1;
    for (const auto& s : old) {
        if (s.cell == kNoCell) continue;
        std::size_t slot = SlotOf(s.key);
        while (table_[slot].cell != kNoCell) slot = (slot + 1) & mask;
        table_[slot] = s;
    }
}

std::uint32_t GridLevel::FindOrAddHashedCell(int x, int z) {
    const std::uint32_t existing = FindHashedCell(x, z);
    if (existing != kNoCell) return existing;
    // Keep the table at most half full so probe runs stay short.
    if ((cellKeys_.size() + 1) * 2 > table_.size()) GrowTable();
    const std::uint64_t key = Key(x, z);
    const std::size_t mask = table_.size() - 1;
    std::size_t slot = SlotOf(key);
    while (table_[slot].cell != kNoCell) slot = (slot + 1) & mask;
    const auto cell = static_cast<std::uint32_t>(cellKeys_.size());
    table_[slot] = {key, cell};
    cellKeys_.push_back(key);
    // A new cell joins the last block, at the end of its pool, with no room yet.
    const std::size_t block = BlockOf(cell);
    if (block >= blocks_.size()) blocks_.resize(block + 1);
    spans_.push_back({static_cast<std::uint32_t>(blocks_[block].entries.size()), 0, 0});
    return cell;
}

void GridLevel::Reserve(int x, int z) {
    if (!dense_) {
        // Back to the dense array once the filled cells fit it with room to spare.
        if (filled_.count() * 2 <= DenseBudget()) Relayout(true, filled_);
        return;
    }
    if (!spans_.empty() && region_.Contains(x, z)) return;
    CellRange want{x, z, x, z};
    CellRange roomy = want;
    if (!spans_.empty()) {
        want = {std::min(region_.x0, x), std::min(region_.z0, z), std::max(region_.x1, x),
                std::max(region_.z1, z)};
        // Grow by half again on the sides that grew, so that a map filled in random order is
        // laid out anew only a few times.
        auto clamp = [](std::int64_t v) {
            return static_cast<int>(
                std::clamp<std::int64_t>(v, -kCoordinateLimit, kCoordinateLimit));
        };
        roomy = want;
        if (want.x0 < region_.x0) roomy.x0 = clamp(want.x0 - want.width() / 2);
        if (want.x1 > region_.x1) roomy.x1 = clamp(want.x1 + want.width() / 2);
        if (want.z0 < region_.z0) roomy.z0 = clamp(want.z0 - want.height() / 2);
        if (want.z1 > region_.z1) roomy.z1 = clamp(want.z1 + want.height() / 2);
    }
    const std::int64_t budget = DenseBudget();
    if (roomy.count() <= budget) {
        Relayout(true, roomy);
    } else if (want.count() <= budget) {
        Relayout(true, want);
    } else {
        Relayout(false, {});
    }
}

void GridLevel::Relayout(bool dense, const CellRange& region) {
    const bool wasDense = dense_;
    const CellRange oldRegion = region_;
    std::vector<Span> oldSpans;
    std::vector<Block> oldBlocks;
    std::vector<std::uint64_t> oldKeys;
    oldSpans.swap(spans_);
    oldBlocks.swap(blocks_);
    oldKeys.swap(cellKeys_);
    auto oldBlockOf = [&](std::size_t cell) {
        if (!wasDense) return cell / kBlockCells;
        const auto width = static_cast<std::size_t>(oldRegion.width());
        const auto blocksPerRow = (width + kBlockCells - 1) / kBlockCells;
        return cell / width * blocksPerRow + cell % width / kBlockCells;
    };
    table_.clear();
    shift_ = 64;
    dense_ = dense;
    region_ = dense ? region : CellRange{0, 0, -1, -1};
    blocksPerRow_ = dense ? BlocksPerRow() : 0;
    if (dense) spans_.resize(static_cast<std::size_t>(region_.count()));

    // Where each old cell goes; only cells with entries are kept.
    std::vector<std::uint32_t> target(oldSpans.size(), kNoCell);
    for (std::uint32_t cell = 0; cell < oldSpans.size(); ++cell) {
        if (oldSpans[cell].count == 0) continue;
        int x = 0;
        int z = 0;
        if (wasDense) {
            const auto width = static_cast<std::uint32_t>(oldRegion.width());
            x = oldRegion.x0 + static_cast<int>(cell % width);
            z = oldRegion.z0 + static_cast<int>(cell / width);
        } else {
            x = KeyX(oldKeys[cell]);
            z = KeyZ(oldKeys[cell]);
        }
        target[cell] =
            dense ? static_cast<std::uint32_t>(DenseIndex(x, z)) : FindOrAddHashedCell(x, z);
        spans_[target[cell]].count = oldSpans[cell].count;
    }
    // Packed in cell order, which takes each block's cells one after another.
    blocks_.assign(spans_.empty() ? 0 : BlockOf(spans_.size() - 1) + 1, {});
    std::size_t block = 0;
    std::uint32_t begin = 0;
    auto close = [&] {
        blocks_[block].entries.resize(begin);
        blocks_[block].shapes.resize(begin);
    };
    for (std::size_t cell = 0; cell < spans_.size(); ++cell) {
        if (BlockOf(cell) != block) {
            close();
            block = BlockOf(cell);
            begin = 0;
        }
        Span& s = spans_[cell];
        s.begin = begin;
        s.capacity = s.count;
        begin += s.count;
    }
    if (!blocks_.empty()) close();
    for (std::uint32_t cell = 0; cell < oldSpans.size(); ++cell) {
        if (target[cell] == kNoCell) continue;
        const Span& from = oldSpans[cell];
        const Block& source = oldBlocks[oldBlockOf(cell)];
        Block& destination = blocks_[BlockOf(target[cell])];
        const std::uint32_t at = spans_[target[cell]].begin;
        std::copy_n(source.entries.begin() + from.begin, from.count,
                    destination.entries.begin() + at);
        std::copy_n(source.shapes.begin() + from.begin, from.count,
                    destination.shapes.begin() + at);
    }
}

void GridLevel::Rebuild(std::size_t block, std::uint32_t grown) {
    std::size_t first = 0;
    std::size_t last = 0;
    if (dense_) {
        const auto width = static_cast<std::size_t>(region_.width());
        const std::size_t row = block / BlocksPerRow();
        first = row * width + block % BlocksPerRow() * kBlockCells;
        last = std::min(first + kBlockCells, (row + 1) * width);
    } else {
        first = block * kBlockCells;
        last = std::min(first + kBlockCells, spans_.size());
    }
    // The growing cell gets room for one more: searches read no empty room after a map is
    // filled. The others keep the room their removed entries left, unless the block's room
    // outweighs its entries: then they give it up.
    std::size_t count = 0;
    std::size_t room = 0;
    for (std::size_t cell = first; cell < last; ++cell) {
        count += spans_[cell].count;
        room += spans_[cell].capacity - spans_[cell].count;
    }
    const bool pack = room > count;
    auto capacityOf = [&](std::size_t cell) -> std::uint32_t {
        const Span& s = spans_[cell];
        if (cell == grown) return s.count + 1;
        return pack ? s.count : s.capacity;
    };
    std::size_t size = 0;
    for (std::size_t cell = first; cell < last; ++cell) size += capacityOf(cell);
    Block& pool = spare_;  // its storage is reused, block after block
    pool.entries.assign(size, Vacant());
    pool.shapes.assign(size, GridShape{});
    const Block& old = blocks_[block];
    std::uint32_t begin = 0;
    for (std::size_t cell = first; cell < last; ++cell) {
        const std::uint32_t capacity = capacityOf(cell);
        Span& s = spans_[cell];
        std::copy_n(old.entries.begin() + s.begin, s.count, pool.entries.begin() + begin);
        std::copy_n(old.shapes.begin() + s.begin, s.count, pool.shapes.begin() + begin);
        s.begin = begin;
        s.capacity = capacity;
        begin += capacity;
    }
    std::swap(blocks_[block], pool);
}

void GridLevel::Insert(const GridEntry& entry, const GridShape& shape) {
    const Aabb& b = entry.bounds;
    int x = 0;
    int z = 0;
    CellOf(b, x, z);
    float reachX = 0.0f;
    float reachZ = 0.0f;
    ReachOf(b, reachX, reachZ);
    reachX_ = std::max(reachX_, reachX);
    reachZ_ = std::max(reachZ_, reachZ);
    if (!filledAny_) {
        filledAny_ = true;
        occupied_ = b;
        filled_ = {x, z, x, z};
    } else {
        occupied_ = Aabb::Union(occupied_, b);
        filled_ = {std::min(filled_.x0, x), std::min(filled_.z0, z), std::max(filled_.x1, x),
                   std::max(filled_.z1, z)};
    }
    ++entryCount_;
    Reserve(x, z);
    const std::uint32_t cell =
        dense_ ? static_cast<std::uint32_t>(DenseIndex(x, z)) : FindOrAddHashedCell(x, z);
    if (spans_[cell].count == spans_[cell].capacity) Rebuild(BlockOf(cell), cell);
    Span& s = spans_[cell];
    Block& block = blocks_[BlockOf(cell)];
    block.entries[s.begin + s.count] = entry;
    block.shapes[s.begin + s.count] = shape;
    ++s.count;
}

std::uint32_t GridLevel::Locate(std::uint32_t collider, const Aabb& bounds,
                                std::uint32_t& cell) const {
    int x = 0;
    int z = 0;
    CellOf(bounds, x, z);
    cell = FindCell(x, z);
    if (cell == kNoCell) return kNoCell;
    const Span& s = spans_[cell];
    const GridEntry* entries = blocks_[BlockOf(cell)].entries.data();
    for (std::uint32_t i = s.begin; i < s.begin + s.count; ++i) {
        if (entries[i].collider == collider) return i;
    }
    return kNoCell;
}

bool GridLevel::Remove(std::uint32_t collider, const Aabb& bounds) {
    std::uint32_t cell = 0;
    const std::uint32_t at = Locate(collider, bounds, cell);
    if (at == kNoCell) return false;
    Span& s = spans_[cell];
    Block& block = blocks_[BlockOf(cell)];
    const std::uint32_t last = s.begin + --s.count;
    block.entries[at] = block.entries[last];
    block.shapes[at] = block.shapes[last];
    block.entries[last] = Vacant();
    --entryCount_;
    return true;
}

void GridLevel::Update(std::uint32_t collider, const Aabb& bounds, const GridShape& shape) {
    std::uint32_t cell = 0;
    const std::uint32_t at = Locate(collider, bounds, cell);
    if (at != kNoCell) blocks_[BlockOf(cell)].shapes[at] = shape;
}

}  // namespace ma
