/*
 * Checks the location generator against the shipped files and against the rules a playable city
 * has to meet. The parameters are read from the "generator" member of each shipped file, so a file
 * holds all that is needed to produce it again. One test compares the regenerated text, one loads
 * the content and checks the geometry of props, spawn points, traffic and army, and one feeds in
 * bad parameters and expects them to be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "match/SpawnPointsPreset.h"
#include "scenes/GameContent.h"
#include "support/TestContent.h"
#include "support/TestEngine.h"
#include "tools/LocationGenerator.h"
#include "tools/LocationParameters.h"
#include "tools/StreetGrid.h"

namespace ma {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tools::LocationParameters;

// The shipped locations the generator wrote, by scene name.
const char* const kGenerated[] = {"Harbor", "Riverside", "Capital"};

// Binary mode keeps line endings as they are on disk, which the byte comparison needs. A file that
// cannot be opened gives an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Content files have lower-case names: "Harbor" becomes harbor.json in the content directory.
fs::path FileOf(const std::string& location) {
    std::string name = location;
    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    return fs::path(MA_CONTENT_DIR) / (name + ".json");
}

LocationParameters ParametersOf(const std::string& location) {
    return tools::ParametersFromJson(json::parse(ReadText(FileOf(location)))["generator"]);
}

// A prop's ground rectangle.
struct Box {
    float minX, maxX, minZ, maxZ;
    // Points into the layout's own prop list, so the layout must outlive the boxes.
    const PropPlacement* prop;
    // The comparisons are strict, so a point exactly on a wall line counts as outside.
    bool Contains(Vector3 p) const { return p.x > minX && p.x < maxX && p.z > minZ && p.z < maxZ; }
};

// The position is taken as the prop's centre: one of width 4 at x = 10 covers 8 to 12.
std::vector<Box> BoxesOf(const LocationLayout& layout) {
    std::vector<Box> boxes;
    for (const PropPlacement& prop : layout.props) {
        const Vector3 half = prop.size * 0.5f;
        boxes.push_back({prop.position.x - half.x, prop.position.x + half.x,
                         prop.position.z - half.z, prop.position.z + half.z, &prop});
    }
    return boxes;
}

// The first two props whose ground rectangles overlap (more than a millimetre), if any.
std::string FirstOverlap(std::vector<Box> boxes) {
    // Sorting by left edge lets the inner loop stop at the first box that starts past box i's
    // right edge, as no later one can reach back to it. The boxes are passed by value, so the
    // caller's order is untouched.
    std::sort(boxes.begin(), boxes.end(),
              [](const Box& a, const Box& b) { return a.minX < b.minX; });
    // Props may touch: with one box ending at 5 and the next starting at 4.9995 there is no
    // overlap, because 4.9995 is not below 4.999.
    constexpr float kSlack = 1e-3f;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t k = i + 1; k < boxes.size() && boxes[k].minX < boxes[i].maxX - kSlack;
             ++k) {
            // The sort says nothing about z, so both directions have to be compared here.
            if (boxes[k].minZ < boxes[i].maxZ - kSlack && boxes[i].minZ < boxes[k].maxZ - kSlack) {
                const Vector3 a = boxes[i].prop->position;
                const Vector3 b = boxes[k].prop->position;
                return boxes[i].prop->kind + " at " + std::to_string(a.x) + "," +
                       std::to_string(a.z) + " and " + boxes[k].prop->kind + " at " +
                       std::to_string(b.x) + "," + std::to_string(b.z);
            }
        }
    }
    return {};
}

TEST(LocationGeneratorTest, TheShippedLocationsAreWhatTheirParametersGenerate) {
    for (const char* location : kGenerated) {
        SCOPED_TRACE(location);
        const std::string shipped = ReadText(FileOf(location));
        // Stops on a missing or empty file, which ParametersOf could not parse.
        ASSERT_FALSE(shipped.empty());
        // Byte for byte: a hand edit, or a change to the generator, shows here.
        EXPECT_TRUE(tools::GenerateLocationFile(ParametersOf(location)) == shipped)
            << "regenerate it: generate-location --from " << FileOf(location).string() << " --out "
            << FileOf(location).string();
    }
    LocationParameters other = ParametersOf("Harbor");
    // Guards against a generator that ignores its seed: the next seed has to give a different
    // file.
    other.seed += 1;
    EXPECT_NE(tools::GenerateLocationFile(other), ReadText(FileOf("Harbor")));
}

TEST(LocationGeneratorTest, GeneratedLocationsKeepStreetsClearAndSpawnPointsApart) {
    test::TestEngine engine;
    const GameContent content = test::LoadShippedContent(engine);
    std::size_t largest = 0;
    for (const char* location : kGenerated) {
        SCOPED_TRACE(location);
        const LocationParameters parameters = ParametersOf(location);
        const tools::StreetGrid grid(parameters);
        // Throws if the location was not loaded, which also ends the test when the shipped content
        // failed to load.
        const LocationLayout& layout = content.locations.at(location);
        largest = std::max(largest, layout.props.size());
        EXPECT_GE(layout.props.size(), 300u);
        EXPECT_EQ(layout.bots.bots.size(), static_cast<std::size_t>(parameters.bots));

        // Nothing stands in anything else: no prop in a house, none on another.
        const std::vector<Box> boxes = BoxesOf(layout);
        EXPECT_EQ(FirstOverlap(boxes), "");
        std::vector<Box> houses;
        for (const Box& box : boxes) {
            // Houses are recognised by their destroy style, the one that breaks into parts.
            if (box.prop->destroyStyle == DestroyStyle::Parts) houses.push_back(box);
        }
        // The division drops the remainder: 305 props give 30, so at least 31 houses are needed.
        EXPECT_GT(houses.size(), layout.props.size() / 10);
        const auto onStreetOutOfHouses = [&](Vector3 p, const char* what) {
            EXPECT_TRUE(grid.OnStreet(p.x, p.z)) << what << " at " << p.x << "," << p.z;
            for (const Box& house : houses) {
                EXPECT_FALSE(house.Contains(p)) << what << " in a house at " << p.x << "," << p.z;
            }
        };

        const auto& spawns = layout.spawns.preset->SpawnPoints();
        // One point for each bot, one for the player, and the extra ones.
        EXPECT_EQ(spawns.size(),
                  static_cast<std::size_t>(parameters.bots + 1 + parameters.extraSpawnPoints));
        for (std::size_t i = 0; i < spawns.size(); ++i) {
            onStreetOutOfHouses(spawns[i].Position(), "a spawn point");
            for (std::size_t k = i + 1; k < spawns.size(); ++k) {
                const Vector3 apart = spawns[i].Position() - spawns[k].Position();
                // Distance is measured on the ground, ignoring height, and each pair is compared
                // once. The small allowance absorbs float rounding in the stored coordinates.
                EXPECT_GE(std::hypot(apart.x, apart.z), parameters.spawnDistance - 1e-3);
            }
        }
        // Without this an empty list would pass, since the loop below would check nothing.
        ASSERT_FALSE(layout.traffic.waypoints.empty());
        for (const TrafficWaypoint& waypoint : layout.traffic.waypoints) {
            onStreetOutOfHouses(waypoint.position, "a waypoint");
            // Every lane goes on, straight or round a corner.
            EXPECT_TRUE(waypoint.next || waypoint.link);
        }
        EXPECT_FALSE(layout.traffic.spawnPoints.empty());
        EXPECT_EQ(layout.carTracks.size(), static_cast<std::size_t>(parameters.carTracks));
        for (const CarTrack& track : layout.carTracks) {
            for (const Vector3 point : track.points) onStreetOutOfHouses(point, "a car track");
        }
        ASSERT_FALSE(layout.army.spawnPoints.empty());
        for (const Vector3 point : layout.army.spawnPoints) {
            onStreetOutOfHouses(point, "an army spawn point");
            const MapRect& map = layout.map;
            // The distance to the nearest map edge: on a map from -100 to 100 both ways, the point
            // (95, 20) gives the smallest of 195, 5, 120 and 80, which is 5. Army points must lie
            // within one street width of an edge.
            const float edge = std::min(
                {point.x - map.minX, map.maxX - point.x, point.z - map.minZ, map.maxZ - point.z});
            EXPECT_LE(edge, parameters.streetWidth);
        }
    }
    // Just one of the locations has to be this large; the lower bound above applies to each.
    EXPECT_GE(largest, 5000u);
}

TEST(LocationGeneratorTest, ParametersOutOfRangeAreRefusedByName) {
    // Each document holds a single faulty member: a value out of range, a list of the wrong
    // length, a wrong type or an unknown name. The second element is the name the message must
    // begin with, with nested members written as a dotted path.
    const std::pair<json, const char*> cases[] = {
        {{{"blocks", {0, 3}}}, "blocks"},
        {{{"blocks", {3}}}, "blocks"},
        {{{"streetWidth", 4}}, "streetWidth"},
        {{{"houseDensity", 1.5}}, "houseDensity"},
        {{{"parks", 20}}, "parks"},
        {{{"seed", -1}}, "seed"},
        {{{"bots", "five"}}, "bots"},
        {{{"timers", {{"lunch", 30}}}}, "timers.lunch"},
        {{{"colour", "red"}}, "colour"},
    };
    for (const auto& [doc, member] : cases) {
        SCOPED_TRACE(doc.dump());
        try {
            tools::ParametersFromJson(doc);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& fault) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // "starts with" test.
            EXPECT_EQ(std::string(fault.what()).rfind(member, 0), 0u) << fault.what();
        }
    }
    LocationParameters crowded;
    // Set on the struct directly, so the JSON checks are not involved and GenerateCity itself has
    // to refuse spawn points 500 apart.
    crowded.spawnDistance = 500.0;
    EXPECT_THROW(tools::GenerateCity(crowded), std::invalid_argument);
}

}  // namespace
}  // namespace ma
