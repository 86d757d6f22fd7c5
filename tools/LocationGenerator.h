#pragma once

#include <string>

#include "tools/CityModel.h"

namespace ma::tools {

struct LocationParameters;

// A whole location from its parameters; the same parameters always give the same city.
// Throws std::invalid_argument for parameters out of range, or when the streets have no room
// for the spawn points asked for.
CityModel GenerateCity(const LocationParameters& parameters);

// The location file of a city: the parameters it came from (under "generator", which the game
// does not read), then the members the game reads, one prop, waypoint or point per line.
std::string LocationFileText(const LocationParameters& parameters, const CityModel& city);

// Both in one: what `generate-location` writes.
std::string GenerateLocationFile(const LocationParameters& parameters);

}  // namespace ma::tools
