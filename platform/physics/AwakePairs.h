#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Aabb.h"

namespace ma {

// The overlapping pairs among many moving boxes, through cells of the x-z plane laid out anew
// for each search: every box is filed in the cells it touches, and a pair is looked at only in
// the one cell where the lower corners of the two boxes' cell ranges meet, so it comes out once.
// Cells are found through a hash table sized to the filings, so the cost follows the number of
// boxes and of the pairs that share cells, never its square or the size of the map. A box that
// would cover too many cells, or whose bounds are not finite, is tested against every other.
class AwakePairs {
public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;

    explicit AwakePairs(float cellSize, int maxCellsPerBox = 16);

    // Writes to `pairs` (cleared first) every (i, j), i < j, of boxes whose bounds overlap;
    // i and j index `boxes`. The order of the pairs is fixed by the boxes.
    void Find(const std::vector<Aabb>& boxes, std::vector<Pair>& pairs);

private:
    struct Range {
        int x0, z0, x1, z1;
    };
    struct Filed {
        int x, z;
        std::uint32_t box;
    };

    std::uint32_t Bucket(int x, int z) const;

    float inverseCellSize_;
    int maxCellsPerBox_;
    int shift_ = 32;
    std::vector<Range> ranges_;
    std::vector<std::uint32_t> oversized_;
    std::vector<std::uint32_t> starts_;
    std::vector<Filed> filed_;
};

}  // namespace ma
