/*
 * Feeds pointer positions and press states to a PlayerMove one engine step at a time, then checks
 * the direction it writes into its move handler and the events it raises. The drag tests go
 * through Frame, which clears the list of heard events, sets the pointer, steps the engine and
 * returns what that step raised. The handler only records, so no smoothing or physics enters the
 * expected values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monster/MoveHandler.h"
#include "monster/PlayerMove.h"
#include "platform/Engine.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

// A mover that only keeps what it is told, so the finger's side is seen on its own.
struct RecordingMover : MoveHandler {
    float base = 5;
    float actual = 5;
    float BaseMoveSpeed() const override { return base; }
    // Writes both speeds, so adding 2.5 to the base of 5 reads back as 7.5 from either getter.
    void SetBaseMoveSpeed(float value) override { base = actual = value; }
    float ActualMoveSpeed() const override { return actual; }
    void SetActualMoveSpeed(float value) override { actual = value; }
    void SpeedModify(float) override {}
};

class PlayerMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& player = scene.CreateObject("player");
        mover = &player.AddComponent<RecordingMover>();
        move = &player.AddComponent<PlayerMove>();
        move->_moveHandler = mover;
        move->MoveStarted.AddListener([this] { heard.push_back("started"); });
        move->MoveStoped.AddListener([this] { heard.push_back("stoped"); });
        move->FingerDropped.AddListener([this] { heard.push_back("dropped"); });
    }

    std::vector<std::string> Frame(Vector2 pointer, bool pressed) {
        // Cleared first, so the result holds this frame's events alone; events raised between
        // frames must be read before the next call.
        heard.clear();
        engine.input().SetPointer(pointer, pressed);
        engine.Step(0.02f);
        return heard;
    }

    std::vector<std::string> heard;  // before the engine: its teardown still raises MoveStoped
    TestEngine engine;
    // Members initialise in declaration order, so the engine has to stand above the scene it
    // creates.
    Scene& scene = engine.CreateScene("arena");
    RecordingMover* mover = nullptr;
    PlayerMove* move = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(PlayerMoveTest, ADragSteersRelativeToTheTouchPointWithTheDeadZoneAndEventsInOrder) {
    struct FrameCase {
        Vector2 pointer;
        bool pressed;
        Events events;
        Vector3 direction;
    };
    const float diagonal = 1.0f / std::sqrt(2.0f);
    // The rows form one touch and depend on their order: each offset is taken from the first point
    // (100, 100), not from the previous frame. (130, 70) is an offset of (30, -30), which
    // normalises to 0.707 and -0.707.
    const FrameCase frames[] = {
        {{100, 100}, true, {}, {0, 0, 0}},
        {{101.4f, 101.4f}, true, {}, {0, 0, 0}},     // 1.98 px: inside the dead zone
        {{100, 102}, true, {}, {0, 0, 0}},           // exactly 2 px still stands
        {{100, 400}, true, {"started"}, {0, 0, 1}},  // screen up is world +z, any length
        {{100, 103}, true, {}, {0, 0, 1}},
        {{130, 70}, true, {}, {diagonal, 0, -diagonal}},
        {{40, 100}, true, {}, {-1, 0, 0}},
        {{101, 101}, true, {"stoped"}, {0, 0, 0}},
        {{101, 100}, true, {}, {0, 0, 0}},
        {{300, 100}, true, {"started"}, {1, 0, 0}},
        {{300, 100}, false, {"stoped", "dropped"}, {0, 0, 0}},
        {{300, 100}, false, {}, {0, 0, 0}},
    };
    int index = 0;
    for (const FrameCase& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(index++));
        EXPECT_EQ(Frame(f.pointer, f.pressed), f.events);
        EXPECT_EQ(mover->MovementDirection, f.direction);
    }
}

TEST_F(PlayerMoveTest, ANewTouchStartsFromItsOwnPoint) {
    Frame({100, 100}, true);
    Frame({100, 200}, true);
    Frame({100, 200}, false);
    // Measured from the first touch's point this would be an offset of (400, 400) and would steer.
    EXPECT_EQ(Frame({500, 500}, true), Events{});
    EXPECT_EQ(mover->MovementDirection, Vector3::zero());
    EXPECT_EQ(Frame({400, 500}, true), Events{"started"});
    EXPECT_EQ(mover->MovementDirection, Vector3(-1, 0, 0));
}

TEST_F(PlayerMoveTest, DisablingStopsAndATouchFromBeforeDoesNotSteerAfterwards) {
    Frame({100, 100}, true);
    Frame({200, 100}, true);
    ASSERT_EQ(mover->MovementDirection, Vector3(1, 0, 0));
    // SetEnabled runs outside Frame, so the "started" of the last frame has to be removed by hand.
    heard.clear();
    move->SetEnabled(false);
    EXPECT_EQ(heard, Events{"stoped"});
    EXPECT_EQ(mover->MovementDirection, Vector3::zero());

    move->SetEnabled(true);
    // The pointer was never released, so no new press begins here; an offset kept from (100, 100)
    // would steer.
    Frame({200, 300}, true);
    EXPECT_EQ(mover->MovementDirection, Vector3::zero()) << "the touch began while disabled";
    EXPECT_EQ(Frame({200, 300}, false), Events{}) << "no finger drop for a touch it never had";
}

TEST_F(PlayerMoveTest, AddSpeedRaisesTheBaseSpeedOfTheMover) {
    move->AddSpeed(2.5f);
    EXPECT_FLOAT_EQ(mover->BaseMoveSpeed(), 7.5f);
    EXPECT_FLOAT_EQ(mover->ActualMoveSpeed(), 7.5f);
}

}  // namespace
}  // namespace ma::test
