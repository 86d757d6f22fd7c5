/*
 * Checks how a track turns a distance along its waypoints into a position and a facing, and how a
 * cart advances that distance by speed times frame time and takes the track's pose. The track
 * holds the shape, the loop setting and the world placement, while the cart holds only its
 * distance and speed, so turning or swapping the track shows in the cart's pose after the next
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/camera/DollyCart.h"
#include "platform/camera/DollyTrack.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

// Fixture with a single track in a scene. The scene comes from the engine and the track from the
// scene, so the members must keep this order; the waypoints are set once all three exist.
class DollyTest : public ::testing::Test {
protected:
    DollyTest() {
        // An L of 10 along x, then 5 along z; closed, the way back is the hypotenuse.
        track.SetWaypoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 5}});
    }

    test::TestEngine engine;
    Scene& scene = engine.CreateScene("location");
    DollyTrack& track = scene.CreateObject("track").AddComponent<DollyTrack>();
};

TEST_F(DollyTest, PlacesAlongATrackAreDistancesWrappedWhenLoopedAndClampedWhenOpen) {
    // The closing stretch from (10, 0, 5) to the origin: the root of 100 + 25, about 11.18. The
    // loop is thus about 26.18 long, against 15 when open.
    const float back = std::sqrt(125.0f);
    struct Case {
        bool looped;
        float distance;
        Vector3 position;
        Vector3 facing;
    };
    // Open, 12 is the 10 along x plus 2 along z, while 40 and -3 are held at the ends. Looped, 15
    // + back + 4 has gone round once and lands at 4, and -1 lies one unit before the start on the
    // closing stretch.
    const Case cases[] = {
        {false, 0, {0, 0, 0}, {1, 0, 0}},
        {false, 4, {4, 0, 0}, {1, 0, 0}},
        {false, 12, {10, 0, 2}, {0, 0, 1}},
        {false, 40, {10, 0, 5}, {0, 0, 1}},
        {false, -3, {0, 0, 0}, {1, 0, 0}},
        {true, 15 + back / 2, {5, 0, 2.5f}, Vector3{-10, 0, -5}.normalized()},
        {true, 15 + back + 4, {4, 0, 0}, {1, 0, 0}},
        {true, -1, Vector3{10, 0, 5} * (1 / back), Vector3{-10, 0, -5}.normalized()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.looped ? "looped " : "open ") << c.distance);
        track.looped = c.looped;
        EXPECT_FLOAT_EQ(track.length(), c.looped ? 15 + back : 15);
        EXPECT_LT(Vector3::Distance(track.EvaluatePosition(c.distance), c.position), 1e-4f);
        EXPECT_EQ(track.EvaluateOrientation(c.distance) * Vector3::forward(), c.facing);
    }
}

TEST_F(DollyTest, ACartRunsItsTrackAtItsSpeedInTheTracksWorldPlace) {
    // A yaw of 90 degrees turns the track's x to world -z and its z to world +x.
    track.transform().SetPosition({100, 0, 0});
    track.transform().SetEulerAngles({0, 90, 0});
    SceneObject& car = scene.CreateObject("car");
    car.transform().SetPosition({0, -5, 0});
    auto& cart = car.AddComponent<DollyCart>();
    cart.path = &track;
    cart.speed = 5;
    engine.Frames(1);
    // One frame of 0.02 s at speed 5.
    EXPECT_FLOAT_EQ(cart.position, 0.1f);
    // Turned with the track: its first stretch runs along world -z.
    EXPECT_LT(Vector3::Distance(car.transform().position(), {100, 0, -0.1f}), 1e-4f);
    EXPECT_EQ(car.transform().forward(), Vector3(0, 0, -1));

    engine.Seconds(2.4f);
    // 0.1 + 2.4 * 5 = 12.1, which is 10 on the first stretch and 2.1 on the second; hence 102.1 in
    // x and -10 in z.
    EXPECT_NEAR(cart.position, 12.1f, 1e-3f);
    EXPECT_LT(Vector3::Distance(car.transform().position(), {102.1f, 0, -10}), 1e-3f);
    // An open track holds the cart at its end.
    engine.Seconds(2);
    EXPECT_FLOAT_EQ(cart.position, 15);

    // A looped one takes it round again.
    track.looped = true;
    engine.Seconds(6);
    // From 15, six seconds at speed 5 add 30; 45 less one round of about 26.18 leaves about 18.82,
    // on the closing stretch.
    EXPECT_NEAR(cart.position, std::fmod(15.0f + 30.0f, track.length()), 1e-3f);
}

TEST_F(DollyTest, ACartFacesAlongItsTrackAsTheTrackIsTurnedNow) {
    SceneObject& car = scene.CreateObject("car");
    auto& cart = car.AddComponent<DollyCart>();
    cart.path = &track;
    cart.speed = 1;
    engine.Frames(1);
    EXPECT_EQ(car.transform().forward(), Vector3(1, 0, 0));
    // Turned itself, and then through a parent: the cart's facing follows at once.
    track.transform().SetEulerAngles({0, 90, 0});
    engine.Frames(1);
    EXPECT_EQ(car.transform().forward(), Vector3(0, 0, -1));
    SceneObject& parent = scene.CreateObject("tracks");
    track.transform().SetParent(&parent.transform());
    parent.transform().SetEulerAngles({0, 90, 0});
    engine.Frames(1);
    // Both turns add up to 180 degrees, so the first stretch, where the slow cart still is, runs
    // along world -x.
    EXPECT_EQ(car.transform().forward(), Vector3(-1, 0, 0));
}

// Frame by frame the cart's pose is the track's pose at the cart's distance, bit for bit, over
// stretches of every length (none included), round the loop and onto another track.
TEST_F(DollyTest, ACartStandsWhereTheTrackPutsItsDistanceOnEveryStretch) {
    // The repeated point makes a stretch of length zero, which has no direction of its own. The
    // whole loop is 16.5 long, and at 0.14 a frame the cart goes round it once before it changes
    // tracks.
    track.SetWaypoints({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0.25f}, {5, 0, 4}, {0, 0, 4}});
    track.looped = true;
    track.transform().SetEulerAngles({0, 30, 0});
    DollyTrack& other = scene.CreateObject("other track").AddComponent<DollyTrack>();
    other.SetWaypoints({{0, 0, 0}, {0, 0, 2}, {1, 0, 2}});
    SceneObject& car = scene.CreateObject("car");
    auto& cart = car.AddComponent<DollyCart>();
    cart.path = &track;
    cart.speed = 7;
    // Lists the seven components so that they are compared one by one with no tolerance.
    const auto bits = [](Vector3 p, Quaternion q) {
        return std::vector<float>({p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    };
    for (int frame = 0; frame < 200; ++frame) {
        if (frame == 150) cart.path = &other;
        engine.Frames(1);
        const DollyTrack& on = *cart.path;
        SCOPED_TRACE(testing::Message() << "frame " << frame << " at " << cart.position);
        EXPECT_EQ(bits(car.transform().position(), car.transform().rotation()),
                  bits(on.EvaluatePosition(cart.position), on.EvaluateOrientation(cart.position)));
    }
    // The second track is open and 3 long, so the cart is held at its end.
    EXPECT_FLOAT_EQ(cart.position, other.length());
}

TEST_F(DollyTest, ACartWithoutATrackStaysWhereItIs) {
    SceneObject& car = scene.CreateObject("car");
    car.transform().SetPosition({0, -5, 0});
    auto& cart = car.AddComponent<DollyCart>();
    cart.speed = 5;
    engine.Frames(3);
    // With no path set, the speed alone moves nothing, and the car keeps its own height of -5.
    EXPECT_EQ(car.transform().position(), Vector3(0, -5, 0));
}

}  // namespace
}  // namespace ma
