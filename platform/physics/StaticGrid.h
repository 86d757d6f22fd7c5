#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"
#include "platform/physics/GridEntry.h"
#include "platform/physics/GridLevel.h"

namespace ma {

// The broad phase of the colliders that do not move: loose grids of columns over the x-z plane
// (the map is flat, so cells have no height), one per size of collider. Each collider is kept
// once, with what an overlap query needs to decide on it, in the finest level whose cells are
// larger than its reach (level k's cells are 4^k times the first's); one larger than the
// coarsest, or whose bounds are not finite, goes to a short list that every search checks.
// Nothing here is visited unless a search reaches its cells.
class StaticGrid {
public:
    using Entry = GridEntry;
    static constexpr int kLevels = 4;

    explicit StaticGrid(float cellSize = 4.0f);

    float cellSize() const { return levels_.front().cellSize(); }
    std::size_t entryCount() const { return entryCount_; }
    const GridLevel& level(int index) const { return levels_[static_cast<std::size_t>(index)]; }

    void Insert(const Entry& entry, const GridShape& shape);
    // `bounds` must be the ones given when the collider was inserted.
    void Remove(std::uint32_t collider, const Aabb& bounds);
    // Replaces the shape kept for the collider, inserted with these bounds.
    void Update(std::uint32_t collider, const Aabb& bounds, const GridShape& shape);

    // Calls visit(entry, shape) for each entry whose bounds overlap `area`, once each: first the
    // oversized ones, then level by level.
    template <class Visit>
    void Query(const Aabb& area, Visit&& visit) const;

    // Walks each level's cells along the ray in order. Calls visit(entries, count,
    // exitDistance), where every entry of that level the ray meets nearer than exitDistance has
    // been handed on by then; visit returns false to stop walking that level. The oversized
    // entries come first, with an exit distance of 0 (false then ends the search). An entry may
    // come more than once, and a call may hand on none (GridLevel::Raycast).
    template <class Visit>
    void Raycast(Vector3 origin, Vector3 direction, float maxDistance, Visit&& visit) const;

private:
    // The level for these bounds, or kLevels for the oversized list.
    int LevelOf(const Aabb& bounds) const;

    std::vector<GridLevel> levels_;
    // A bit for each level that holds any entry.
    std::uint32_t filledLevels_ = 0;
    std::vector<Entry> oversized_;
    std::vector<GridShape> oversizedShapes_;
    std::size_t entryCount_ = 0;
};

template <class Visit>
void StaticGrid::Query(const Aabb& area, Visit&& visit) const {
    const AabbProbe probe(area);
    for (std::size_t i = 0; i < oversized_.size(); ++i) {
        if (probe.Overlaps(oversized_[i].bounds)) visit(oversized_[i], oversizedShapes_[i]);
    }
    for (std::uint32_t levels = filledLevels_; levels != 0; levels &= levels - 1) {
        levels_[static_cast<std::size_t>(std::countr_zero(levels))].Query(area, probe, visit);
    }
}

template <class Visit>
void StaticGrid::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                         Visit&& visit) const {
    if (!oversized_.empty() && !visit(oversized_.data(), oversized_.size(), 0.0f)) return;
    for (std::uint32_t levels = filledLevels_; levels != 0; levels &= levels - 1) {
        levels_[static_cast<std::size_t>(std::countr_zero(levels))].Raycast(origin, direction,
                                                                            maxDistance, visit);
    }
}

}  // namespace ma
