#pragma once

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

}  // namespace ma
