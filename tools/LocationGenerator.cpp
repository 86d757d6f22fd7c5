/*
 * Turns location parameters into a city model and the model into the text of a location file.
 * GenerateCity runs the layout steps in a fixed order on one random source, so the seed settles
 * the outcome and a step moved or added alters those after it. LocationFileText draws nothing: it
 * writes the outer braces, section names and commas by hand and leaves the values to the JSON
 * library, which gives long lists one element per line. The ordered JSON type keeps keys in the
 * order they are set here.
 */
#include "tools/LocationGenerator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "tools/CityBlocks.h"
#include "tools/GeneratorRandom.h"
#include "tools/LocationParameters.h"
#include "tools/StreetGrid.h"
#include "tools/StreetTraffic.h"

namespace ma::tools {

namespace {

using Json = nlohmann::ordered_json;

constexpr double kPi = 3.14159265358979323846;
// Monsters stand on the street, their feet at its surface.
constexpr double kSpawnHeight = 1.0;
// PlanBots draws an index below 3 into this list, so a change in its length has to be made there
// too.
const char* const kBotTypes[] = {"bully", "even", "timid"};

// The middle of every street between two junctions, in a seeded order; then greedily those far
// enough from every point taken.
std::vector<PlacedSpawn> PlaceSpawns(const StreetGrid& grid, const LocationParameters& p,
                                     GeneratorRandom& random) {
    // One candidate for each stretch of street, outer streets included: a grid of 3 by 3 blocks
    // gives 12 along z and 12 along x.
    std::vector<Point> candidates;
    for (int i = 0; i <= grid.blocksX(); ++i) {
        for (int j = 0; j < grid.blocksZ(); ++j) {
            candidates.push_back(
                {grid.StreetX(i), kSpawnHeight, (grid.StreetZ(j) + grid.StreetZ(j + 1)) * 0.5});
        }
    }
    for (int j = 0; j <= grid.blocksZ(); ++j) {
        for (int i = 0; i < grid.blocksX(); ++i) {
            candidates.push_back(
                {(grid.StreetX(i) + grid.StreetX(i + 1)) * 0.5, kSpawnHeight, grid.StreetZ(j)});
        }
    }
    // Shuffled by hand, from the back, with the generator's own draws: the result of std::shuffle
    // may differ between standard libraries, and one seed would then give different cities.
    for (std::size_t n = candidates.size(); n > 1; --n) {
        std::swap(candidates[n - 1], candidates[random.Below(static_cast<std::uint32_t>(n))]);
    }
    // One point per bot, one more, and the extras: 7 bots and 2 extra points make 10.
    const auto wanted = static_cast<std::size_t>(p.bots + 1 + p.extraSpawnPoints);
    std::vector<PlacedSpawn> spawns;
    for (const Point& c : candidates) {
        if (spawns.size() == wanted) break;
        // With nothing taken yet the test holds, so the first candidate is accepted whatever the
        // distance asked for.
        const bool apart = std::all_of(spawns.begin(), spawns.end(), [&](const PlacedSpawn& s) {
            return std::hypot(s.position.x - c.x, s.position.z - c.z) >= p.spawnDistance;
        });
        if (!apart) continue;
        // The angle from +z towards +x of the direction to the origin: a point at x 40, z 0 gets
        // -90, one at x 0, z -40 gets 0.
        const double yaw = std::round(std::atan2(-c.x, -c.z) * 180.0 / kPi);
        // A point at x 0, z 40 yields -180 because -c.x is a negative zero; it is stored as 180,
        // so that this direction has one value. Adding 0.0 clears a negative zero.
        spawns.push_back({Rounded(c), yaw == -180.0 ? 180.0 : yaw + 0.0});
    }
    // Too few points is an error, not a shorter list. The greedy choice does not try other
    // combinations, so another seed may still find room.
    if (spawns.size() < wanted) {
        throw std::invalid_argument("spawnDistance: the streets hold only " +
                                    std::to_string(spawns.size()) + " of the " +
                                    std::to_string(wanted) + " spawn points that far apart");
    }
    return spawns;
}

std::vector<PlannedBot> PlanBots(const StreetGrid& grid, const LocationParameters& p,
                                 GeneratorRandom& random) {
    const Footprint map = grid.Map();
    // The shorter side sets the patrol radii, so a long, narrow map does not stretch them.
    const double span = std::min(map.maxX - map.minX, map.maxZ - map.minZ);
    std::vector<PlannedBot> bots;
    for (int n = 0; n < p.bots; ++n) {
        PlannedBot bot;
        bot.type = kBotTypes[random.Below(3)];
        bot.aroundCentre = !random.Chance(0.3);
        if (bot.aroundCentre) {
            // Its own quarter of town, round a junction.
            const int i =
                static_cast<int>(random.Below(static_cast<std::uint32_t>(grid.blocksX() + 1)));
            const int j =
                static_cast<int>(random.Below(static_cast<std::uint32_t>(grid.blocksZ() + 1)));
            bot.centre = Rounded(Point{grid.StreetX(i), kSpawnHeight, grid.StreetZ(j)});
            // A quarter of the span within limits: 200 gives 50, while 60 would give 15 and is
            // raised to 20.
            bot.radius = Rounded(std::clamp(span * 0.25, 20.0, 120.0));
        } else {
            bot.radius = Rounded(span * 0.4);
        }
        // Rounded to half steps: a draw of 3.3 becomes 3.5. The results run from 2.5 to 4.5, the
        // two ends coming up half as often as the values between.
        bot.updatePointRate = std::round(random.Uniform(2.5, 4.5) * 2.0) * 0.5;
        bot.detection = random.Chance(0.5);
        bots.push_back(bot);
    }
    return bots;
}

Json Vec(Point p) {
    return Json::array({p.x, p.y, p.z});
}

Json PropJson(const PlacedProp& prop) {
    return Json{{"kind", prop.kind},
                {"position", Vec(prop.position)},
                {"size", Vec(prop.size)},
                {"destroy", prop.parts ? "parts" : "shrink"}};
}

// Tests whether an index is present, not its value: index 0 is written as 0, and a missing one as
// null, so the key stays in the file.
Json Index(const std::optional<std::size_t>& index) {
    return index ? Json(*index) : Json(nullptr);
}

Json WaypointJson(const PlacedWaypoint& w) {
    return Json{{"position", Vec(w.position)},
                {"next", Index(w.next)},
                {"previous", Index(w.previous)},
                {"link", Index(w.link)}};
}

Json BotJson(const PlannedBot& bot) {
    Json patrol;
    // RandomPatrolAroundMap goes with a centre of the bot's own, written below as mapCenter. The
    // other strategy is written without that key.
    patrol["strategy"] = bot.aroundCentre ? "RandomPatrolAroundMap" : "RandomPointsPatrol";
    patrol["radius"] = bot.radius;
    patrol["updatePointRate"] = bot.updatePointRate;
    if (bot.aroundCentre) patrol["mapCenter"] = Vec(bot.centre);
    return Json{{"type", bot.type}, {"patrol", patrol}, {"detection", bot.detection}};
}

// A list written one element per line at `indent`.
std::string Lines(const std::vector<Json>& items, const std::string& indent) {
    // The opening bracket follows the text already on the line, so `indent` applies to the closing
    // one, with elements two spaces deeper. An empty list stays on one line.
    if (items.empty()) return "[]";
    std::string text = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += indent + "  " + items[i].dump() + (i + 1 < items.size() ? ",\n" : "\n");
    }
    return text + indent + "]";
}

// Keeps the order of the items, which matters for waypoints: they refer to each other by their
// place in the list.
template <typename T, typename F>
std::vector<Json> Each(const std::vector<T>& items, F toJson) {
    std::vector<Json> out;
    out.reserve(items.size());
    for (const T& item : items) out.push_back(toJson(item));
    return out;
}

}  // namespace

