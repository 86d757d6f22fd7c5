#pragma once

#include "tools/CityModel.h"

namespace ma::tools {

struct LocationParameters;

// The streets of a grid city: blocksX + 1 streets along z and blocksZ + 1 along x, the outer
// ones forming a ring at the map's edge, and the blocks between them; the map centred on the
// origin.
class StreetGrid {
public:
    explicit StreetGrid(const LocationParameters& parameters);
    int blocksX() const { return blocksX_; }
    int blocksZ() const { return blocksZ_; }
    double streetWidth() const { return streetWidth_; }
    double blockSize() const { return blockSize_; }
    // The centre line of street i (0..blocksX) running along z, and of street j along x.
    double StreetX(int i) const;
    double StreetZ(int j) const;
    // Block (i, j) lies between streets i and i + 1 along z, j and j + 1 along x, kerb to kerb.
    Footprint Block(int i, int j) const;
    Footprint Map() const;
    // Whether a point lies on a street (in its width, junctions included).
    bool OnStreet(double x, double z) const;

private:
    int blocksX_;
    int blocksZ_;
    double blockSize_;
    double streetWidth_;
    double width_;
    double depth_;
};

}  // namespace ma::tools
