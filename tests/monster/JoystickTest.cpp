/*
 * Feeds pointer positions to the engine and checks how the on-screen joystick places its ring,
 * moves its knob and reports its input vector. SetUp builds the canvas, the touch area and the
 * joystick, and Frame then plays one step of a touch. A press, its drags and its release are
 * successive Frame calls, so their order is the gesture.
 */
#include <gtest/gtest.h>

#include "monster/NewJoystickHandler.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/Printers.h"
#include "support/TestEngine.h"

namespace ma::test {
namespace {

// A full-screen touch area with the handler, its ring (200 x 200) and the ring's knob, under a
// screen overlay canvas; pointer input goes through the engine's pointer dispatch.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler is added before its ring and knob exist, so its start is held until the
        // whole tree is built.
        Engine::LifecycleHold hold(engine);
        SceneObject& canvasObject = scene.CreateObject("canvas");
        canvas = &canvasObject.AddComponent<Canvas>();
        SceneObject& area = scene.CreateObject("touch area", &canvasObject);
        auto& areaRect = area.AddComponent<RectTransform>();
        // Anchors at opposite corners with no extra size stretch the area over the whole canvas.
        areaRect.SetAnchorMin({0, 0});
        areaRect.SetAnchorMax({1, 1});
        areaRect.SetSizeDelta({0, 0});
        area.AddComponent<Image>();
        handler = &area.AddComponent<NewJoystickHandler>();
        ringObject = &scene.CreateObject("joystick", &area);
        ring = &ringObject->AddComponent<RectTransform>();
        ring->SetSizeDelta({200, 200});
        ringObject->AddComponent<Image>();
        SceneObject& knobObject = scene.CreateObject("knob", ringObject);
        knob = &knobObject.AddComponent<RectTransform>();
        knob->SetSizeDelta({80, 80});
        knobObject.AddComponent<Image>();
    }

    // The change from the previous call makes the event: false to true is a press, true to true
    // with a new position a drag, true to false a release.
    void Frame(Vector2 pointer, bool pressed) {
        engine.input().SetPointer(pointer, pressed);
        engine.Step(0.02f);
    }

    // Has to be declared before the scene, which is created from it.
    TestEngine engine;
    Scene& scene = engine.CreateScene("hud");
    Canvas* canvas = nullptr;
    NewJoystickHandler* handler = nullptr;
    SceneObject* ringObject = nullptr;
    RectTransform* ring = nullptr;
    RectTransform* knob = nullptr;
};

TEST_F(JoystickTest, ShownUnderTheFingerWhilePressedWithTheKnobFollowingTheDrag) {
    Frame({0, 0}, false);
    EXPECT_FALSE(ringObject->activeSelf()) << "hidden until a press";

    Frame({300, 400}, true);
    ASSERT_TRUE(ringObject->activeSelf());
    EXPECT_EQ(ring->pivotOnScreen(), Vector2(300, 400));

    struct DragCase {
        Vector2 pointer;
        Vector2 input;
    };
    // How far the knob moves at full input, about 72.7 units, which is less than the ring's radius
    // of 100.
    const float travel = 200 / 2.75f;
    const float diagonal = 1.0f / std::sqrt(2.0f);
    // The input is the distance from the press divided by 100, cut to length 1. From (300, 400) to
    // (340, 430) gives (0.4, 0.3); (800, 900) would give (5, 5) and is shortened to about (0.707,
    // 0.707).
    const DragCase drags[] = {
        {{350, 400}, {0.5f, 0}},
        {{300, 340}, {0, -0.6f}},
        {{1000, 400}, {1, 0}},               // far outside: on the circle
        {{800, 900}, {diagonal, diagonal}},  // also diagonally
        {{340, 430}, {0.4f, 0.3f}},
    };
    for (const DragCase& d : drags) {
        SCOPED_TRACE(d.pointer.x);
        Frame(d.pointer, true);
        EXPECT_EQ(handler->inputVector(), d.input);
        EXPECT_EQ(knob->anchoredPosition(), d.input * travel);
    }
    EXPECT_EQ(ring->pivotOnScreen(), Vector2(300, 400)) << "the ring stays where the press was";

    // The last drag left a non-zero input, so the zeros below come from the release.
    Frame({340, 430}, false);
    EXPECT_EQ(handler->inputVector(), Vector2::zero());
    EXPECT_EQ(knob->anchoredPosition(), Vector2::zero());
    EXPECT_FALSE(ringObject->activeSelf());

    Frame({700, 1500}, true);  // the next touch brings it up at its own point
    EXPECT_TRUE(ringObject->activeSelf());
    EXPECT_EQ(ring->pivotOnScreen(), Vector2(700, 1500));
}

TEST_F(JoystickTest, StartPositionPlacesTheRingInScreenPixelsOnAScaledCanvas) {
    // One canvas unit is now two pixels, so the ring has to sit at (50, 900) in units to appear at
    // (100, 1800) on screen.
    canvas->SetScaleFactor(2);
    Frame({0, 0}, false);
    handler->StartPosition({100, 1800});
    EXPECT_EQ(ring->pivotOnScreen(), Vector2(100, 1800));
}

}  // namespace
}  // namespace ma::test
