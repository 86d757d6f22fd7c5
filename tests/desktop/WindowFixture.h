#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop/PixelImage.h"
#include "desktop/WindowSession.h"
#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "support/TestEngine.h"

namespace ma {
class Renderer;
}

namespace ma::test {

// A real window on the test's display (Xvfb, started by tests/desktop/with-display), joined to
// a test engine by the shipped window session.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of the test frame length, each: the window's events, a step, a drawn frame.
    void Frames(int count);
    // The current state drawn again (no step) and read back.
    desktop::PixelImage Picture();
    // Where a world point shows, in screen pixels from the lower-left corner.
    Vector3 OnScreen(Vector3 world);
    // The centre of a renderer's drawn solid, in the world.
    static Vector3 SolidCentre(const Renderer& renderer);
    // Runs xdotool with these arguments against the window; fails the test when it fails.
    void Xdotool(const std::string& arguments);
    // A screen point (pixels from the lower left) in the window's coordinates (from the top left).
    std::string WindowPoint(Vector2 screen);

    TestEngine engine;
    std::unique_ptr<desktop::WindowSession> session;
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
};

// Whether a pixel shows the colour under the window's simple lighting: the colour times one
// lighting factor (ambient to full light), each component within `tolerance`.
::testing::AssertionResult ShowsColor(Color pixel, Color configured, float tolerance = 0.06f);

}  // namespace ma::test
