/*
 * Fills the city's waypoints, traffic spawns, tracks and army spawns from the street grid.
 * LayTraffic drives a TrafficBuilder through three steps. Lanes come first, each appended to the
 * shared waypoint list as a chain, and are then linked to one another at the junctions; the closed
 * tracks and the army spawns follow. Waypoints refer to each other by index into that list, so
 * nothing may be removed from it or reordered afterwards. Links and tracks draw from the same
 * random source, which makes the order of the steps part of what a seed produces.
 */
#include "tools/StreetTraffic.h"

#include <map>
#include <vector>

#include "tools/GeneratorRandom.h"
#include "tools/LocationParameters.h"
#include "tools/StreetGrid.h"

namespace ma::tools {

namespace {

// One lane of a street: along z (street `line` = i) or along x (line = j), driving toward
// rising (+1) or falling (-1) coordinates. By junction (the crossing street's index): the
// waypoint before it and the one after it, where the lane has them.
struct Lane {
    bool alongZ = true;
    int line = 0;
    int direction = 1;
    // Has no entry for the lane's first junction, as `after` has none for its last: there is no
    // street to come from or go on to.
    std::map<int, std::size_t> before;
    std::map<int, std::size_t> after;
};

class TrafficBuilder {
public:
    TrafficBuilder(const StreetGrid& grid, GeneratorRandom& random, CityModel& city)
        : grid_(grid), random_(random), city_(city), quarter_(grid.streetWidth() * 0.25) {}

    void LayLanes() {
        for (int i = 0; i <= grid_.blocksX(); ++i) {
            for (const int direction : {1, -1}) LayLane(true, i, direction);
        }
        for (int j = 0; j <= grid_.blocksZ(); ++j) {
            for (const int direction : {1, -1}) LayLane(false, j, direction);
        }
        // Linking waits until every lane is laid, since a lane may turn into one that is laid
        // later.
        for (const Lane& lane : lanes_) Link(lane);
    }

    void LayTracks(int count) {
        for (int n = 0; n < count; ++n) {
            // Picks two different streets each way, so a track encloses at least one block. With 4
            // blocks along x and i0 = 3, the second draw is from one value only and i1 is 4, the
            // last street.
            const int i0 =
                static_cast<int>(random_.Below(static_cast<std::uint32_t>(grid_.blocksX())));
            const int i1 =
                i0 + 1 +
                static_cast<int>(random_.Below(static_cast<std::uint32_t>(grid_.blocksX() - i0)));
            const int j0 =
                static_cast<int>(random_.Below(static_cast<std::uint32_t>(grid_.blocksZ())));
            const int j1 =
                j0 + 1 +
                static_cast<int>(random_.Below(static_cast<std::uint32_t>(grid_.blocksZ() - j0)));
            city_.tracks.push_back(Loop(i0, i1, j0, j1));
        }
    }

    void LayArmySpawns() {
        const int nx = grid_.blocksX();
        const int nz = grid_.blocksZ();
        for (int i = 0; i <= nx; ++i) {
            city_.armySpawns.push_back(Rounded(Point{grid_.StreetX(i), 0.0, grid_.StreetZ(0)}));
            city_.armySpawns.push_back(Rounded(Point{grid_.StreetX(i), 0.0, grid_.StreetZ(nz)}));
        }
        // Starts at 1 and stops before nz because the loop above has already placed the four
        // corners. A 4 by 3 grid gets 10 + 4 = 14 points.
        for (int j = 1; j < nz; ++j) {
            city_.armySpawns.push_back(Rounded(Point{grid_.StreetX(0), 0.0, grid_.StreetZ(j)}));
            city_.armySpawns.push_back(Rounded(Point{grid_.StreetX(nx), 0.0, grid_.StreetZ(j)}));
        }
    }

private:
    // Along the lane's own street, and where its crossing streets are.
    double Crossing(bool alongZ, int k) const {
        return alongZ ? grid_.StreetZ(k) : grid_.StreetX(k);
    }

    Point At(bool alongZ, int line, int direction, double t) const {
        // Driving on the right: toward +z that is +x, toward +x it is -z.
        if (alongZ) return Rounded(Point{grid_.StreetX(line) + direction * quarter_, 0.0, t});
        return Rounded(Point{t, 0.0, grid_.StreetZ(line) - direction * quarter_});
    }

