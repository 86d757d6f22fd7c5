/*
 * Checks which renderers the cameras see, how world bounds are worked out, and when visibility
 * events are raised. Visibility and bounds are queried directly on a renderer, without stepping a
 * frame, while the events come from stepped frames and are collected as strings in one shared
 * list. Tests of events therefore change something, step the engine and compare the whole list, so
 * that a missing, repeated or misplaced event shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/physics/Aabb.h"
#include "platform/render/MeshRenderer.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

// The camera at the origin looks along +z with a 60 degree vertical view, on a portrait screen
// (9:16), so at depth 10 it sees x within about 3.25 and y within about 5.77.
class VisibilityTest : public ::testing::Test {
protected:
    // The table of view volume cases depends on these planes: a unit box at depth 101 starts at
    // 100.5, past the far plane, and a box of 0.2 at depth 0.1 ends at 0.2, before the near plane.
    VisibilityTest() {
        camera.nearClipPlane = 0.3f;
        camera.farClipPlane = 100;
    }

    // The size is the full extent, not half of it: a width of 4 reaches 2 to each side of the
    // centre.
    MeshRenderer& AddRenderer(const std::string& name, Vector3 at, Vector3 size = {1, 1, 1}) {
        SceneObject& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.boundsSize = size;
        return renderer;
    }
    // Every raise of the renderer's visibility events, in order.
    std::vector<std::string>& Watch(Renderer& renderer) {
        // Reporting has to be switched on for the listeners to hear anything. The returned list is
        // the fixture's own, so watching a second renderer would mix its events into the same
        // sequence.
        renderer.SetReportsVisibility(true);
        renderer.BecameVisible.AddListener([this] { seen.push_back("visible"); }, &scope);
        renderer.BecameInvisible.AddListener([this] { seen.push_back("invisible"); }, &scope);
        return seen;
    }

    test::TestEngine engine;
    Scene& scene = engine.CreateScene("location");
    Camera& camera = scene.CreateObject("main camera").AddComponent<Camera>();
    ListenerScope scope;
    std::vector<std::string> seen;
};

TEST_F(VisibilityTest, ARendererIsSeenWhenItsWorldBoundsReachIntoTheViewVolume) {
    struct Case {
        std::string what;
        Vector3 at;
        Vector3 size;
        Vector3 euler;
        Vector3 scale;
        bool visible;
    };
    // The sideways cases turn on the half width of about 3.25 at depth 10. A unit box at x = 5
    // starts at 4.5 and stays outside, while a width of 4, whether from size, scale or a quarter
    // turn of a long box, starts at 3 and reaches in. The tall box spans y from 5 to 11 and so
    // dips below the upper limit of about 5.77.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, {1, 1, 1}, {}, {1, 1, 1}, true},
        {"behind", {0, 0, -10}, {1, 1, 1}, {}, {1, 1, 1}, false},
        {"beyond the far plane", {0, 0, 101}, {1, 1, 1}, {}, {1, 1, 1}, false},
        {"closer than the near plane", {0, 0, 0.1f}, {0.2f, 0.2f, 0.2f}, {}, {1, 1, 1}, false},
        {"off to the side", {5, 0, 10}, {1, 1, 1}, {}, {1, 1, 1}, false},
        {"off to the side but wide", {5, 0, 10}, {4, 1, 1}, {}, {1, 1, 1}, true},
        {"off to the side, scaled wide", {5, 0, 10}, {1, 1, 1}, {}, {4, 1, 1}, true},
        {"off to the side, long and turned toward the view",
         {5, 0, 10},
         {1, 1, 4},
         {0, 90, 0},
         {1, 1, 1},
         true},
        {"above, tall", {0, 8, 10}, {1, 6, 1}, {}, {1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshRenderer& renderer = AddRenderer(c.what, c.at, c.size);
        renderer.transform().SetEulerAngles(c.euler);
        renderer.transform().SetLocalScale(c.scale);
        EXPECT_EQ(renderer.isVisible(), c.visible);
        renderer.object().SetActive(false);
    }
}

TEST_F(VisibilityTest, BoundsFollowTheShapesCentreSizeAndTheTransform) {
    MeshRenderer& renderer = AddRenderer("house", {10, 0, 0}, {4, 2, 2});
    renderer.boundsCenter = {0, 1, 0};
    renderer.transform().SetEulerAngles({0, 90, 0});
    renderer.transform().SetLocalScale({2, 2, 2});
    const Aabb box = renderer.bounds();
    // The centre offset is scaled too: (0, 1, 0) becomes (0, 2, 0), which puts the centre at (10,
    // 2, 0). The size doubles to (8, 4, 4) and the quarter turn swaps x and z, so the box reaches
    // 2, 2 and 4 from its centre.
    EXPECT_LT(Vector3::Distance(box.min, {8, 0, -4}), 1e-4f);
    EXPECT_LT(Vector3::Distance(box.max, {12, 4, 4}), 1e-4f);
}

// Read again after each change, the box is the one worked out afresh.
TEST_F(VisibilityTest, BoundsFollowEachLaterTurnScaleAndSize) {
    SceneObject& street = scene.CreateObject("street");
    MeshRenderer& renderer = AddRenderer("car", {10, 0, 0}, {4, 2, 2});
    renderer.transform().SetParent(&street.transform());
    // Compares with a small tolerance because the turns bring in rounding.
    const auto expectBox = [&](Vector3 min, Vector3 max) {
        const Aabb box = renderer.bounds();
        EXPECT_LT(Vector3::Distance(box.min, min), 1e-4f);
        EXPECT_LT(Vector3::Distance(box.max, max), 1e-4f);
    };
    expectBox({8, -1, -1}, {12, 1, 1});
    renderer.transform().SetPosition({0, 0, 10});
    expectBox({-2, -1, 9}, {2, 1, 11});
    renderer.transform().SetEulerAngles({0, 90, 0});
    expectBox({-1, -1, 8}, {1, 1, 12});
    renderer.transform().SetLocalScale({1, 3, 1});
    expectBox({-1, -3, 8}, {1, 3, 12});
    renderer.boundsSize = {4, 2, 6};
    // The local z size of 6 lies along world x after the quarter turn, so x now reaches 3 to each
    // side and z keeps its 2.
    expectBox({-3, -3, 8}, {3, 3, 12});
    // A turn of the parent turns the box too.
    street.transform().SetEulerAngles({0, 90, 0});
    // The parent's quarter turn carries the car from (0, 0, 10) to (10, 0, 0). Both turns together
    // make a half turn, so the local sizes lie along their own axes again.
    expectBox({8, -3, -3}, {12, 3, 3});
}

TEST_F(VisibilityTest, CameraMovesRaiseOneEventPerChangeAtTheEndOfTheFrame) {
    MeshRenderer& renderer = AddRenderer("car", {0, 0, 10});
    Watch(renderer);
    // A renderer starts unseen; the first frame that shows it says so.
    EXPECT_TRUE(seen.empty());
    engine.Frames(1);
    EXPECT_EQ(seen, std::vector<std::string>({"visible"}));
    engine.Frames(3);
    EXPECT_EQ(seen.size(), 1u);

    camera.transform().SetEulerAngles({0, 180, 0});
    // Turning the camera raises nothing by itself; the event waits for the frame.
    EXPECT_EQ(seen.size(), 1u);
    engine.Frames(1);
    EXPECT_EQ(seen, std::vector<std::string>({"visible", "invisible"}));

    // Any live camera counts.
    SceneObject& second = scene.CreateObject("second camera");
    second.AddComponent<Camera>().isMain = false;
    second.transform().SetPosition({0, 0, 20});
    // From z = 20 it looks back at the car at depth 10, while the first camera still faces away.
    second.transform().SetEulerAngles({0, 180, 0});
    engine.Frames(1);
    EXPECT_EQ(seen, std::vector<std::string>({"visible", "invisible", "visible"}));
    second.SetActive(false);
    engine.Frames(1);
    EXPECT_EQ(seen.back(), "invisible");
}

TEST_F(VisibilityTest, ARendererSwitchedOffOrNotReportingGoesUnseenQuietlyAndIsSeenAgainWhenBack) {
    MeshRenderer& renderer = AddRenderer("car", {0, 0, 10});
    Watch(renderer);
    engine.Frames(1);
    renderer.SetEnabled(false);
    engine.Frames(2);
    // Going unseen through being disabled adds no "invisible" entry, yet the state is reset, which
    // is why enabling it raises "visible" a second time.
    EXPECT_EQ(seen, std::vector<std::string>({"visible"}));
    EXPECT_FALSE(renderer.isVisible());
    renderer.SetEnabled(true);
    engine.Frames(1);
    EXPECT_EQ(seen, std::vector<std::string>({"visible", "visible"}));

    // Not reporting: listeners hear nothing, whatever the cameras do.
    renderer.SetReportsVisibility(false);
    camera.transform().SetEulerAngles({0, 180, 0});
    engine.Frames(1);
    camera.transform().SetEulerAngles({0, 0, 0});
    engine.Frames(1);
    EXPECT_EQ(seen.size(), 2u);
    // The car has been back in view since before this call, but it counts as unseen until
    // reporting resumes, so the next frame raises "visible" again.
    renderer.SetReportsVisibility(true);
    engine.Frames(1);
    EXPECT_EQ(seen, std::vector<std::string>({"visible", "visible", "visible"}));
}

}  // namespace
}  // namespace ma
