#pragma once

#include "tools/CityModel.h"

namespace ma::tools {

class GeneratorRandom;
class StreetGrid;
struct LocationParameters;

// The ambient world's ground plan: two lanes on every street (driving on the right), each a
// chain of waypoints, linked at every junction to a lane of the crossing street (where a car
// turns; a lane's last waypoint always turns), with the cars entering at the middle of the
// blocks; looped car tracks round groups of blocks; army spawn points at the junctions of the
// ring street at the map's edge.
void LayTraffic(const StreetGrid& grid, const LocationParameters& parameters,
                GeneratorRandom& random, CityModel& city);

}  // namespace ma::tools
