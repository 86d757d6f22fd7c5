/*
 * Reads, writes and checks the generator's parameters as JSON. ParametersFromJson starts from the
 * defaults, overwrites what the document gives and hands the result to CheckParameters, so an
 * absent member is no error while a mistyped one is. The small readers at the top test a member's
 * type before taking its value, and failures go through Require. ToJson is the other direction,
 * and what it writes has to stay readable by ParametersFromJson.
 */
#include "tools/LocationParameters.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace ma::tools {

namespace {

// The timers a location may set, as match.json names them.
const std::set<std::string> kTimerKeys = {"countdown", "match", "pause", "resume", "repair"};

// The message puts the member first, as in "bots: must be 0 to 64".
void Require(bool holds, const std::string& member, const std::string& problem) {
    if (!holds) throw std::invalid_argument(member + ": " + problem);
}

// Whole numbers pass too, so 32 reads as 32.0. A member that is present but null is not absent: it
// fails the type test instead of giving the fallback.
double Number(const nlohmann::json& doc, const char* key, double fallback) {
    if (!doc.contains(key)) return fallback;
    Require(doc[key].is_number(), key, "must be a number");
    return doc[key].get<double>();
}

// Goes by how the number is written: 3 passes, while 3.0 is held as floating point and refused.
long long Whole(const nlohmann::json& doc, const char* key, long long fallback) {
    if (!doc.contains(key)) return fallback;
    Require(doc[key].is_number_integer(), key, "must be a whole number");
    return doc[key].get<long long>();
}

// Reads through the wider type first, so 3000000000 is refused by the range test instead of being
// narrowed to some other int.
int SmallWhole(const nlohmann::json& doc, const char* key, int fallback) {
    const long long value = Whole(doc, key, fallback);
    Require(value >= 0 && value <= std::numeric_limits<int>::max(), key, "is out of range");
    return static_cast<int>(value);
}

// NaN fails both comparisons, so it is refused as well.
void RequireShare(double share, const char* member) {
    Require(share >= 0.0 && share <= 1.0, member, "must be between 0 and 1");
}

}  // namespace

void CheckParameters(const LocationParameters& p) {
    Require(p.blocksX >= 1 && p.blocksX <= 40, "blocks", "must be 1 to 40 blocks each way");
    Require(p.blocksZ >= 1 && p.blocksZ <= 40, "blocks", "must be 1 to 40 blocks each way");
    // Below this a block holds no house behind its pavement.
    Require(p.blockSize >= 20.0 && p.blockSize <= 120.0, "blockSize", "must be 20 to 120 m");
    // Two lanes and a parking strip on either side.
    Require(p.streetWidth >= 10.0 && p.streetWidth <= 30.0, "streetWidth", "must be 10 to 30 m");
    RequireShare(p.houseDensity, "houseDensity");
    RequireShare(p.treeDensity, "treeDensity");
    RequireShare(p.carDensity, "carDensity");
    RequireShare(p.propDensity, "propDensity");
    // Both block counts are known to be 1 to 40 by now, so the product is at most 1600. With 4 by
    // 3 blocks, 1 park and 11 downtown blocks fit; 1 and 12 do not.
    Require(p.parks + p.downtownBlocks <= p.blocksX * p.blocksZ, "parks",
            "parks and downtown blocks are more than the blocks");
    Require(p.bots >= 0 && p.bots <= 64, "bots", "must be 0 to 64");
    Require(p.spawnDistance > 0.0, "spawnDistance", "must be above 0");
    for (const auto& [key, seconds] : p.timers) {
        Require(kTimerKeys.count(key) > 0, "timers." + key, "is not a timer of match.json");
        Require(seconds >= 0, "timers." + key, "must not be negative");
    }
}

