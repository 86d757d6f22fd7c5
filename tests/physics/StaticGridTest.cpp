#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include "platform/physics/StaticGrid.h"

namespace ma {
namespace {

// The grid on its own against a brute-force list of what it holds, through the changes that move
// its layout around: cells outgrowing their room and their blocks laid out again, the dense array
// growing, and the switch to hashed cells (a far outlier) and back (enough entries); with props
// of every size, from those of the finest level to those too large for any.
class StaticGridTest : public ::testing::Test {
protected:
    static constexpr float kSide = 200.0f;

    Aabb RandomBox(float maxHalf) {
        std::uniform_real_distribution<float> coordinate(0.0f, kSide);
        std::uniform_real_distribution<float> half(0.05f, maxHalf);
        std::uniform_real_distribution<float> height(-2.0f, 6.0f);
        const Vector3 c{coordinate(random), height(random), coordinate(random)};
        const Vector3 h{half(random), half(random), half(random)};
        return {c - h, c + h};
    }

    void Insert(std::uint32_t collider, const Aabb& bounds) {
        GridShape shape;
        shape.layer = static_cast<std::uint8_t>(collider % 32);
        grid.Insert({bounds, collider, collider + 7}, shape);
        held[collider] = bounds;
    }

    void Remove(std::uint32_t collider) {
        grid.Remove(collider, held.at(collider));
        held.erase(collider);
    }

    void FillMap(std::uint32_t first, int count) {
        for (int i = 0; i < count; ++i) {
            // Mostly props of a cell or two, some spanning many cells, a few too big for any.
            const float maxHalf =
                i % 401 == 0 ? 400.0f : (i % 97 == 0 ? 80.0f : (i % 13 == 0 ? 9.0f : 2.5f));
            Insert(first + static_cast<std::uint32_t>(i), RandomBox(maxHalf));
        }
    }

    std::vector<std::uint32_t> Found(const Aabb& area) const {
        std::vector<std::uint32_t> found;
        grid.Query(area, [&](const StaticGrid::Entry& entry, const GridShape& shape) {
            EXPECT_TRUE(entry.bounds.Overlaps(area));
            // The shape and id kept beside the entry are its own.
            EXPECT_EQ(entry.generation, entry.collider + 7);
            EXPECT_EQ(shape.layer, entry.collider % 32);
            found.push_back(entry.collider);
        });
        std::sort(found.begin(), found.end());
        return found;
    }

    std::vector<std::uint32_t> Expected(const Aabb& area) const {
        std::vector<std::uint32_t> expected;
        for (const auto& [collider, bounds] : held) {
            if (bounds.Overlaps(area)) expected.push_back(collider);
        }
        return expected;  // the map keeps them in order
    }

    // Each entry once, from areas of every size: within a cell, across a few, across the map.
    void CheckQueries(int rounds) {
        std::uniform_real_distribution<float> coordinate(-20.0f, kSide + 20.0f);
        std::uniform_real_distribution<float> half(0.01f, 12.0f);
        for (int i = 0; i < rounds; ++i) {
            const Vector3 c{coordinate(random), 1.0f, coordinate(random)};
            const float h = i % 40 == 0 ? 400.0f : half(random);
            const Aabb area{c - Vector3{h, 2.0f, h}, c + Vector3{h, 2.0f, h}};
            ASSERT_EQ(Found(area), Expected(area)) << i;
        }
    }

    // The cells a ray walks hold every entry whose bounds it crosses.
    void CheckRays(int rounds) {
        std::uniform_real_distribution<float> coordinate(-20.0f, kSide + 20.0f);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        for (int i = 0; i < rounds; ++i) {
            const Vector3 origin{coordinate(random), 1.0f, coordinate(random)};
            const Vector3 direction =
                Vector3{unit(random), unit(random) * 0.05f, unit(random)}.normalized();
            const float reach = i % 2 ? 60.0f : std::numeric_limits<float>::infinity();
            std::vector<std::uint32_t> visited;
            grid.Raycast(origin, direction, reach,
                         [&](const StaticGrid::Entry* entries, std::size_t count, float) {
                             for (std::size_t k = 0; k < count; ++k) {
                                 visited.push_back(entries[k].collider);
                             }
                             return true;
                         });
            std::sort(visited.begin(), visited.end());
            for (const auto& [collider, bounds] : held) {
                if (Crosses(bounds, origin, direction, reach)) {
                    ASSERT_TRUE(std::binary_search(visited.begin(), visited.end(), collider))
                        << i << " misses " << collider;
                }
            }
        }
    }

