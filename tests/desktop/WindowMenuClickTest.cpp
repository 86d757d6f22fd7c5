/*
 * Walks a new player's way from the menu into a location using only mouse clicks on the real
 * window. Each click goes from a control's rectangle on the canvas to a window point, then through
 * xdotool and the window's events back to the control. The order matters: the privacy window has
 * to be accepted before start is clicked.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "desktop/CanvasDrawer.h"
#include "menus/PrivacyPolicyWindow.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "progression/GameMode.h"
#include "progression/GameModesCollection.h"
#include "scenes/GameScenes.h"
#include "scenes/PrivacyWindowControls.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

// Real clicks (xdotool on the test's X server) on the menu, read by the window.
class WindowMenuClickTest : public WindowFixture {
protected:
    void ClickOn(const SceneObject& control, float scale) {
        const Rect rect = desktop::CanvasDrawer::ScreenRect(control, scale);
        // Clicks the middle of the control; the frames after it let the window read the events and
        // the control react.
        Xdotool("mousemove " + WindowPoint(rect.center()) + " click 1");
        Frames(3);
    }
};

TEST_F(WindowMenuClickTest, ClicksPassThePrivacyWindowAndStartStartsThePickedModesLocation) {
    const auto content = RegisterGameScenesWithContent(engine, MA_CONTENT_DIR);
    ASSERT_TRUE(content);
    const BuiltMenu menu = BuildMenu(engine, *content);
    Frames(5);
    ASSERT_TRUE(menu.start);
    const float scale = menu.canvas->GetComponent<Canvas>()->scaleFactor();
    // A new player first passes the privacy window: its two toggles, then accept.
    const auto* privacy = engine.FindComponent<PrivacyWindowControls>(true);
    // Stops here unless the privacy window is really showing, since the clicks below would
    // otherwise land on whatever is there.
    ASSERT_TRUE(privacy && privacy->_window->object().activeInHierarchy());
    ClickOn(privacy->_read->object(), scale);
    ClickOn(privacy->_agree->object(), scale);
    EXPECT_TRUE(privacy->_read->isOn() && privacy->_agree->isOn());
    ClickOn(privacy->_accept->object(), scale);
    EXPECT_TRUE(privacy->_window->IsAccepted());
    const int location = content->modes.collection->PickedGameMode().GetSceneBuildIndex();
    // Index 0 is the menu, so the scene waited for below has to be a different one.
    ASSERT_NE(location, 0);
    ClickOn(menu.start->object(), scale);
    bool started = false;
    // Loading may take several frames, so this waits for the scene to become active, but for no
    // more than 250 frames.
    for (int i = 0; i < 250 && !started; ++i) {
        Frames(1);
        started = engine.activeScene().buildIndex() == location;
    }
    EXPECT_TRUE(started) << "the location did not load";
}

}  // namespace
}  // namespace ma::test
