#pragma once

#include <vector>

#include "tools/CityModel.h"

namespace ma::tools {

class GeneratorRandom;
class StreetGrid;
struct LocationParameters;

// Furnishes every block: houses in lots along its kerbs with trees in the yard behind them,
// towers and a kiosk downtown, trees, paths, benches and a kiosk in a park; benches, hydrants
// and trees on every block's pavement. Downtown blocks are those nearest the centre, parks the
// next ones.
void FurnishBlocks(const StreetGrid& grid, const LocationParameters& parameters,
                   GeneratorRandom& random, std::vector<PlacedProp>& props);

// Cars parked along both kerbs of every street, clear of the junctions.
void ParkCars(const StreetGrid& grid, const LocationParameters& parameters, GeneratorRandom& random,
              std::vector<PlacedProp>& props);

}  // namespace ma::tools
