/*
 * Checks the mesh itself, without agents: the paths it calculates, the nearest points it finds and
 * the sources it refuses. Each test builds its own mesh, because the fixture only creates an empty
 * surface. Paths are asked of the surface's mesh directly, while nearest points go through the
 * engine's navigation, which searches without being told a surface.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/Town.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

// Sums the legs between neighbouring corners; fewer than two corners give 0. The index starts at
// 1, so an empty list is not read.
float Length(const std::vector<Vector3>& corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Vector3::Distance(corners[i - 1], corners[i]);
    }
    return length;
}

class NavMeshTest : public ::testing::Test {
protected:
    test::TestEngine engine;
    Scene& scene = engine.CreateScene("town");
    NavMeshSurface& surface = scene.CreateObject("surface").AddComponent<NavMeshSurface>();
};

TEST_F(NavMeshTest, PathsGoAroundHousesAndKeepTheAgentsRadiusFromThem) {
    ASSERT_TRUE(surface.Build(test::Town()));
    const NavMesh& mesh = *surface.navMesh();
    EXPECT_GT(mesh.polygonCount(), 0);

    std::vector<Vector3> corners;
    bool complete = false;
    ASSERT_TRUE(mesh.CalculatePath({-10, 0, 0}, {10, 0, 0}, kNavMeshAllAreas, corners, &complete));
    EXPECT_TRUE(complete);
    // The start, two corners of the house and the end are the fewest points that lead round it.
    ASSERT_GE(corners.size(), 4u);
    EXPECT_LT(Vector3::Distance(corners.front(), {-10, 0, 0}), 0.01f);
    EXPECT_LT(Vector3::Distance(corners.back(), {10, 0, 0}), 0.01f);
    // Round one end of the house: at least 12.5 out to its corner and back, each way.
    EXPECT_GT(Length(corners), 2 * std::sqrt(8.0f * 8.0f + 12.5f * 12.5f) - 0.5f);
    for (const Vector3& corner : corners) {
        // The mesh stops 0.5 from the walls, at x 2.5 and z 12.5; 0.1 is allowed for inexact
        // edges.
        EXPECT_FALSE(std::abs(corner.x) < 2.4f && std::abs(corner.z) < 12.4f) << corner.x;
    }
}

TEST_F(NavMeshTest, NearestPointWithinARadiusOnTheAreasOfAMask) {
    ASSERT_TRUE(surface.Build(test::Town()));
    const int ground = 1 << 0;
    // An area's number is the position of its bit in a mask, so the road, area 3, is 8.
    const int road = 1 << 3;
    struct Case {
        Vector3 at;
        float radius;
        int mask;
        bool found;
        float distance;
        int foundMask;
    };
    // The house's middle is 2 from its wall and 2.5 from the mesh; the road is 3 from x 11.
    const Case cases[] = {
        {{-10, 0.3f, 5}, 1, kNavMeshAllAreas, true, 0.3f, ground},
        {{0, 0, 0}, 3, kNavMeshAllAreas, true, 2.5f, ground},
        {{0, 0, 0}, 2, kNavMeshAllAreas, false, 0, 0},
        {{11, 0, 5}, 1, road, true, 0, road},
        {{11, 0, 5}, 1, ground, false, 0, 0},
        {{11, 0, 5}, 4, ground, true, 3, ground},
        {{-10, 0, 5}, 1, road, false, 0, 0},
        {{30, 0, 0}, 5, kNavMeshAllAreas, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.at.x << ", " << c.at.y << ", " << c.at.z
                                        << ") within " << c.radius << " mask " << c.mask);
        NavMeshHit hit;
        ASSERT_EQ(engine.navigation().SamplePosition(c.at, c.radius, c.mask, hit), c.found);
        // The flag inside the result must agree with the returned value, on a miss too.
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        // At (11, 0, 5) the road spans x 8 to 14, so other ground is 3 away: found within 4, but
        // not within 1.
        EXPECT_NEAR(hit.distance, c.distance, 0.3f);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
        EXPECT_EQ(hit.mask, c.foundMask);
    }
}

TEST_F(NavMeshTest, SourcesThatMakeNoMeshAreReportedByWhatIsWrong) {
    struct Case {
        std::string what;
        NavMeshSource source;
        std::string message;
    };
    NavMeshSource empty = test::Town();
    // Equal edges leave a ground with no width.
    empty.minX = empty.maxX = 5;
    NavMeshSource badArea = test::Town();
    badArea.areas[0].area = 16;
    NavMeshSource badBox = test::Town();
    badBox.obstacles[0].size.y = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"empty", empty,
         "Navigation mesh of surface not built: the ground rectangle (x 5 to 5, z -20 to 20) is "
         "empty"},
        {"area", badArea,
         "Navigation mesh of surface not built: area volume 0 names area 16 (areas are 0 to 15)"},
        {"box", badBox, "Navigation mesh of surface not built: obstacle 0 is not a finite box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so a message from an earlier one cannot satisfy the check.
        engine.logged().Clear();
        EXPECT_FALSE(surface.Build(c.source));
        EXPECT_EQ(surface.navMesh(), nullptr);
        EXPECT_TRUE(engine.logged().Contains(LogLevel::Error, c.message));
    }
    NavMeshHit hit;
    // After the failed builds the engine has no mesh to search either.
    EXPECT_FALSE(engine.navigation().SamplePosition({-10, 0, 5}, 1, kNavMeshAllAreas, hit));
}

}  // namespace
}  // namespace ma
