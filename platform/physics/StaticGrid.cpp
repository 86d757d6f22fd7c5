#include "platform/physics/StaticGrid.h"

#include <algorithm>
#include <bit>

namespace ma {

StaticGrid::StaticGrid(float cellSize, int maxCellsPerEntry)
    : cellSize_(cellSize > 1e-3f && std::isfinite(cellSize) ? cellSize : 4.0f),
      inverseCellSize_(1.0f / cellSize_),
      maxCellsPerEntry_(std::max(1, maxCellsPerEntry)) {}

int StaticGrid::Coordinate(float v) const {
    // Far-off or broken coordinates land in the outermost cells instead of overflowing.
    constexpr float kLimit = 1.0e9f;
    float c = std::floor(v * inverseCellSize_);
    if (!(c > -kLimit)) c = -kLimit;
    if (!(c < kLimit)) c = kLimit;
    return static_cast<int>(c);
}

StaticGrid::CellRange StaticGrid::RangeOf(const Aabb& bounds) const {
    return {Coordinate(bounds.min.x), Coordinate(bounds.min.z), Coordinate(bounds.max.x),
            Coordinate(bounds.max.z)};
}

std::uint32_t StaticGrid::FindCell(int x, int z) const {
    if (table_.empty()) return kNoCell;
    const std::uint64_t key = Key(x, z);
    const std::size_t mask = table_.size() - 1;
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
        const auto& s = table_[slot];
        if (s.cell == kNoCell) return kNoCell;
        if (s.key == key) return s.cell;
    }
}

void StaticGrid::Grow() {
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

std::uint32_t StaticGrid::FindOrAddCell(int x, int z) {
    const std::uint32_t existing = FindCell(x, z);
    if (existing != kNoCell) return existing;
    // Keep the table at most half full so probe runs stay short.
    if ((cells_.size() + 1) * 2 > table_.size()) Grow();
    const std::uint64_t key = Key(x, z);
    const std::size_t mask = table_.size() - 1;
    std::size_t slot = SlotOf(key);
    while (table_[slot].cell != kNoCell) slot = (slot + 1) & mask;
    table_[slot] = {key, static_cast<std::uint32_t>(cells_.size())};
    cells_.emplace_back();
    cellKeys_.push_back(key);
    return table_[slot].cell;
}

void StaticGrid::Insert(std::uint32_t collider, const Aabb& bounds) {
    ++entryCount_;
    const CellRange range = RangeOf(bounds);
    const Entry entry{bounds, collider, range.x0, range.z0};
    if (range.count() > maxCellsPerEntry_) {
        oversized_.push_back(entry);
        return;
    }
    occupied_ = hasOccupied_ ? Aabb::Union(occupied_, bounds) : bounds;
    hasOccupied_ = true;
    for (int x = range.x0; x <= range.x1; ++x) {
        for (int z = range.z0; z <= range.z1; ++z) cells_[FindOrAddCell(x, z)].push_back(entry);
    }
}

void StaticGrid::Remove(std::uint32_t collider, const Aabb& bounds) {
    auto erase = [collider](std::vector<Entry>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].collider == collider) {
                list[i] = list.back();
                list.pop_back();
                return true;
            }
        }
        return false;
    };
    const CellRange range = RangeOf(bounds);
    bool removed = false;
    if (range.count() > maxCellsPerEntry_) {
        removed = erase(oversized_);
    } else {
        for (int x = range.x0; x <= range.x1; ++x) {
            for (int z = range.z0; z <= range.z1; ++z) {
                const std::uint32_t cell = FindCell(x, z);
                if (cell != kNoCell) removed = erase(cells_[cell]) || removed;
            }
        }
    }
    if (removed) --entryCount_;
}

}  // namespace ma
