/*
 * Fills a street grid with props, appending them to the caller's list. Each block gets one of
 * three interiors, chosen by its rank in distance from the world origin, and then its pavements;
 * parked cars are laid in a separate pass along the streets. Interiors work on the block less its
 * pavement strip, which keeps houses and yard trees off the kerb furniture. Chance comes from the
 * one random source handed down through the calls, so the order of draws is part of the result: a
 * draw added or moved changes what is generated after it.
 */
#include "tools/CityBlocks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/GeneratorRandom.h"
#include "tools/LocationParameters.h"
#include "tools/StreetGrid.h"

namespace ma::tools {

namespace {

// The pavement inside a block's kerb, and where its furniture stands in it.
constexpr double kPavement = 2.5;
constexpr double kPavementLine = 1.2;
constexpr double kPavementPitch = 6.0;
// Lots along a kerb, and the deepest a house's lot goes.
constexpr double kMinLot = 7.0;
// A drawn width stays below this, but the last lot of a row can take in the remainder and come
// close to 18.
constexpr double kMaxLot = 11.0;
constexpr double kMaxLotDepth = 12.0;
constexpr double kTreeSpacing = 4.5;
constexpr double kParkTreeSpacing = 5.0;
// Half the width of a park's two crossing paths.
constexpr double kPathHalfWidth = 3.2;
// Measured from centre to centre: cars are 4 long, so 2 stay free between neighbours.
constexpr double kParkingPitch = 6.0;
// Between a junction and the first parked car.
constexpr double kJunctionClearance = 2.0;

const Point kTreeSize{1.2, 4.0, 1.2};
const Point kHydrantSize{0.6, 1.0, 0.6};
const Point kKioskSize{3.0, 3.0, 3.0};

// The centre goes at half the height so that the prop stands on the ground. Position and size are
// rounded apart, which can lift or sink the base by 5 cm: a height of 7.13 gives centre 3.6 and
// size 7.1.
void Add(std::vector<PlacedProp>& props, const char* kind, double x, double z, Point size,
         bool parts) {
    props.push_back({kind, Rounded(Point{x, size.y * 0.5, z}), Rounded(size), parts});
}

void AddTree(std::vector<PlacedProp>& props, double x, double z) {
    Add(props, "tree", x, z, kTreeSize, false);
}

// A bench's long side runs along the kerb.
Point BenchSize(bool alongX) {
    return alongX ? Point{1.6, 0.8, 0.6} : Point{0.6, 0.8, 1.6};
}

// The four kerbs' pavements: a tree, a bench or a hydrant at every few metres.
void FurnishPavements(const Footprint& block, const LocationParameters& p, GeneratorRandom& random,
                      std::vector<PlacedProp>& props) {
    // The extent along x serves for all four kerbs, so this counts on square blocks.
    const double side = block.maxX - block.minX;
    for (int kerb = 0; kerb < 4; ++kerb) {
        const bool alongX = kerb < 2;
        // Half a pitch stays free at both corners, where two kerbs meet. A side of 30 has places
        // at 3, 9, 15, 21 and 27.
        for (double t = kPavementPitch * 0.5; t <= side - kPavementPitch * 0.5;
             t += kPavementPitch) {
            if (!random.Chance(p.propDensity)) continue;
            double x = 0.0;
            double z = 0.0;
            if (alongX) {
                x = block.minX + t;
                z = kerb == 0 ? block.minZ + kPavementLine : block.maxZ - kPavementLine;
            } else {
                z = block.minZ + t;
                x = kerb == 2 ? block.minX + kPavementLine : block.maxX - kPavementLine;
            }
            // The limits are cumulative: of the filled places about four in ten get a tree, three
            // a bench and three a hydrant.
            const double pick = random.Uniform(0.0, 1.0);
            if (pick < 0.4) {
                AddTree(props, x, z);
            } else if (pick < 0.7) {
                Add(props, "bench", x, z, BenchSize(alongX), false);
            } else {
                Add(props, "hydrant", x, z, kHydrantSize, false);
            }
        }
    }
}

// Lots cut along [start, end), each a house or left empty.
std::vector<std::pair<double, double>> Lots(double start, double end, GeneratorRandom& random) {
    std::vector<std::pair<double, double>> lots;
    double at = start;
    // A row shorter than kMinLot gets no lot. In a row of 20 with draws of 8 and 9, the first
    // leaves 12 and stands; the second would leave 3, so it is widened to 12, and the lots are 0
    // to 8 and 8 to 20.
    while (end - at >= kMinLot) {
        double width = random.Uniform(kMinLot, kMaxLot);
        // No sliver is left over at the row's end.
        if (end - at - width < kMinLot) width = end - at;
        lots.emplace_back(at, at + width);
        at += width;
    }
    return lots;
}

// A row of houses with their fronts to the kerb. `front` is the row's edge at the kerb, `inward`
// the direction (+1 or -1) from it into the block.
void BuildRow(bool alongX, double from, double to, double front, double inward, double depth,
              const LocationParameters& p, GeneratorRandom& random,
              std::vector<PlacedProp>& props) {
    for (const auto& [start, end] : Lots(from, to, random)) {
        const double gap = random.Uniform(1.2, 2.2);
        const double setback = random.Uniform(0.3, 1.2);
        // A garden behind it, inside the lot.
        const double houseDepth = depth - setback - random.Uniform(0.5, 2.5);
        const double height = random.Uniform(4.5, 9.0);
        // Tested after the other draws, so an empty lot uses as many as a built one. Another
        // houseDensity then adds or removes houses without shifting the draws that follow.
        if (!random.Chance(p.houseDensity)) continue;
        const double along = (start + end) * 0.5;
        // Counted from the kerb into the block: with front 50, inward -1, setback 1 and a house 8
        // deep, the centre is at 45.
        const double across = front + inward * (setback + houseDepth * 0.5);
        // The house is centred on its lot, which leaves half the gap on each side. Even the
        // narrowest lot, 7, holds a house about 4.8 wide.
        const double width = end - start - gap;
        if (alongX) {
            Add(props, "house", along, across, {width, height, houseDepth}, true);
        } else {
            Add(props, "house", across, along, {houseDepth, height, width}, true);
        }
    }
}

// Trees on a jittered grid over an area, where `keep` allows.
template <typename Keep>
void PlantTrees(const Footprint& area, double spacing, double density, GeneratorRandom& random,
                std::vector<PlacedProp>& props, Keep keep) {
    const double margin = kTreeSize.x * 0.5 + 0.2;
    // Neighbours can approach each other by half the spacing at most: 4.5 leaves 2.25 between
    // centres, more than a tree's width of 1.2.
    const double jitter = spacing * 0.25;
    for (double x = area.minX + spacing * 0.5; x <= area.maxX - spacing * 0.5; x += spacing) {
        for (double z = area.minZ + spacing * 0.5; z <= area.maxZ - spacing * 0.5; z += spacing) {
            // Clamping keeps the whole tree inside the area. It takes effect for spacings below
            // 3.2, where half a spacing less the jitter is under the 0.8 margin.
            const double tx = std::clamp(x + random.Uniform(-jitter, jitter), area.minX + margin,
                                         area.maxX - margin);
            const double tz = std::clamp(z + random.Uniform(-jitter, jitter), area.minZ + margin,
                                         area.maxZ - margin);
            // Chance comes first, so a grid point uses its draw even where `keep` refuses the
            // tree.
            if (random.Chance(density) && keep(tx, tz)) AddTree(props, tx, tz);
        }
    }
}

// An inset of more than half the width gives a footprint with min above max; callers have to test
// for that.
Footprint Inside(const Footprint& block, double inset) {
    return {block.minX + inset, block.maxX - inset, block.minZ + inset, block.maxZ - inset};
}

void FurnishHomes(const Footprint& block, const LocationParameters& p, GeneratorRandom& random,
                  std::vector<PlacedProp>& props) {
    const Footprint lots = Inside(block, kPavement);
    const double inner = lots.maxX - lots.minX;
    // Two facing rows take at most 0.8 of the width between them, so some yard is left. A width of
    // 25 gives lots 10 deep; from 30 on the limit of 12 holds.
    const double depth = std::min(kMaxLotDepth, inner * 0.4);
    BuildRow(true, lots.minX, lots.maxX, lots.minZ, 1.0, depth, p, random, props);
    BuildRow(true, lots.minX, lots.maxX, lots.maxZ, -1.0, depth, p, random, props);
    // The side rows leave out the corners, which belong to the two rows above; otherwise houses
    // would overlap there. With a width of 25 just 5 remain, too short for a lot, and the sides
    // stay empty.
    BuildRow(false, lots.minZ + depth, lots.maxZ - depth, lots.minX, 1.0, depth, p, random, props);
    BuildRow(false, lots.minZ + depth, lots.maxZ - depth, lots.maxX, -1.0, depth, p, random, props);
    // One metre behind the lots. A width of 25 leaves a yard of 3, too small for a tree; 40 leaves
    // 14, enough for three trees each way.
    const Footprint yard = Inside(lots, depth + 1.0);
    if (yard.maxX - yard.minX >= kTreeSpacing) {
        PlantTrees(yard, kTreeSpacing, p.treeDensity, random, props,
                   [](double, double) { return true; });
    }
}

// Four towers round a kiosk.
void FurnishDowntown(const Footprint& block, const LocationParameters& p, GeneratorRandom& random,
                     std::vector<PlacedProp>& props) {
    const Footprint lots = Inside(block, kPavement);
    const double quarter = (lots.maxX - lots.minX) * 0.5;
    // Tower centres are `quarter` apart, so taking off 4 keeps a gap of at least 4 between towers,
    // and the kiosk, 3 wide, fits where the gaps cross. A width of 30 gives towers of 11. The
    // width has to exceed 8 for a positive side.
    const double side = std::min(quarter - 4.0, 14.0);
    for (const double qx : {lots.minX + quarter * 0.5, lots.maxX - quarter * 0.5}) {
        for (const double qz : {lots.minZ + quarter * 0.5, lots.maxZ - quarter * 0.5}) {
            const double height = random.Uniform(14.0, 24.0);
            if (!random.Chance(p.houseDensity)) continue;
            Add(props, "tower", qx, qz, {side, height, side}, true);
        }
    }
    Add(props, "kiosk", block.CentreX(), block.CentreZ(), kKioskSize, true);
}

// Two paths crossing at a kiosk, benches along them, trees everywhere else.
void FurnishPark(const Footprint& block, const LocationParameters& p, GeneratorRandom& random,
                 std::vector<PlacedProp>& props) {
    const double cx = block.CentreX();
    const double cz = block.CentreZ();
    Add(props, "kiosk", cx, cz, kKioskSize, true);
    const Footprint lawn = Inside(block, kPavement);
    const double reach = (lawn.maxX - lawn.minX) * 0.5;
    // The first bench, 1.6 long, begins 3.7 from the centre, past the crossing path's half width
    // of 3.2. With a reach of 15 benches stand at 4.5 and 10.5.
    for (double t = 4.5; t <= reach - 1.0; t += kPavementPitch) {
        for (const double sign : {-1.0, 1.0}) {
            if (random.Chance(p.propDensity)) {
                // A bench's outer edge is 2.3 from the path's middle, while a tree reaches in to
                // about 2.6, so they do not touch.
                Add(props, "bench", cx + sign * t, cz + 2.0, BenchSize(true), false);
            }
            if (random.Chance(p.propDensity)) {
                Add(props, "bench", cx - 2.0, cz + sign * t, BenchSize(false), false);
            }
        }
    }
    // Parks are planted more densely than yards. The cap keeps the share a valid chance: a
    // treeDensity of 0.8 would give 1.12.
    PlantTrees(lawn, kParkTreeSpacing, std::min(1.0, p.treeDensity * 1.4), random, props,
               [cx, cz](double x, double z) {
                   return std::abs(x - cx) > kPathHalfWidth && std::abs(z - cz) > kPathHalfWidth;
               });
}

}  // namespace

void FurnishBlocks(const StreetGrid& grid, const LocationParameters& p, GeneratorRandom& random,
                   std::vector<PlacedProp>& props) {
    // Blocks from the centre outwards; the order of equal distances is the grid's.
    std::vector<std::pair<int, int>> blocks;
    for (int j = 0; j < grid.blocksZ(); ++j) {
        for (int i = 0; i < grid.blocksX(); ++i) blocks.emplace_back(i, j);
    }
    const auto distance = [&](const std::pair<int, int>& b) {
        const Footprint f = grid.Block(b.first, b.second);
        return std::hypot(f.CentreX(), f.CentreZ());
    };
    // Distances within 1e-9 count as equal, so rounding noise cannot decide between mirrored
    // blocks; the stable sort then keeps their order from the loops above.
    std::stable_sort(blocks.begin(), blocks.end(), [&](const auto& a, const auto& b) {
        return distance(a) < distance(b) - 1e-9;
    });
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        const Footprint block = grid.Block(blocks[n].first, blocks[n].second);
        const auto rank = static_cast<int>(n);
        // With one downtown block and two parks, rank 0 is downtown, ranks 1 and 2 are parks and
        // the rest are homes.
        if (rank < p.downtownBlocks) {
            FurnishDowntown(block, p, random, props);
        } else if (rank < p.downtownBlocks + p.parks) {
            FurnishPark(block, p, random, props);
        } else {
            FurnishHomes(block, p, random, props);
        }
        FurnishPavements(block, p, random, props);
    }
}