CityModel GenerateCity(const LocationParameters& parameters) {
    CheckParameters(parameters);
    const StreetGrid grid(parameters);
    GeneratorRandom random(parameters.seed);
    CityModel city;
    city.map = grid.Map();
    city.spawns = PlaceSpawns(grid, parameters, random);
    city.bots = PlanBots(grid, parameters, random);
    FurnishBlocks(grid, parameters, random, city.props);
    ParkCars(grid, parameters, random, city.props);
    LayTraffic(grid, parameters, random, city);
    return city;
}

std::string LocationFileText(const LocationParameters& parameters, const CityModel& city) {
    // Rounded here because GenerateCity takes the bounds straight from the grid, whereas spawns
    // and props are rounded when placed.
    const Json map{{"minX", Rounded(city.map.minX)},
                   {"maxX", Rounded(city.map.maxX)},
                   {"minZ", Rounded(city.map.minZ)},
                   {"maxZ", Rounded(city.map.maxZ)}};
    const Json camera{{"offset", {0, 24, -16}}, {"angles", {56, 0, 0}}, {"smoothing", 5}};
    std::string text = "{\n";
    text += "  \"generator\": " + ToJson(parameters).dump() + ",\n";
    text += "  \"map\": " + map.dump() + ",\n";
    text += "  \"spawns\": {\n    \"positioner\": \"MonsterPositioner\",\n    \"points\": " +
            Lines(Each(city.spawns,
                       [](const PlacedSpawn& s) {
                           return Json{{"position", Vec(s.position)},
                                       {"rotation", Json::array({0, s.yaw, 0})}};
                       }),
                  "    ") +
            "\n  },\n";
    text += "  \"camera\": " + camera.dump() + ",\n";
    // Without timers the whole section is left out, not written as an empty object.
    if (!parameters.timers.empty()) {
        Json timers = Json::object();
        for (const auto& [key, seconds] : parameters.timers) timers[key] = seconds;
        text += "  \"timers\": " + timers.dump() + ",\n";
    }
    text += "  \"bots\": {\n    \"killer\": " + std::string(parameters.killer ? "true" : "false") +
            ",\n    \"list\": " + Lines(Each(city.bots, BotJson), "    ") + "\n  },\n";
    text += "  \"props\": " + Lines(Each(city.props, PropJson), "  ") + ",\n";
    text += "  \"traffic\": {\n    \"waypoints\": " +
            Lines(Each(city.waypoints, WaypointJson), "    ") +
            ",\n    \"spawnPoints\": " + Json(city.trafficSpawns).dump() + "\n  },\n";
    text += "  \"carTracks\": " +
            Lines(Each(city.tracks,
                       [](const PlacedTrack& t) {
                           return Json{{"points", Each(t.points, Vec)}, {"looped", t.looped}};
                       }),
                  "  ") +
            ",\n";
    // The last section, so no comma follows it; a section added after it needs one here.
    text += "  \"army\": { \"spawnPoints\": " + Json(Each(city.armySpawns, Vec)).dump() + " }\n";
    return text + "}\n";
}

std::string GenerateLocationFile(const LocationParameters& parameters) {
    return LocationFileText(parameters, GenerateCity(parameters));
}

}  // namespace ma::tools
