#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "desktop/DesktopWindow.h"
#include "platform/Scene.h"
#include "scenes/GameScenes.h"

namespace ma::test {
namespace {

// Escape pressed as a real key (xdotool on the test's X server), read by the window.
class WindowEscapeTest : public WindowFixture {};

TEST_F(WindowEscapeTest, EscapeInALocationLeavesForTheMenuAndDoesNothingThere) {
    const auto content = RegisterGameScenesWithContent(engine, MA_CONTENT_DIR);
    ASSERT_TRUE(content);
    engine.BuildScene(1);
    Frames(5);
    const std::string window = std::to_string(session->window().nativeId());
    Xdotool("key --window " + window + " Escape");
    Frames(5);
    EXPECT_EQ(engine.activeScene().buildIndex(), 0);
    const Scene* menu = &engine.activeScene();
    Xdotool("key --window " + window + " Escape");
    Frames(5);
    EXPECT_EQ(&engine.activeScene(), menu) << "the menu is not built again";
}

}  // namespace
}  // namespace ma::test