    // Appends a waypoint and, within a lane, joins it both ways to the one before it. Returns its
    // index, which stays valid as the vector grows, unlike a pointer or reference.
    std::size_t Add(Point position) {
        PlacedWaypoint waypoint;
        waypoint.position = position;
        if (!city_.waypoints.empty() && chained_) {
            waypoint.previous = city_.waypoints.size() - 1;
            city_.waypoints.back().next = city_.waypoints.size();
        }
        chained_ = true;
        city_.waypoints.push_back(waypoint);
        return city_.waypoints.size() - 1;
    }

    // Lays three waypoints per block: after a junction, mid-block and before the next junction. On
    // a street along z with 12 m streets, 32 m blocks and junctions at -66 and -22, the lane
    // toward +z gets -59, -44 and -29, and the middle one is also a traffic spawn.
    void LayLane(bool alongZ, int line, int direction) {
        Lane lane{alongZ, line, direction, {}, {}};
        const int last = alongZ ? grid_.blocksZ() : grid_.blocksX();
        // Stop a junction's length before and after it.
        const double clearance = grid_.streetWidth() * 0.5 + 1.0;
        // Keeps the first waypoint of this lane from being joined to the last one of the lane
        // before.
        chained_ = false;
        for (int n = 0; n <= last; ++n) {
            // Counts junctions in driving order, so a lane toward falling coordinates begins at
            // the highest index.
            const int k = direction > 0 ? n : last - n;
            const double c = Crossing(alongZ, k);
            if (n > 0) lane.before[k] = Add(At(alongZ, line, direction, c - direction * clearance));
            if (n == last) break;
            lane.after[k] = Add(At(alongZ, line, direction, c + direction * clearance));
            const double middle = (c + Crossing(alongZ, k + direction)) * 0.5;
            city_.trafficSpawns.push_back(Add(At(alongZ, line, direction, middle)));
        }
        lanes_.push_back(std::move(lane));
    }

    // At each junction the lane turns into one of the crossing street's lanes, just past it.
    void Link(const Lane& lane) {
        for (const auto& [k, before] : lane.before) {
            std::vector<std::size_t> turns;
            for (const Lane& other : lanes_) {
                // Only lanes of the street crossing at junction k qualify. There the other lane's
                // own junction index is this lane's line, hence the lookup below.
                if (other.alongZ == lane.alongZ || other.line != k) continue;
                // At the map's edge one of the crossing lanes ends at this junction and has no way
                // out, which leaves a single choice; elsewhere there are two.
                if (const auto exit = other.after.find(lane.line); exit != other.after.end()) {
                    turns.push_back(exit->second);
                }
            }
            if (!turns.empty()) {
                city_.waypoints[before].link =
                    turns[random_.Below(static_cast<std::uint32_t>(turns.size()))];
            }
        }
    }

    // Round the blocks i0..i1 by j0..j1, driving on the right, against the clock, through every
    // junction on the way.
    PlacedTrack Loop(int i0, int i1, int j0, int j1) const {
        PlacedTrack track;
        track.looped = true;
        // The offsets push the loop outward from the centre lines, which is the right-hand lane on
        // all four sides when driving toward +x along the bottom first.
        const double left = grid_.StreetX(i0) - quarter_;
        const double right = grid_.StreetX(i1) + quarter_;
        const double bottom = grid_.StreetZ(j0) - quarter_;
        const double top = grid_.StreetZ(j1) + quarter_;
        const auto add = [&](double x, double z) {
            track.points.push_back(Rounded(Point{x, 0.0, z}));
        };
        // Each corner is added once and the start is not repeated at the end. A track round one
        // block has 4 points, round 2 by 1 blocks 6.
        add(left, bottom);
        for (int i = i0 + 1; i < i1; ++i) add(grid_.StreetX(i), bottom);
        add(right, bottom);
        for (int j = j0 + 1; j < j1; ++j) add(right, grid_.StreetZ(j));
        add(right, top);
        for (int i = i1 - 1; i > i0; --i) add(grid_.StreetX(i), top);
        add(left, top);
        for (int j = j1 - 1; j > j0; --j) add(left, grid_.StreetZ(j));
        return track;
    }

    const StreetGrid& grid_;
    GeneratorRandom& random_;
    CityModel& city_;
    // From a street's centre line to the middle of a lane: 3 m on a 12 m street.
    double quarter_;
    std::vector<Lane> lanes_;
    bool chained_ = false;
};

}  // namespace

void LayTraffic(const StreetGrid& grid, const LocationParameters& parameters,
                GeneratorRandom& random, CityModel& city) {
    TrafficBuilder builder(grid, random, city);
    builder.LayLanes();
    builder.LayTracks(parameters.carTracks);
    builder.LayArmySpawns();
}

}  // namespace ma::tools
