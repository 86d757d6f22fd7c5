/*
 * Checks how anchors, pivot, size delta and offset turn into a rectangle, and how screen points
 * map back into it. The fixture fixes the screen at 1000 x 2000 pixels and hangs one panel under a
 * canvas, so expected values can be worked out by hand. The tests change the panel, its canvas or
 * its parent rectangle and read the result at once, without stepping the engine. The last test
 * covers the screen's own defaults and limits.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/Printers.h"

namespace ma {

// Stays outside the unnamed namespace, where GoogleTest's argument-dependent lookup for Rect would
// not find it.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ')';
}

namespace {

// A 1000 x 2000 pixel screen with a canvas at the root and one panel on it.
class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        engine.screen().SetResolution(1000, 2000);
        Scene& scene = engine.CreateScene("ui");
        canvasObject = &scene.CreateObject("canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<RectTransform>();
        panelObject = &scene.CreateObject("panel", canvasObject);
        panel = &panelObject->AddComponent<RectTransform>();
    }

    Engine engine;
    SceneObject* canvasObject;
    Canvas* canvas;
    SceneObject* panelObject;
    RectTransform* panel;
};

TEST_F(RectTransformTest, CanvasCoversTheScreenDividedByItsScaleFactor) {
    // A rect is measured from its own pivot: with the pivot in the middle, 1000 x 2000 starts at
    // (-500, -1000).
    EXPECT_EQ(canvasObject->GetComponent<RectTransform>()->rect(), Rect(-500, -1000, 1000, 2000));
    canvas->SetScaleFactor(2.0f);
    EXPECT_EQ(canvas->size(), Vector2(500, 1000));
    canvas->SetScaleFactor(0.0f);
    EXPECT_EQ(canvas->scaleFactor(), 2.0f) << "a zero factor would collapse the layout";
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaGiveTheRectangle) {
    // The size is the parent's size times the anchor span, plus the size delta, and the rect
    // starts at minus pivot times size. The margin case gives 1000 x 1 - 40 = 960 wide, starting
    // at -480. On screen, the pivot lies its own fraction of the way between the anchors, plus the
    // offset: for the right half, x is 1 x 1000 - 50 = 950.
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;
        Vector2 pivotOnScreen;
    };
    const Case cases[] = {
        {"fixed size at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {200, 100},
         {0, 0},
         {-100, -50, 200, 100},
         {500, 1000}},
        {"full stretch",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {-500, -1000, 1000, 2000},
         {500, 1000}},
        {"stretch with a margin of 20 per side",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -40},
         {0, 0},
         {-480, -980, 960, 1960},
         {500, 1000}},
        {"bottom-left corner, pivot at its own corner, moved in",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50},
         {10, 20},
         {0, 0, 100, 50},
         {10, 20}},
        {"top band (pivot top)",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 300},
         {0, 0},
         {-500, -300, 1000, 300},
         {500, 2000}},
        {"right half, pivot at the right edge, offset left",
         {0.5f, 0},
         {1, 1},
         {1, 0.5f},
         {0, 0},
         {-50, 0},
         {-500, -1000, 500, 2000},
         {950, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One panel serves all the cases, so each round sets all five inputs; one left out would
        // keep the previous case's value.
        panel->SetAnchorMin(c.anchorMin);
        panel->SetAnchorMax(c.anchorMax);
        panel->SetPivot(c.pivot);
        panel->SetSizeDelta(c.sizeDelta);
        panel->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(panel->rect(), c.rect);
        EXPECT_EQ(panel->pivotOnScreen(), c.pivotOnScreen);
    }
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentsRectangle) {
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({0.5f, 0.5f});  // the lower-left quarter: 500 x 1000
    panel->SetSizeDelta({0, 0});
    SceneObject& childObject = engine.activeScene().CreateObject("child", panelObject);
    RectTransform& child = childObject.AddComponent<RectTransform>();
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 0.5f});
    child.SetSizeDelta({0, 0});
    // The child takes the full width and half the height of the 500 x 1000 panel, so it is 500 x
    // 500 around a central pivot.
    EXPECT_EQ(child.rect(), Rect(-250, -250, 500, 500));
    EXPECT_EQ(child.pivotOnScreen(), Vector2(250, 250));
    // A later change of the parent shows at once.
    panel->SetAnchorMax({1, 0.5f});
    // The panel is now 1000 x 1000, which makes the child 1000 x 500.
    EXPECT_EQ(child.rect(), Rect(-500, -250, 1000, 500));
}

TEST_F(RectTransformTest, ScreenPointToLocalPointIsRelativeToThePivotInCanvasUnits) {
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({0, 0});
    panel->SetPivot({0.5f, 0.5f});
    panel->SetSizeDelta({200, 200});
    panel->SetAnchoredPosition({150, 150});  // pivot at (150, 150) canvas units
    Vector2 local;
    ASSERT_TRUE(panel->ScreenPointToLocalPoint({150, 150}, local));
    EXPECT_EQ(local, Vector2(0, 0));
    // The pivot is subtracted from the point: 250 - 150 = 100 and 100 - 150 = -50.
    ASSERT_TRUE(panel->ScreenPointToLocalPoint({250, 100}, local));
    EXPECT_EQ(local, Vector2(100, -50));
    EXPECT_TRUE(panel->rect().Contains(local)) << "the right edge counts as inside";

    canvas->SetScaleFactor(2.0f);  // the pivot is now at (300, 300) pixels
    // Pixels are divided by the scale factor before the pivot is subtracted: 400 / 2 - 150 = 50
    // and 100 / 2 - 150 = -100.
    ASSERT_TRUE(panel->ScreenPointToLocalPoint({400, 100}, local));
    EXPECT_EQ(local, Vector2(50, -100));
}

TEST_F(RectTransformTest, ScreenPointToLocalPointFailsOutsideACanvas) {
    SceneObject& loose = engine.activeScene().CreateObject("loose");
    RectTransform& rt = loose.AddComponent<RectTransform>();
    // Filled beforehand, so the check can tell an output left untouched from one reset to zero.
    Vector2 local{7, 7};
    EXPECT_FALSE(rt.ScreenPointToLocalPoint({1, 1}, local));
    EXPECT_EQ(local, Vector2(7, 7));
    EXPECT_EQ(rt.rect(), Rect(-50, -50, 100, 100)) << "no parent: the size delta alone";
}

TEST_F(RectTransformTest, AnchoredPositionKeepsDepthWhenSetIn2D) {
    panel->SetAnchoredPosition3D({1, 2, 3});
    panel->SetAnchoredPosition({4, 5});
    EXPECT_EQ(panel->anchoredPosition3D(), Vector3(4, 5, 3));
}

TEST(ScreenTest, DefaultsToAFullSafeAreaAndANewResolutionResetsIt) {
    Screen screen;
    EXPECT_EQ(screen.width(), 1080);
    EXPECT_EQ(screen.height(), 1920);
    EXPECT_EQ(screen.safeArea(), Rect(0, 0, 1080, 1920));
    screen.SetSafeArea({0, 100, 1080, 1700});
    // The safe area set above gives way to the full new screen, whose zero height is raised to 1.
    screen.SetResolution(720, 0);
    EXPECT_EQ(screen.height(), 1) << "never a zero size to divide by";
    EXPECT_EQ(screen.safeArea(), Rect(0, 0, 720, 1));
}

}  // namespace
}  // namespace ma
