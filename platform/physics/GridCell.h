#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ma {

// Cell coordinates are clamped to this many cells either side of the origin.
inline constexpr int kGridCoordinateLimit = 1000000000;

// The column of the x-z grid a coordinate lies in. Far-off or broken coordinates land in the
// outermost cells instead of overflowing; within those the truncation, corrected below zero, is
// the floor.
inline int GridCell(float v, float inverseCellSize) {
    constexpr float kLimit = static_cast<float>(kGridCoordinateLimit);
    float c = v * inverseCellSize;
    if (!(c > -kLimit)) c = -kLimit;
    if (!(c < kLimit)) c = kLimit;
    const int truncated = static_cast<int>(c);
    return truncated - static_cast<int>(static_cast<float>(truncated) > c);
}

// GridCell of four coordinates at once, with the same answers.
inline void GridCells(const float (&v)[4], float inverseCellSize, int (&cells)[4]) {
#if defined(__SSE2__)
    constexpr float kLimit = static_cast<float>(kGridCoordinateLimit);
    __m128 c = _mm_mul_ps(_mm_loadu_ps(v), _mm_set1_ps(inverseCellSize));
    // The second operand comes out where the first is NaN, as in the tests above.
    c = _mm_min_ps(_mm_max_ps(c, _mm_set1_ps(-kLimit)), _mm_set1_ps(kLimit));
    const __m128i truncated = _mm_cvttps_epi32(c);
    const __m128i above = _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(truncated), c));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cells), _mm_add_epi32(truncated, above));
#else
    for (int i = 0; i < 4; ++i) cells[i] = GridCell(v[i], inverseCellSize);
#endif
}

}  // namespace ma
