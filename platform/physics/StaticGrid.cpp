#include "platform/physics/StaticGrid.h"

#include <algorithm>
#include <bit>

namespace ma {

namespace {

bool IsFinite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
           std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

}  // namespace

// Fills the room a cell has left: bounds of NaN overlap nothing, whatever they are tested with.
StaticGrid::Entry StaticGrid::Vacant() {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    return {{{kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}}, 0, 0};
}

StaticGrid::StaticGrid(float cellSize, int maxCellsPerEntry)
    : cellSize_(cellSize > 1e-3f && std::isfinite(cellSize) ? cellSize : 4.0f),
      inverseCellSize_(1.0f / cellSize_),
      maxCellsPerEntry_(std::max(1, maxCellsPerEntry)) {}

std::int64_t StaticGrid::DenseBudget() const {
    return std::max(kMinDenseCells, kDenseCellsPerEntry * static_cast<std::int64_t>(entryCount_));
}

std::uint32_t StaticGrid::FindCell(int x, int z) const {
    if (!dense_) return FindHashedCell(x, z);
    if (x < region_.x0 || x > region_.x1 || z < region_.z0 || z > region_.z1) return kNoCell;
    return static_cast<std::uint32_t>(DenseIndex(x, z));
}

std::uint32_t StaticGrid::FindHashedCell(int x, int z) const {
    if (table_.empty()) return kNoCell;
    const std::uint64_t key = Key(x, z);
    const std::size_t mask = table_.size() - 1;
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
        const auto& s = table_[slot];
        if (s.cell == kNoCell) return kNoCell;
        if (s.key == key) return s.cell;
    }
}

void StaticGrid::GrowTable() {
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

std::uint32_t StaticGrid::FindOrAddHashedCell(int x, int z) {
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
    spans_.push_back({static_cast<std::uint32_t>(blocks_[block].size()), 0, 0});
    return cell;
}

void StaticGrid::Reserve(const CellRange& range) {
    if (!dense_) {
        // Back to the dense array once the occupied area fits it with room to spare.
        const CellRange tight = RangeOf(occupied_);
        if (tight.count() * 2 <= DenseBudget()) Relayout(true, tight);
        return;
    }
    if (!spans_.empty() && region_.Contains(range)) return;
    CellRange want = range;
    CellRange roomy = range;
    if (!spans_.empty()) {
        want = {std::min(region_.x0, range.x0), std::min(region_.z0, range.z0),
                std::max(region_.x1, range.x1), std::max(region_.z1, range.z1)};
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

void StaticGrid::Relayout(bool dense, const CellRange& region) {
    const bool wasDense = dense_;
    const CellRange oldRegion = region_;
    std::vector<Span> oldSpans;
    std::vector<std::vector<Entry>> oldBlocks;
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
    for (std::size_t cell = 0; cell < spans_.size(); ++cell) {
        if (BlockOf(cell) != block) {
            blocks_[block].resize(begin);
            block = BlockOf(cell);
            begin = 0;
        }
        Span& s = spans_[cell];
        s.begin = begin;
        s.capacity = s.count;
        begin += s.count;
    }
    if (!blocks_.empty()) blocks_[block].resize(begin);
    for (std::uint32_t cell = 0; cell < oldSpans.size(); ++cell) {
        if (target[cell] == kNoCell) continue;
        const Span& from = oldSpans[cell];
        const Entry* source = oldBlocks[oldBlockOf(cell)].data() + from.begin;
        std::copy_n(source, from.count,
                    blocks_[BlockOf(target[cell])].begin() + spans_[target[cell]].begin);
    }
}

void StaticGrid::Rebuild(std::size_t block, std::uint32_t grown) {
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
    // The growing cell gets room for one more: queries read no empty room after a map is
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
    std::vector<Entry>& pool = spare_;  // its storage is reused, block after block
    pool.assign(size, Vacant());
    const Entry* old = blocks_[block].data();
    std::uint32_t begin = 0;
    for (std::size_t cell = first; cell < last; ++cell) {
        const std::uint32_t capacity = capacityOf(cell);
        Span& s = spans_[cell];
        std::copy_n(old + s.begin, s.count, pool.begin() + begin);
        s.begin = begin;
        s.capacity = capacity;
        begin += capacity;
    }
    blocks_[block].swap(pool);
}

void StaticGrid::Add(int x, int z, const Entry& entry) {
    const std::uint32_t cell =
        dense_ ? static_cast<std::uint32_t>(DenseIndex(x, z)) : FindOrAddHashedCell(x, z);
    if (spans_[cell].count == spans_[cell].capacity) Rebuild(BlockOf(cell), cell);
    Span& s = spans_[cell];
    blocks_[BlockOf(cell)][s.begin + s.count++] = entry;
    ++live_;
}

void StaticGrid::Insert(std::uint32_t collider, const Aabb& bounds) {
    ++entryCount_;
    const CellRange range = RangeOf(bounds);
    if (!IsFinite(bounds) || range.count() > maxCellsPerEntry_) {
        oversized_.push_back({bounds, collider, 0});
        return;
    }
    occupied_ = hasOccupied_ ? Aabb::Union(occupied_, bounds) : bounds;
    hasOccupied_ = true;
    Reserve(range);
    for (int z = range.z0; z <= range.z1; ++z) {
        for (int x = range.x0; x <= range.x1; ++x) {
            const auto flags = static_cast<std::uint8_t>((x == range.x0 ? kFirstColumn : 0) |
                                                         (z == range.z0 ? kFirstRow : 0));
            Add(x, z, {bounds, collider, flags});
        }
    }
}

void StaticGrid::Remove(std::uint32_t collider, const Aabb& bounds) {
    auto erase = [collider](Entry* list, std::uint32_t& count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            if (list[i].collider == collider) {
                list[i] = list[--count];
                list[count] = Vacant();
                return true;
            }
        }
        return false;
    };
    const CellRange range = RangeOf(bounds);
    bool removed = false;
    if (!IsFinite(bounds) || range.count() > maxCellsPerEntry_) {
        auto count = static_cast<std::uint32_t>(oversized_.size());
        removed = erase(oversized_.data(), count);
        oversized_.resize(count);
    } else {
        for (int z = range.z0; z <= range.z1; ++z) {
            for (int x = range.x0; x <= range.x1; ++x) {
                const std::uint32_t cell = FindCell(x, z);
                if (cell == kNoCell) continue;
                Span& s = spans_[cell];
                if (erase(blocks_[BlockOf(cell)].data() + s.begin, s.count)) {
                    --live_;
                    removed = true;
                }
            }
        }
    }
    if (removed) --entryCount_;
}

}  // namespace ma