void ParkCars(const StreetGrid& grid, const LocationParameters& p, GeneratorRandom& random,
              std::vector<PlacedProp>& props) {
    const double half = grid.streetWidth() * 0.5;
    // The kerb side of each lane, clear of the traffic.
    const double kerb = half - 1.3;
    // The long side follows the street. A car is 2 wide and centred 1.3 from the kerb, which
    // leaves 0.3 between them.
    const Point alongZ{2.0, 1.4, 4.0};
    const Point alongX{4.0, 1.4, 2.0};
    const auto parkSegment = [&](double from, double to, const auto& place) {
        // The first centre is 5 past the junction's edge. A segment of 30 has places at 5, 11, 17
        // and 23 on both sides; one shorter than 10 has none.
        for (double t = from + kJunctionClearance + kParkingPitch * 0.5;
             t <= to - kJunctionClearance - kParkingPitch * 0.5; t += kParkingPitch) {
            for (const double sign : {-1.0, 1.0}) {
                if (random.Chance(p.carDensity)) place(t, sign * kerb);
            }
        }
    };
    // There is one street more than there are blocks, hence the <=, which brings in the street
    // along the far edge.
    for (int i = 0; i <= grid.blocksX(); ++i) {
        for (int j = 0; j < grid.blocksZ(); ++j) {
            parkSegment(grid.StreetZ(j) + half, grid.StreetZ(j + 1) - half,
                        [&](double z, double off) {
                            Add(props, "car", grid.StreetX(i) + off, z, alongZ, false);
                        });
        }
    }
    for (int j = 0; j <= grid.blocksZ(); ++j) {
        for (int i = 0; i < grid.blocksX(); ++i) {
            parkSegment(grid.StreetX(i) + half, grid.StreetX(i + 1) - half,
                        [&](double x, double off) {
                            Add(props, "car", x, grid.StreetZ(j) + off, alongX, false);
                        });
        }
    }
}

}  // namespace ma::tools
