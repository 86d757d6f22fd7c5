/*
 * Turns block counts and sizes into coordinates: Block and OnStreet both build on the centre lines
 * from StreetX and StreetZ, so a change to the spacing must keep the extent, the centre lines and
 * OnStreet's pitch in step.
 */
#include "tools/StreetGrid.h"

#include <cmath>

#include "tools/LocationParameters.h"

namespace ma::tools {

namespace {

// Whether `v` lies within half a street of a street line: lines start at `first` and repeat
// every `pitch`, `count` of them.
bool NearLine(double v, double first, double pitch, int count, double half) {
    // Only the nearest line is tested. With lines from -88 every 44 and a half width of 6, v = -50
    // gives k = 1, the line at -44, exactly 6 away: a kerb counts as street.
    const double k = std::round((v - first) / pitch);
    if (k < 0.0 || k > count - 1) return false;
    return std::abs(v - (first + k * pitch)) <= half;
}

}  // namespace

// One more street than blocks each way: 4 blocks of 32 m with 12 m streets make 4 * 32 + 5 * 12 =
// 188 m.
StreetGrid::StreetGrid(const LocationParameters& p)
    : blocksX_(p.blocksX),
      blocksZ_(p.blocksZ),
      blockSize_(p.blockSize),
      streetWidth_(p.streetWidth),
      width_(p.blocksX * p.blockSize + (p.blocksX + 1) * p.streetWidth),
      depth_(p.blocksZ * p.blockSize + (p.blocksZ + 1) * p.streetWidth) {}

// On that 188 m map street 0 is at -94 + 6 = -88 and street 4 at 88.
double StreetGrid::StreetX(int i) const {
    return -width_ * 0.5 + streetWidth_ * 0.5 + i * (blockSize_ + streetWidth_);
}

double StreetGrid::StreetZ(int j) const {
    return -depth_ * 0.5 + streetWidth_ * 0.5 + j * (blockSize_ + streetWidth_);
}

Footprint StreetGrid::Block(int i, int j) const {
    const double half = streetWidth_ * 0.5;
    return {StreetX(i) + half, StreetX(i + 1) - half, StreetZ(j) + half, StreetZ(j + 1) - half};
}

Footprint StreetGrid::Map() const {
    return {-width_ * 0.5, width_ * 0.5, -depth_ * 0.5, depth_ * 0.5};
}

bool StreetGrid::OnStreet(double x, double z) const {
    const double pitch = blockSize_ + streetWidth_;
    const double half = streetWidth_ * 0.5;
    return NearLine(x, StreetX(0), pitch, blocksX_ + 1, half) ||
           NearLine(z, StreetZ(0), pitch, blocksZ_ + 1, half);
}

}  // namespace ma::tools