// The ordered document keeps the members in the order set here. A member added here also needs its
// name in `known` below, or a file just written is refused when read back.
nlohmann::ordered_json ToJson(const LocationParameters& p) {
    nlohmann::ordered_json doc;
    doc["seed"] = p.seed;
    doc["blocks"] = {p.blocksX, p.blocksZ};
    doc["blockSize"] = p.blockSize;
    doc["streetWidth"] = p.streetWidth;
    doc["houseDensity"] = p.houseDensity;
    doc["treeDensity"] = p.treeDensity;
    doc["carDensity"] = p.carDensity;
    doc["propDensity"] = p.propDensity;
    doc["parks"] = p.parks;
    doc["downtownBlocks"] = p.downtownBlocks;
    doc["bots"] = p.bots;
    doc["killer"] = p.killer;
    doc["extraSpawnPoints"] = p.extraSpawnPoints;
    doc["spawnDistance"] = p.spawnDistance;
    doc["carTracks"] = p.carTracks;
    // Set before the loop so that a location without timers still records an empty object.
    doc["timers"] = nlohmann::ordered_json::object();
    for (const auto& [key, seconds] : p.timers) doc["timers"][key] = seconds;
    return doc;
}

LocationParameters ParametersFromJson(const nlohmann::json& doc) {
    Require(doc.is_object(), "generator", "must be an object");
    static const std::set<std::string> known = {
        "seed",        "blocks",     "blockSize",        "streetWidth",   "houseDensity",
        "treeDensity", "carDensity", "propDensity",      "parks",         "downtownBlocks",
        "bots",        "killer",     "extraSpawnPoints", "spawnDistance", "carTracks",
        "timers"};
    // Refusing unknown names keeps a misspelt member, say "blocksize", from quietly leaving the
    // default in place.
    for (const auto& [key, value] : doc.items()) {
        Require(known.count(key) > 0, key, "is not a parameter of the generator");
    }
    LocationParameters p;
    // Not read with SmallWhole, because half of the seed's range lies above the largest int:
    // 4294967295 passes, 4294967296 does not.
    const long long seed = Whole(doc, "seed", p.seed);
    Require(seed >= 0 && seed <= std::numeric_limits<std::uint32_t>::max(), "seed",
            "must be a 32-bit whole number");
    p.seed = static_cast<std::uint32_t>(seed);
    if (doc.contains("blocks")) {
        const nlohmann::json& blocks = doc["blocks"];
        Require(blocks.is_array() && blocks.size() == 2, "blocks", "must be [x, z]");
        Require(blocks[0].is_number_integer() && blocks[1].is_number_integer(), "blocks",
                "must be whole numbers");
        p.blocksX = blocks[0].get<int>();
        p.blocksZ = blocks[1].get<int>();
    }
    p.blockSize = Number(doc, "blockSize", p.blockSize);
    p.streetWidth = Number(doc, "streetWidth", p.streetWidth);
    p.houseDensity = Number(doc, "houseDensity", p.houseDensity);
    p.treeDensity = Number(doc, "treeDensity", p.treeDensity);
    p.carDensity = Number(doc, "carDensity", p.carDensity);
    p.propDensity = Number(doc, "propDensity", p.propDensity);
    p.parks = SmallWhole(doc, "parks", p.parks);
    p.downtownBlocks = SmallWhole(doc, "downtownBlocks", p.downtownBlocks);
    p.bots = SmallWhole(doc, "bots", p.bots);
    if (doc.contains("killer")) {
        Require(doc["killer"].is_boolean(), "killer", "must be true or false");
        p.killer = doc["killer"].get<bool>();
    }
    p.extraSpawnPoints = SmallWhole(doc, "extraSpawnPoints", p.extraSpawnPoints);
    p.spawnDistance = Number(doc, "spawnDistance", p.spawnDistance);
    p.carTracks = SmallWhole(doc, "carTracks", p.carTracks);
    if (doc.contains("timers")) {
        Require(doc["timers"].is_object(), "timers", "must be an object");
        for (const auto& [key, value] : doc["timers"].items()) {
            Require(value.is_number_integer(), "timers." + key, "must be a whole number");
            p.timers[key] = value.get<int>();
        }
    }
    // Blocks, lengths, shares and timers have only had their types tested so far; their ranges and
    // the timer names are settled here.
    CheckParameters(p);
    return p;
}

}  // namespace ma::tools
