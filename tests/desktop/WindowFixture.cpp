/*
 * Joins a real window to the test engine and gives tests the means to step it, send it input and
 * read its picture. Xdotool only puts events in the window's queue; they reach the game when
 * Frames next pumps them, before that frame's step. Positions go from world to screen through the
 * main camera, and from screen to window through WindowPoint, which flips the y axis.
 */
#include "WindowFixture.h"

#include <cstdlib>

#include "desktop/DesktopWindow.h"
#include "desktop/Lighting.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/render/Renderer.h"

namespace ma::test {

void WindowFixture::SetUp() {
    desktop::WindowSpec spec;
    spec.width = kWidth;
    spec.height = kHeight;
    spec.vsync = false;
    std::string error;
    auto window = desktop::DesktopWindow::Open(spec, error);
    // A failure here skips the test body but not TearDown, which then resets an empty session.
    ASSERT_TRUE(window) << error;
    session = std::make_unique<desktop::WindowSession>(engine, std::move(window));
}

void WindowFixture::TearDown() {
    // The session works on the engine, so it is closed while the engine still exists.
    session.reset();
}

void WindowFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        session->PumpEvents();
        session->Frame(ToMicros(kFrame));
        session->Present();
    }
}

desktop::PixelImage WindowFixture::Picture() {
    session->Draw();
    return session->ReadPixels();
}

Vector3 WindowFixture::OnScreen(Vector3 world) {
    const Camera* camera = Camera::Main(engine);
    // Without a main camera the result is zero, which looks the same as the lower-left corner.
    return camera ? camera->WorldToScreenPoint(world) : Vector3{};
}

Vector3 WindowFixture::SolidCentre(const Renderer& renderer) {
    const Transform& t = renderer.transform();
    const Vector3 s = t.lossyScale();
    const Vector3 c = renderer.boundsCenter;
    // Scale first, then rotation, then position: a centre of (0, 1, 0) at scale 2 lies 2 units
    // along the object's own y axis.
    return t.position() + t.rotation() * Vector3{c.x * s.x, c.y * s.y, c.z * s.z};
}

void WindowFixture::Xdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments;
    // A failed assertion leaves only this function; the calling test runs on, already marked as
    // failed.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::string WindowFixture::WindowPoint(Vector2 screen) {
    const int x = static_cast<int>(screen.x);
    // Row 0 becomes 959 and row 959 becomes 0; the fraction of a pixel is cut off.
    const int y = kHeight - 1 - static_cast<int>(screen.y);
    return "--window " + std::to_string(session->window().nativeId()) + " " + std::to_string(x) +
           " " + std::to_string(y);
}

::testing::AssertionResult ShowsColor(Color pixel, Color configured, float tolerance) {
    // The lighting factor that brings the colour nearest the pixel, kept to what light gives.
    const float dot = pixel.r * configured.r + pixel.g * configured.g + pixel.b * configured.b;
    const float square =
        configured.r * configured.r + configured.g * configured.g + configured.b * configured.b;
    // A least-squares fit: colour (1, 0.5, 0) and pixel (0.5, 0.25, 0) give 0.625 / 1.25 = 0.5.
    // Black has no direction to fit and takes 1. The clamp stops a pixel that is too dark or too
    // bright from matching by scaling alone.
    const float k = std::clamp(square > 0 ? dot / square : 1.0f, desktop::kAmbient, 1.0f);
    const float dr = std::abs(pixel.r - configured.r * k);
    const float dg = std::abs(pixel.g - configured.g * k);
    const float db = std::abs(pixel.b - configured.b * k);
    if (dr <= tolerance && dg <= tolerance && db <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << pixel.r << ", " << pixel.g << ", " << pixel.b << ") is not ("
           << configured.r << ", " << configured.g << ", " << configured.b << ") lit by " << k;
}

}  // namespace ma::test
