/*
 * Finds overlapping boxes by hashing the x-z cells they touch. Find works out each box's cell
 * range, files the boxes bucket by bucket into one flat array with a counting sort, and compares
 * only entries of the same bucket; boxes unfit for filing are then tested against all others. The
 * member vectors are scratch space kept between calls for their capacity, so one object must not
 * run two searches at once.
 */
#include "platform/physics/AwakePairs.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/physics/GridCell.h"

namespace ma {

namespace {

// Height is left out because cells span only x and z; a box with an unbounded y can still be
// filed.
bool IsFinite(const Aabb& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.z) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.z);
}

}  // namespace

AwakePairs::AwakePairs(float cellSize, int maxCellsPerBox)
    : inverseCellSize_(1.0f / (cellSize > 1e-3f && std::isfinite(cellSize) ? cellSize : 4.0f)),
      maxCellsPerBox_(std::max(1, maxCellsPerBox)) {}

std::uint32_t AwakePairs::Bucket(int x, int z) const {
    // Casting z to unsigned first keeps a negative z from spilling its sign into x's half of the
    // key. The product's top bits choose the bucket: with 1024 buckets the shift is 54, leaving 10
    // bits.
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
                              static_cast<std::uint32_t>(z);
    return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
}

void AwakePairs::Find(const std::vector<Aabb>& boxes, std::vector<Pair>& pairs) {
    pairs.clear();
    const auto count = static_cast<std::uint32_t>(boxes.size());
    ranges_.resize(count);
    oversized_.clear();
    std::size_t filings = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Aabb& b = boxes[i];
        Range& r = ranges_[i];
        r = {GridCell(b.min.x, inverseCellSize_), GridCell(b.min.z, inverseCellSize_),
             GridCell(b.max.x, inverseCellSize_), GridCell(b.max.z, inverseCellSize_)};
        // Counted in 64 bits so that huge ranges cannot overflow: x 2..3 and z 5..7 give 2 * 3 = 6
        // cells.
        const std::int64_t cells = (static_cast<std::int64_t>(r.x1) - r.x0 + 1) *
                                   (static_cast<std::int64_t>(r.z1) - r.z0 + 1);
        if (!IsFinite(b) || cells > maxCellsPerBox_) {
            oversized_.push_back(i);
            r = {1, 1, 0, 0};  // an empty range: filed nowhere
            continue;
        }
        filings += static_cast<std::size_t>(cells);
    }

    // Counted into buckets, then laid out bucket by bucket.
    const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(16, filings * 2));
    // The shift relies on a power of two: 100 filings give 256 buckets and a shift of 56.
    shift_ = 64 - std::countr_zero(buckets);
    starts_.assign(buckets + 1, 0);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Range& r = ranges_[i];
        for (int z = r.z0; z <= r.z1; ++z) {
            for (int x = r.x0; x <= r.x1; ++x) ++starts_[Bucket(x, z) + 1];
        }
    }
    // Counts sit one slot up, so summing yields starts: counts 2, 0, 3 become 0, 2, 2, 5.
    for (std::size_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
    filed_.resize(filings);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Range& r = ranges_[i];
        for (int z = r.z0; z <= r.z1; ++z) {
            for (int x = r.x0; x <= r.x1; ++x) filed_[starts_[Bucket(x, z)]++] = {x, z, i};
        }
    }
    // The placing moved each start to the next bucket's: bucket b now ends at starts_[b].
    std::uint32_t begin = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        const std::uint32_t end = starts_[b];
        for (std::uint32_t p = begin; p < end; ++p) {
            const Filed& f = filed_[p];
            const Range& rp = ranges_[f.box];
            for (std::uint32_t q = p + 1; q < end; ++q) {
                const Filed& g = filed_[q];
                // Different cells can hash to one bucket.
                if (g.x != f.x || g.z != f.z) continue;
                const Range& rq = ranges_[g.box];
                // Ranges x 2..4 and 3..5 in one row share cells 3 and 4; only cell 3 reports the
                // pair.
                if (f.x != std::max(rp.x0, rq.x0) || f.z != std::max(rp.z0, rq.z0)) continue;
                if (!boxes[f.box].Overlaps(boxes[g.box])) continue;
                pairs.emplace_back(std::min(f.box, g.box), std::max(f.box, g.box));
            }
        }
        begin = end;
    }
    for (const std::uint32_t o : oversized_) {
        for (std::uint32_t i = 0; i < count; ++i) {
            // A pair of two oversized boxes is tested once, from the later of them.
            const bool alsoOversized = ranges_[i].x0 > ranges_[i].x1;
            if (i == o || (alsoOversized && i > o)) continue;
            if (boxes[o].Overlaps(boxes[i])) pairs.emplace_back(std::min(o, i), std::max(o, i));
        }
    }
}

}  // namespace ma
