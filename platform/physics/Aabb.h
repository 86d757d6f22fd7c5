#pragma once

#include <algorithm>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// One box tested against many: the same answer as area.Overlaps(b), with the box set up once so
// that each test is a few vector instructions where the processor has them.
class AabbProbe {
public:
#if defined(__SSE2__)
    explicit AabbProbe(const Aabb& area)
        : max_(_mm_setr_ps(area.max.x, area.max.y, area.max.z, kAny)),
          min_(_mm_setr_ps(-kAny, area.min.x, area.min.y, area.min.z)) {}

    bool Overlaps(const Aabb& b) const {
        return Overlap(b) == 15;
    }
    // 1 where Overlaps(b), else 0: a count of hits moves on by it without a branch.
    unsigned OverlapCount(const Aabb& b) const {
        return (static_cast<unsigned>(Overlap(b)) + 1u) >> 4;
    }

private:
    // (min.x, min.y, min.z, max.x) against the area's max, and (min.z, max.x, max.y, max.z)
    // against its min: both loads stay inside the box. The lanes compared with infinity pass
    // unless their coordinate is NaN, which the other comparison of that coordinate fails
    // anyway, so the four lanes of both together hold every test: 15 where the boxes overlap.
    // Comparisons with NaN fail, as in Aabb::Overlaps.
    int Overlap(const Aabb& b) const {
        const __m128 low = _mm_loadu_ps(&b.min.x);
        const __m128 high = _mm_loadu_ps(&b.min.z);
        return _mm_movemask_ps(_mm_and_ps(_mm_cmple_ps(low, max_), _mm_cmple_ps(min_, high)));
    }

    static constexpr float kAny = std::numeric_limits<float>::infinity();
    __m128 max_;
    __m128 min_;
#else
    explicit AabbProbe(const Aabb& area) : area_(area) {}
    bool Overlaps(const Aabb& b) const {
        return area_.Overlaps(b);
    }
    unsigned OverlapCount(const Aabb& b) const {
        return Overlaps(b) ? 1u : 0u;
    }

private:
    Aabb area_;
#endif
};

// Four boxes coordinate by coordinate, so that one box is tested against all four at once. Room
// that holds no box is NaN: it overlaps nothing.
struct alignas(16) AabbQuad {
    float minX[4], minY[4], minZ[4], maxX[4], maxY[4], maxZ[4];

    static AabbQuad Vacant() {
        AabbQuad q;
        constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
        for (int i = 0; i < 4; ++i) {
            q.minX[i] = q.minY[i] = q.minZ[i] = q.maxX[i] = q.maxY[i] = q.maxZ[i] = kNaN;
        }
        return q;
    }
    void Set(int i, const Aabb& b) {
        minX[i] = b.min.x;
        minY[i] = b.min.y;
        minZ[i] = b.min.z;
        maxX[i] = b.max.x;
        maxY[i] = b.max.y;
        maxZ[i] = b.max.z;
    }
};

// One box tested against quads: bit i of the answer is set where box i of the quad overlaps it,
// as Aabb::Overlaps says.
class AabbQuadProbe {
public:
#if defined(__SSE2__)
    explicit AabbQuadProbe(const Aabb& area)
        : minX_(_mm_set1_ps(area.min.x)),
          minY_(_mm_set1_ps(area.min.y)),
          minZ_(_mm_set1_ps(area.min.z)),
          maxX_(_mm_set1_ps(area.max.x)),
          maxY_(_mm_set1_ps(area.max.y)),
          maxZ_(_mm_set1_ps(area.max.z)) {}

    unsigned Overlapping(const AabbQuad& q) const {
        __m128 m = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(q.minX), maxX_),
                              _mm_cmple_ps(minX_, _mm_load_ps(q.maxX)));
        m = _mm_and_ps(m, _mm_and_ps(_mm_cmple_ps(_mm_load_ps(q.minZ), maxZ_),
                                     _mm_cmple_ps(minZ_, _mm_load_ps(q.maxZ))));
        m = _mm_and_ps(m, _mm_and_ps(_mm_cmple_ps(_mm_load_ps(q.minY), maxY_),
                                     _mm_cmple_ps(minY_, _mm_load_ps(q.maxY))));
        return static_cast<unsigned>(_mm_movemask_ps(m));
    }

private:
    __m128 minX_, minY_, minZ_, maxX_, maxY_, maxZ_;
#else
    explicit AabbQuadProbe(const Aabb& area) : area_(area) {}
    unsigned Overlapping(const AabbQuad& q) const {
        unsigned bits = 0;
        for (int i = 0; i < 4; ++i) {
            const Aabb b{{q.minX[i], q.minY[i], q.minZ[i]}, {q.maxX[i], q.maxY[i], q.maxZ[i]}};
            bits |= static_cast<unsigned>(b.Overlaps(area_)) << i;
        }
        return bits;
    }

private:
    Aabb area_;
#endif
};

}  // namespace ma
