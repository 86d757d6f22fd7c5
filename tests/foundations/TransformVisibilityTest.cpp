/*
 * Checks TransformVisibility against a live engine scene: whether a world point counts as on
 * screen, where it lands on a canvas, and whether two transforms are near. The fixture gives each
 * test a fresh camera and a 200 x 100 canvas, and the test then places its own targets. Canvas
 * results carry the depth through in z.
 */
#include <gtest/gtest.h>

#include "foundations/TransformVisibility.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

// The main camera at the origin looks along +z on the default 1080 x 1920 screen.
class TransformVisibilityTest : public ::testing::Test {
protected:
    TransformVisibilityTest() {
        camera = &scene.CreateObject("camera").AddComponent<Camera>();
        canvas = &scene.CreateObject("canvas").AddComponent<RectTransform>();
        canvas->SetSizeDelta({200, 100});
    }
    Transform& At(Vector3 position) {
        Transform& t = scene.CreateObject("target").transform();
        t.SetPosition(position);
        return t;
    }

    // Must stay first: members initialise in declaration order, and the scene is created from the
    // engine.
    TestEngine engine;
    Scene& scene = engine.CreateScene("city");
    Camera* camera = nullptr;
    RectTransform* canvas = nullptr;
};

TEST_F(TransformVisibilityTest, OnScreenMeansStrictlyInsideTheScreen) {
    struct Case {
        Vector3 position;
        bool onScreen;
    };
    // The left border at mid height, 10 units ahead; steps of 0.001 to both sides of it pin down
    // where the screen ends.
    const Vector3 leftEdge = camera->ScreenToWorldPoint({0, 960, 10});
    for (const Case c : {
             Case{{0, 0, 10}, true},
             Case{{-100, 0, 10}, false},
             Case{{0, 100, 10}, false},
             Case{{0, 0, -10}, true},  // behind the camera, mirrored through it
             Case{leftEdge - Vector3{1e-3f, 0, 0}, false},
             Case{leftEdge + Vector3{1e-3f, 0, 0}, true},
         }) {
        SCOPED_TRACE(::testing::Message() << c.position.x << ", " << c.position.y);
        EXPECT_EQ(TransformVisibility::IsOnScreen(At(c.position)), c.onScreen);
    }
    // The same point passed above, so only the camera can make the difference here.
    camera->SetEnabled(false);
    EXPECT_FALSE(TransformVisibility::IsOnScreen(At({0, 0, 10}))) << "no main camera";
}

TEST_F(TransformVisibilityTest, ScreenPositionsAreScaledToTheCanvasAndClampedInsideIt) {
    // Straight ahead is pixel 540 of 1080 and 960 of 1920, half of both, so it lands at 100 of 200
    // and 50 of 100.
    const Transform& ahead = At({0, 0, 10});
    EXPECT_EQ(TransformVisibility::GetNonClampedScreenPosition(ahead, *canvas),
              (Vector3{100, 50, 10}));

    const Transform& farLeft = At({-100, -100, 10});
    const Vector3 free = TransformVisibility::GetNonClampedScreenPosition(farLeft, *canvas);
    EXPECT_LT(free.x, 0.0f);
    EXPECT_EQ(TransformVisibility::GetClampedScreenPosition(farLeft, *canvas, 20, 10),
              (Vector3{20, 10, 10}));
    // With a margin of 20, x = 500 is held to 200 - 20 = 180; y = 60 lies between 10 and 90 and
    // stays.
    EXPECT_EQ(TransformVisibility::ClampScreenPosition({500, 60, 3}, *canvas, 20, 10),
              (Vector3{180, 60, 3}));
    EXPECT_EQ(TransformVisibility::ClampScreenPosition({50, -5, 3}, *canvas, 20, 10),
              (Vector3{50, 10, 3}));
}

TEST_F(TransformVisibilityTest, NearMeansAtMostTheDistance) {
    const Transform& a = At({0, 0, 0});
    // A 3-4-5 triangle puts the target at exactly 5, so the limit itself counts as near; 4.01
    // gives about 5.008.
    EXPECT_TRUE(TransformVisibility::IsNearToTarget(a, At({3, 4, 0}), 5.0f));
    EXPECT_FALSE(TransformVisibility::IsNearToTarget(a, At({3, 4.01f, 0}), 5.0f));
}

}  // namespace
}  // namespace ma::test
