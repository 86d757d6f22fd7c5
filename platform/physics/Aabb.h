#pragma once

#include <algorithm>

#include "platform/Vector3.h"

namespace ma {

// World-aligned bounds; the broad phase's currency.
struct Aabb {
    Vector3 min;
    Vector3 max;

    // Evaluated without branches: the answer is hard to predict, so a mispredicted jump per
    // coordinate would cost more than the comparisons.
    constexpr bool Overlaps(const Aabb& o) const {
        return (min.x <= o.max.x) & (o.min.x <= max.x) & (min.y <= o.max.y) & (o.min.y <= max.y) &
               (min.z <= o.max.z) & (o.min.z <= max.z);
    }
    constexpr bool Contains(const Aabb& o) const {
        return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && o.max.x <= max.x &&
               o.max.y <= max.y && o.max.z <= max.z;
    }
    constexpr Aabb Expanded(float margin) const {
        return {{min.x - margin, min.y - margin, min.z - margin},
                {max.x + margin, max.y + margin, max.z + margin}};
    }
    static Aabb Around(Vector3 center, float radius) {
        return {{center.x - radius, center.y - radius, center.z - radius},
                {center.x + radius, center.y + radius, center.z + radius}};
    }
    static Aabb Union(const Aabb& a, const Aabb& b) {
        return {
            {std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
    }
};

}  // namespace ma
