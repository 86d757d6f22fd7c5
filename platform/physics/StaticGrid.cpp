/*
 * Files each collider in one of several grids by its bounds, or in an oversized list when none
 * fits. The level is worked out afresh from the bounds on every call, so Remove and Update need
 * the bounds used at insertion to look in the right place. Insert and Remove also keep
 * filledLevels_ current, which the searches use to skip empty levels.
 */
#include "platform/physics/StaticGrid.h"

#include <algorithm>
#include <cmath>

namespace ma {

namespace {

bool IsFinite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
           std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

}  // namespace

StaticGrid::StaticGrid(float cellSize) {
    // A NaN, infinite, negative or tiny size falls back to 4, giving cells of 4, 16, 64 and 256.
    const float first = cellSize > 1e-3f && std::isfinite(cellSize) ? cellSize : 4.0f;
    float size = first;
    for (int i = 0; i < kLevels; ++i, size *= 4.0f) levels_.emplace_back(size);
}

int StaticGrid::LevelOf(const Aabb& bounds) const {
    if (!IsFinite(bounds)) return kLevels;
    int level = 0;
    while (level < kLevels && !levels_[static_cast<std::size_t>(level)].Fits(bounds)) ++level;
    return level;
}

void StaticGrid::Insert(const Entry& entry, const GridShape& shape) {
    ++entryCount_;
    const int level = LevelOf(entry.bounds);
    if (level == kLevels) {
        oversized_.push_back(entry);
        oversizedShapes_.push_back(shape);
        return;
    }
    levels_[static_cast<std::size_t>(level)].Insert(entry, shape);
    filledLevels_ |= 1u << level;
}

void StaticGrid::Remove(std::uint32_t collider, const Aabb& bounds) {
    const int level = LevelOf(bounds);
    if (level < kLevels) {
        GridLevel& l = levels_[static_cast<std::size_t>(level)];
        if (l.Remove(collider, bounds)) --entryCount_;
        if (l.entryCount() == 0) filledLevels_ &= ~(1u << level);
        return;
    }
    for (std::size_t i = 0; i < oversized_.size(); ++i) {
        if (oversized_[i].collider != collider) continue;
        // The last entry fills the gap in both lists, which must stay matched index by index;
        // their order is not kept.
        oversized_[i] = oversized_.back();
        oversizedShapes_[i] = oversizedShapes_.back();
        oversized_.pop_back();
        oversizedShapes_.pop_back();
        --entryCount_;
        return;
    }
}

void StaticGrid::Update(std::uint32_t collider, const Aabb& bounds, const GridShape& shape) {
    const int level = LevelOf(bounds);
    if (level < kLevels) {
        levels_[static_cast<std::size_t>(level)].Update(collider, bounds, shape);
        return;
    }
    for (std::size_t i = 0; i < oversized_.size(); ++i) {
        // Only the shape changes here; the entry keeps its bounds.
        if (oversized_[i].collider == collider) oversizedShapes_[i] = shape;
    }
}

}  // namespace ma
