#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ma::tools {

// What the location generator lays out: a grid of city blocks between streets, furnished from a
// seed. Lengths in metres, densities as the share of places used.
struct LocationParameters {
    std::uint32_t seed = 1;
    int blocksX = 4;
    int blocksZ = 3;
    // Each block's side, kerb to kerb.
    double blockSize = 32.0;
    double streetWidth = 12.0;
    // Of the lots along a block's kerbs, those with a house.
    double houseDensity = 0.8;
    // Of the places for trees in yards and parks.
    double treeDensity = 0.5;
    // Of the parking places along the kerbs.
    double carDensity = 0.4;
    // Of the places on the pavements (benches, hydrants, street trees).
    double propDensity = 0.6;
    // Blocks that are parks, and downtown blocks of towers, counted from the centre outwards.
    int parks = 1;
    int downtownBlocks = 1;
    int bots = 5;
    // Whether the bot killer runs.
    bool killer = true;
    // Spawn points beyond one per monster, and how far apart any two stand.
    int extraSpawnPoints = 3;
    double spawnDistance = 25.0;
    int carTracks = 3;
    // The location's own timer lengths by key of match.json's "timers" (e.g. "match": 120).
    std::map<std::string, int> timers;
};

// The parameters as the generator records them in the file it writes, and back. Reading checks
// every member's type and range and throws std::invalid_argument naming the member.
nlohmann::ordered_json ToJson(const LocationParameters& parameters);
LocationParameters ParametersFromJson(const nlohmann::json& doc);

// The same checks for parameters set in code or on a command line.
void CheckParameters(const LocationParameters& parameters);

}  // namespace ma::tools
