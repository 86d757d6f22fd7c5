#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "desktop/CanvasDrawer.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "progression/GameMode.h"
#include "progression/GameModesCollection.h"
#include "scenes/GameScenes.h"
#include "support/TestContent.h"

namespace ma::test {
namespace {

// A real click (xdotool on the test's X server) on the menu, read by the window.
class WindowMenuClickTest : public WindowFixture {};

TEST_F(WindowMenuClickTest, ClickingStartInTheMenuStartsThePickedModesLocation) {
    const auto content = RegisterGameScenesWithContent(engine, MA_CONTENT_DIR);
    ASSERT_TRUE(content);
    const BuiltMenu menu = BuildMenu(engine, *content);
    Frames(5);
    ASSERT_TRUE(menu.start);
    const float scale = menu.canvas->GetComponent<Canvas>()->scaleFactor();
    const Rect button = desktop::CanvasDrawer::ScreenRect(menu.start->object(), scale);
    const int location = content->modes.collection->PickedGameMode().GetSceneBuildIndex();
    ASSERT_NE(location, 0);
    Xdotool("mousemove " + WindowPoint(button.center()) + " click 1");
    bool started = false;
    for (int i = 0; i < 250 && !started; ++i) {
        Frames(1);
        started = engine.activeScene().buildIndex() == location;
    }
    EXPECT_TRUE(started) << "the location did not load";
}

}  // namespace
}  // namespace ma::test
