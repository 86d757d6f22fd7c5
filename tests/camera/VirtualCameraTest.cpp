/*
 * Checks how virtual cameras drive the main camera. Each test adds virtual cameras to one scene,
 * changes their pose, lens or state, steps the engine, then reads the result back from the main
 * camera and from the camera system. A change to a virtual camera has to be followed by a stepped
 * frame before it can be read on the main camera.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/camera/CameraSystem.h"
#include "platform/camera/VirtualCamera.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma {
namespace {

class VirtualCameraTest : public ::testing::Test {
protected:
    // The pitch of 50 degrees is a common starting pose; a test that checks rotation sets its own
    // afterwards.
    VirtualCamera& AddVirtual(const std::string& name, int priority, Vector3 at, float fov) {
        SceneObject& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        object.transform().SetEulerAngles({50, 0, 0});
        auto& camera = object.AddComponent<VirtualCamera>();
        camera.priority = priority;
        camera.fieldOfView = fov;
        return camera;
    }

    // Declared first because the scene and the main camera are initialised from it in declaration
    // order.
    test::TestEngine engine;
    Scene& scene = engine.CreateScene("location");
    Camera& main = scene.CreateObject("main camera").AddComponent<Camera>();
};

TEST_F(VirtualCameraTest, TheMainCameraTakesThePoseAndLensOfTheLiveOneWithTheHighestPriority) {
    VirtualCamera& low = AddVirtual("low", 10, {0, 20, -20}, 60);
    VirtualCamera& high = AddVirtual("high", 20, {5, 30, -30}, 45);
    high.transform().SetEulerAngles({60, 10, 0});
    engine.Frames(1);
    EXPECT_EQ(engine.cameraSystem().activeVirtualCamera(), &high);
    EXPECT_EQ(main.transform().position(), Vector3(5, 30, -30));
    EXPECT_EQ(main.transform().rotation(), Quaternion::Euler(60, 10, 0));
    EXPECT_EQ(main.fieldOfView, 45);

    // A lens change made during the frame reaches the main camera in that frame.
    high.fieldOfView = 40;
    engine.Frames(1);
    EXPECT_EQ(main.fieldOfView, 40);

    // With the higher one inactive, the main camera falls back to the pose and lens of "low".
    high.object().SetActive(false);
    engine.Frames(1);
    EXPECT_EQ(main.transform().position(), Vector3(0, 20, -20));
    EXPECT_EQ(main.fieldOfView, 60);

    // Of equal priorities, the one live last.
    VirtualCamera& also = AddVirtual("also", 10, {1, 1, 1}, 70);
    engine.Frames(1);
    EXPECT_EQ(main.fieldOfView, 70);
    // Disabling the component is enough to hand over; its object stays active.
    also.SetEnabled(false);
    engine.Frames(1);
    EXPECT_EQ(engine.cameraSystem().activeVirtualCamera(), &low);
}

TEST_F(VirtualCameraTest, FollowsItsTargetAtItsOffsetWithDampingAndLooksAtItsTarget) {
    SceneObject& player = scene.CreateObject("player");
    VirtualCamera& camera = AddVirtual("follow", 10, {0, 0, 0}, 60);
    camera.follow = &player;
    camera.followOffset = {0, 15, -12};
    engine.Frames(1);
    EXPECT_EQ(main.transform().position(), Vector3(0, 15, -12));

    // Damped: a jump of 10 is closed to a hundredth after the damping time.
    camera.followDamping = 0.5f;
    player.transform().SetPosition({10, 0, 0});
    engine.Frames(1);
    const float firstStep = main.transform().position().x;
    EXPECT_GT(firstStep, 0);
    EXPECT_LT(firstStep, 10);
    // One frame of the damping time has already run, so this completes 0.5 s in total. A hundredth
    // of the jump of 10 is 0.1, which leaves x at 9.9.
    engine.Seconds(0.5f - test::kFrame);
    EXPECT_NEAR(main.transform().position().x, 9.9f, 0.01f);

    camera.followDamping = 0;
    camera.lookAt = &player;
    engine.Frames(1);
    EXPECT_EQ(main.transform().position(), Vector3(10, 15, -12));
    // From the camera at (10, 15, -12) to the player at (10, 0, 0) the direction is (0, -15, 12).
    EXPECT_EQ(main.transform().forward(), Vector3(0, -15, 12).normalized());
}

TEST_F(VirtualCameraTest, WithoutVirtualCamerasTheMainCameraKeepsItsOwnPose) {
    main.transform().SetPosition({1, 2, 3});
    main.fieldOfView = 50;
    engine.Frames(2);
    EXPECT_EQ(main.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(main.fieldOfView, 50);
}

}  // namespace
}  // namespace ma
