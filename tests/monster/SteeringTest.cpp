/*
 * Runs pointer input through PlayerMove and MonsterMove into a rigidbody and checks the resulting
 * velocity, heading and position. PlayerMove writes the direction during a frame and MonsterMove
 * uses it from the next physics step, so the body answers one frame after the pointer. Where a
 * test writes the direction itself, PlayerMove is disabled first. The speed tests call the mover's
 * setters directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "monster/MonsterMove.h"
#include "monster/PlayerMove.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

// The expected values build on this step: 10 x 0.02 is the fifth of the speed gap closed per step,
// 5 x 0.02 the tenth of the turn.
constexpr float kStep = 0.02f;

class SteeringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Holds back creation until the fields are set, since the actual speed is taken from the
        // base speed at that point.
        Engine::LifecycleHold hold(engine);
        player = &scene.CreateObject("player");
        body = &player->AddComponent<Rigidbody>();
        // Without gravity the height stays at 0, which the exact position checks rely on.
        body->useGravity = false;
        mover = &player->AddComponent<MonsterMove>();
        mover->_minX = -20;
        mover->_maxX = 20;
        mover->_minZ = -10;
        mover->_maxZ = 10;
        mover->_baseMoveSpeed = 7;
        mover->_rotationSpeed = 5;  // a tenth of the remaining turn per 0.02 s step
        finger = &player->AddComponent<PlayerMove>();
        finger->_moveHandler = mover;
        finger->MoveStarted.AddListener([this] { heard.push_back("started"); }, player);
        finger->MoveStoped.AddListener([this] { heard.push_back("stoped"); }, player);
        finger->FingerDropped.AddListener([this] { heard.push_back("dropped"); }, player);
    }

    void Frame(Vector2 pointer, bool pressed) {
        engine.input().SetPointer(pointer, pressed);
        engine.Step(kStep);
    }

    static float Yaw(Quaternion q) {
        // Measures the angle from world +z toward world +x, so facing +x reads as 90 degrees.
        const Vector3 f = q * Vector3::forward();
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    }

    // Declared before the engine and so destroyed after it: a stop raised during teardown still
    // needs a list to write to.
    std::vector<std::string> heard;
    TestEngine engine;
    Scene& scene = engine.CreateScene("arena");
    SceneObject* player = nullptr;
    Rigidbody* body = nullptr;
    MonsterMove* mover = nullptr;
    PlayerMove* finger = nullptr;
};

TEST_F(SteeringTest, ADragMovesTheBodyWithTheSmoothedVelocityAndTurnsItTowardTheDirection) {
    Frame({200, 200}, true);
    Frame({201, 201}, true);  // inside the dead zone
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_TRUE(heard.empty());

    Frame({200, 260}, true);  // up the screen: world +z; used from the next physics step
    EXPECT_EQ(heard, std::vector<std::string>{"started"});
    EXPECT_EQ(body->velocity(), Vector3::zero());
    // Each step closes a fifth (10 per second x 0.02 s) of the gap to 7 units per second.
    float expected = 0;
    float z = 0;
    for (int i = 0; i < 5; ++i) {
        Frame({200, 260 + 100.0f * i}, true);  // the drag length does not matter
        // Gives 1.4, 2.52, 3.416 and so on; the position then advances by the speed already
        // blended in that step.
        expected += (7 - expected) * 0.2f;
        z += expected * kStep;
        EXPECT_NEAR(body->velocity().z, expected, 1e-4f) << "step " << i;
        EXPECT_NEAR(body->velocity().x, 0, 1e-6f);
    }
    EXPECT_NEAR(body->position().z, z, 1e-4f);
    EXPECT_NEAR(Yaw(body->rotation()), 0, 1e-3f) << "already facing +z";

    // A turn to screen right, world +x: the heading closes a tenth of the remaining angle a step.
    Frame({300, 200}, true);
    // The frame before only set the new direction; the turn begins here with a tenth of 90, then a
    // tenth of the remaining 81.
    Frame({300, 200}, true);
    EXPECT_NEAR(Yaw(body->rotation()), 9.0f, 0.05f);
    Frame({300, 200}, true);
    EXPECT_NEAR(Yaw(body->rotation()), 9.0f + 8.1f, 0.05f);
    for (int i = 0; i < 120; ++i) Frame({300, 200}, true);
    EXPECT_NEAR(Yaw(body->rotation()), 90.0f, 0.1f);
    EXPECT_NEAR(body->velocity().x, 7, 1e-3f);
    EXPECT_NEAR(body->velocity().z, 0, 1e-3f);

    heard.clear();
    Frame({201, 200}, true);  // back into the dead zone: stand
    EXPECT_EQ(heard, std::vector<std::string>{"stoped"});
    Frame({201, 200}, true);
    EXPECT_NEAR(body->velocity().x, 7 * 0.8f, 1e-3f) << "slowing down, smoothed";
    Frame({201, 200}, false);
    // Frame does not clear the list here, so the first entry is from entering the dead zone. The
    // release raises a stop again although the monster already stands, and then the drop.
    EXPECT_EQ(heard, (std::vector<std::string>{"stoped", "stoped", "dropped"}));
    for (int i = 0; i < 100; ++i) Frame({201, 200}, false);
    EXPECT_NEAR(body->velocity().magnitude(), 0, 1e-4f);
    EXPECT_NEAR(Yaw(body->rotation()), 90.0f, 0.1f) << "no turn without a direction";
}

TEST_F(SteeringTest, TheBodyNeverLeavesTheMapRectangleWhateverPushesIt) {
    finger->SetEnabled(false);  // the direction is set by hand here
    engine.Step(kStep);
    body->SetPosition({19, 0, 9});
    for (int i = 0; i < 30; ++i) {
        body->AddImpulse({40, 0, 25});
        mover->MovementDirection = Vector3(1, 0, 1).normalized();
        engine.Step(kStep);
        const Vector3 p = body->position();
        ASSERT_LE(p.x, 20.0f) << "frame " << i;
        ASSERT_LE(p.z, 10.0f) << "frame " << i;
        EXPECT_EQ(p.y, 0.0f) << "the height is kept";
    }
    EXPECT_EQ(body->position(), Vector3(20, 0, 10));
    // The transform has to agree with the body within the same frame.
    EXPECT_EQ(player->transform().position(), Vector3(20, 0, 10));
    mover->MovementDirection = Vector3(-1, 0, -1).normalized();
    body->SetPosition({-19.5f, 0, -9.5f});
    // At 300 units per second a step covers 6 units, and nearly 5 after the smoothing, from half a
    // unit inside the edge. The limit must therefore hold within a single step.
    body->SetVelocity({-300, 0, -300});
    engine.Step(kStep);
    EXPECT_EQ(body->position(), Vector3(-20, 0, -10));
}

TEST_F(SteeringTest, DisabledMoveStopsTheBodyEveryStepButStillTurnsIt) {
    finger->SetEnabled(false);  // the direction is set by hand here
    engine.Step(kStep);
    mover->DisableMove();
    mover->MovementDirection = Vector3(1, 0, 0);
    engine.Frames(3);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->position(), Vector3::zero());
    // Three steps turn it by 9, 8.1 and 7.29 degrees, about 24.4 in all.
    EXPECT_GT(Yaw(body->rotation()), 20.0f);
    mover->EnableMove();
    engine.Step(kStep);
    // Stopped every step, the body blends up from rest again.
    EXPECT_NEAR(body->velocity().x, 7 * 0.2f, 1e-4f);
}

TEST_F(SteeringTest, SpeedWritesFollowTheClampRangeExceptTheBaseSpeed) {
    engine.Step(kStep);
    struct Case {
        float minSpeed, maxSpeed, write, expectedActual;
    };
    // With equal limits every write ends at 7; with 5 to 12 a value inside the range is kept and
    // 20 is cut to 12.
    const Case cases[] = {{7, 7, 12, 7}, {7, 7, 3, 7}, {5, 12, 9.5f, 9.5f}, {5, 12, 20, 12}};
    for (const Case& c : cases) {
        mover->_minSpeed = c.minSpeed;
        mover->_maxSpeed = c.maxSpeed;
        mover->SetActualMoveSpeed(c.write);
        EXPECT_FLOAT_EQ(mover->ActualMoveSpeed(), c.expectedActual) << c.write;
    }
    mover->_minSpeed = mover->_maxSpeed = 7;
    // Raises the base from 7 to 10, and the actual speed follows it past the range of 7 to 7.
    finger->AddSpeed(3);
    EXPECT_FLOAT_EQ(mover->BaseMoveSpeed(), 10);
    EXPECT_FLOAT_EQ(mover->ActualMoveSpeed(), 10) << "unclamped";

    // The range is widened first, or the clamp would hold the next result at 7.
    mover->_minSpeed = 5;
    mover->_maxSpeed = 12;
    mover->SpeedModify(4);  // 10 + 4 -> 12
    EXPECT_FLOAT_EQ(mover->ActualMoveSpeed(), 12);
    EXPECT_FLOAT_EQ(mover->_rotationSpeed, 12) << "the same value goes into the turning rate";
}

TEST_F(SteeringTest, TheActualSpeedStartsAtTheBaseSpeed) {
    SceneObject& bot = scene.CreateObject("bot");
    bot.AddComponent<Rigidbody>();
    // Declared outside the block because the speed may be read only after the hold has ended and
    // creation has run.
    MonsterMove* botMove;
    {
        Engine::LifecycleHold hold(engine);
        botMove = &bot.AddComponent<MonsterMove>();
        botMove->_baseMoveSpeed = 3;
    }
    EXPECT_FLOAT_EQ(botMove->ActualMoveSpeed(), 3) << "not clamped at creation";
}

}  // namespace
}  // namespace ma::test