    static bool Crosses(const Aabb& b, Vector3 origin, Vector3 direction, float reach) {
        float t0 = 0.0f;
        float t1 = reach;
        const float o[3] = {origin.x, origin.y, origin.z};
        const float d[3] = {direction.x, direction.y, direction.z};
        const float lo[3] = {b.min.x, b.min.y, b.min.z};
        const float hi[3] = {b.max.x, b.max.y, b.max.z};
        for (int a = 0; a < 3; ++a) {
            if (std::abs(d[a]) < 1e-9f) {
                if (o[a] < lo[a] || o[a] > hi[a]) return false;
                continue;
            }
            float near = (lo[a] - o[a]) / d[a];
            float far = (hi[a] - o[a]) / d[a];
            if (near > far) std::swap(near, far);
            t0 = std::max(t0, near);
            t1 = std::min(t1, far);
        }
        // A margin keeps grazing rays, which rounding may put either side, out of the check.
        return t1 - t0 > 1e-3f;
    }

    std::mt19937 random{2024};
    StaticGrid grid{4.0f};
    std::map<std::uint32_t, Aabb> held;
};

TEST_F(StaticGridTest, QueriesAndRaysFindEachEntryOnceThroughEveryLayout) {
    FillMap(0, 3000);
    ASSERT_TRUE(grid.level(0).dense());
    for (int level = 0; level < StaticGrid::kLevels; ++level) {
        EXPECT_GT(grid.level(level).entryCount(), 0u) << level;
    }
    CheckQueries(400);
    CheckRays(100);

    // Removals leave room in cells, new entries use it or make their blocks be laid out again.
    for (std::uint32_t collider = 0; collider < 3000; collider += 3) Remove(collider);
    FillMap(5000, 1500);
    CheckQueries(300);
    CheckRays(50);

    // A prop far off spreads the few props over too many cells: hashed cells.
    Insert(9000, {{800, 0, 800}, {801, 1, 801}});
    ASSERT_FALSE(grid.level(0).dense());
    CheckQueries(300);
    CheckRays(50);
    for (std::uint32_t collider = 5000; collider < 6500; collider += 2) Remove(collider);
    CheckQueries(200);

    // Enough props for the whole spread: the dense array again.
    FillMap(10000, 20000);
    ASSERT_TRUE(grid.level(0).dense());
    CheckQueries(200);
    CheckRays(50);
    EXPECT_EQ(grid.entryCount(), held.size());

    // A shape kept beside its entry is replaced in place.
    GridShape trigger;
    trigger.layer = 10010 % 32;
    trigger.trigger = true;
    grid.Update(10010, held.at(10010), trigger);
    bool seen = false;
    grid.Query(held.at(10010), [&](const StaticGrid::Entry& entry, const GridShape& shape) {
        if (entry.collider == 10010) seen = shape.trigger;
    });
    EXPECT_TRUE(seen);
}

TEST_F(StaticGridTest, BoundsThatAreNotFiniteHideNothing) {
    // Filed first, such bounds used to spoil the grid's idea of where its props lie.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    grid.Insert({{{kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}}, 1, 8}, {});
    grid.Insert({{{0, 0, kInfinity}, {1, 1, kInfinity}}, 2, 9}, {});
    FillMap(10, 500);
    CheckQueries(200);
    std::size_t everything = 0;
    grid.Query({{-kInfinity, -kInfinity, -kInfinity}, {kInfinity, kInfinity, kInfinity}},
               [&](const StaticGrid::Entry&, const GridShape&) { ++everything; });
    EXPECT_EQ(everything, held.size() + 1);  // all but the NaN bounds
    grid.Remove(1, {{kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}});
    grid.Remove(2, {{0, 0, kInfinity}, {1, 1, kInfinity}});
    EXPECT_EQ(grid.entryCount(), held.size());
    CheckQueries(100);
}

}  // namespace
}  // namespace ma
