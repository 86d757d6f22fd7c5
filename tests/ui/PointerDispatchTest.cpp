/*
 * Drives pointer input through a whole engine and checks which scene objects receive the resulting
 * calls, and in what order. The fixture puts a canvas with one button in the screen's corner and a
 * recorder on that button. A test feeds in pointer states frame by frame; the engine's step turns
 * them into handler calls, which the recorders log as text for the test to compare. Targets are
 * canvas images and, in one test, a collider in front of the camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace ma {
namespace {

// Implements all five pointer interfaces in one component, so calls of different kinds land in one
// list and their relative order can be compared.
struct Recorder : Component,
                  PointerPressHandler,
                  PointerReleaseHandler,
                  PointerClickHandler,
                  PointerDragHandler,
                  PointerDragEndHandler {
    std::vector<std::string> calls;
    void OnPointerPress(const PointerEvent& e) override { calls.push_back("press " + Where(e)); }
    void OnPointerRelease(const PointerEvent&) override { calls.push_back("release"); }
    void OnPointerClick(const PointerEvent&) override { calls.push_back("click"); }
    void OnPointerDrag(const PointerEvent& e) override { calls.push_back("drag " + Where(e)); }
    void OnPointerDragEnd(const PointerEvent&) override { calls.push_back("end"); }
    // The casts drop fractions, so (50.9, 50) would read "50,50"; the tests use whole pixel
    // positions.
    static std::string Where(const PointerEvent& e) {
        return std::to_string(static_cast<int>(e.position.x)) + "," +
               std::to_string(static_cast<int>(e.position.y));
    }
};

class PointerDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        SceneObject& button = scene.CreateObject("button", &canvas);
        auto& rect = button.AddComponent<RectTransform>();
        // With both anchors and the pivot at the corner, the button covers x from 0 to 200 and y
        // from 0 to 100 in pixels: (50, 50) hits it and (500, 500) misses.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({200, 100});
        button.AddComponent<Image>();
        recorder = &button.AddComponent<Recorder>();
    }
    // The pointer state must be set before the step, since the step is what dispatches it; on
    // return the handlers have already run.
    void Frame(Vector2 at, bool pressed) {
        engine.input().SetPointer(at, pressed);
        engine.Step(0.02f);
    }
    Engine engine;
    Scene& scene = engine.CreateScene("s");
    Recorder* recorder = nullptr;
};

TEST_F(PointerDispatchTest, PressDragReleaseAndClickGoToTheElementUnderThePress) {
    Frame({50, 50}, true);
    Frame({52, 50}, true);  // inside the drag threshold
    Frame({80, 60}, true);
    Frame({80, 60}, true);  // no movement, no drag call
    // The release frame also moves the pointer by 10 pixels, yet logs no further drag. (90, 60) is
    // still on the button, so the click comes even after a drag.
    Frame({90, 60}, false);
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"press 50,50", "drag 80,60", "end", "release", "click"}));
}

TEST_F(PointerDispatchTest, ReleaseOutsideIsNoClickAndPressOutsideReachesNothing) {
    Frame({50, 50}, true);
    // The pressed button gets the release although the pointer has left it. No "end" is logged,
    // because no drag call came before.
    Frame({500, 500}, false);
    Frame({500, 500}, true);
    Frame({500, 500}, false);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"press 50,50", "release"}));
}

TEST_F(PointerDispatchTest, SceneCollidersAreHitThroughTheMainCamera) {
    SceneObject& cameraObject = scene.CreateObject("camera");
    cameraObject.AddComponent<Camera>();
    SceneObject& box = scene.CreateObject("box");
    box.transform().SetPosition({0, 0, 10});
    box.AddComponent<BoxCollider>();
    auto& boxRecorder = box.AddComponent<Recorder>();
    // The default 1080 x 1920 screen gives (540, 960), beyond the button's 200 x 100 pixels, so
    // the image does not take the press.
    const Vector2 centre{engine.screen().width() / 2.0f, engine.screen().height() / 2.0f};
    Frame(centre, true);
    Frame(centre, false);
    EXPECT_EQ(boxRecorder.calls, (std::vector<std::string>{"press 540,960", "release", "click"}));
}

// Each drag frame goes to the first live drag handler from the pressed element up.
TEST_F(PointerDispatchTest, ADragHandlerSwitchedOffHandsTheDragToTheNextOneUpAndBack) {
    // Sits on the canvas above the button. It logs no press, because the button's own recorder
    // takes that.
    auto& parentRecorder = recorder->object().parent()->AddComponent<Recorder>();
    Frame({50, 50}, true);
    Frame({80, 60}, true);
    recorder->SetEnabled(false);
    Frame({90, 60}, true);
    recorder->SetEnabled(true);
    Frame({95, 60}, true);
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"press 50,50", "drag 80,60", "drag 95,60"}));
    EXPECT_EQ(parentRecorder.calls, (std::vector<std::string>{"drag 90,60"}));
}

// Of the images under a press, the last in scene and hierarchy order is on top: scenes in the
// order they were loaded, the persistent scene last, and depth first within each, nested
// canvases too. Only images under a canvas count.
TEST_F(PointerDispatchTest, ThePressGoesToTheLastImageUnderItInSceneAndHierarchyOrder) {
    // These elements share the fixture button's corner and all cover (50, 50), so their order
    // alone decides which one gets the press.
    auto element = [](SceneObject& o) -> Recorder& {
        auto& rect = o.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({300, 300});
        o.AddComponent<Image>();
        return o.AddComponent<Recorder>();
    };
    auto canvasIn = [](Scene& scene, SceneObject* parent = nullptr) -> SceneObject& {
        SceneObject& canvas = scene.CreateObject("canvas", parent);
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        return canvas;
    };
    Scene& later = engine.CreateScene("later");
    SceneObject& laterCanvas = canvasIn(later);
    Recorder& inLater = element(later.CreateObject("in later", &laterCanvas));
    // Below it in the first scene: an image of a canvas nested in the first canvas.
    SceneObject& first = *recorder->object().parent();
    Recorder& nested = element(scene.CreateObject("nested", &canvasIn(scene, &first)));
    Recorder& outside = element(later.CreateObject("under no canvas"));
    SceneObject& persistentCanvas = canvasIn(engine.persistentScene());
    Recorder& persistent =
        element(engine.persistentScene().CreateObject("kept", &persistentCanvas));

    const std::vector<Recorder*> fromTop{&persistent, &inLater, &nested, recorder};
    for (Recorder* top : fromTop) {
        Frame({50, 50}, true);
        Frame({50, 50}, false);
        for (Recorder* r : fromTop) {
            // A press and release on the spot gives the top element three calls (press, release,
            // click) and the others none. Clearing the lists lets the next round count from zero.
            EXPECT_EQ(r->calls.size(), r == top ? 3u : 0u) << r->object().name();
            r->calls.clear();
        }
        // Out of the way for the next one down: a canvas destroyed (at the end of the frame),
        // an object deactivated.
        if (top == &persistent) {
            // Just the canvas component goes, so the recorder stays valid for the later rounds.
            // The extra frame lets the destruction take effect, with the pointer up and away from
            // the elements so that it logs nothing.
            engine.Destroy(*persistentCanvas.GetComponent<Canvas>());
            Frame({500, 500}, false);
        } else {
            top->object().SetActive(false);
        }
    }
    EXPECT_TRUE(outside.calls.empty());
}

}  // namespace
}  // namespace ma
