#pragma once

#include <memory>

#include "desktop/FrameContents.h"
#include "desktop/PixelImage.h"
#include "platform/GameTime.h"
#include "platform/Object.h"

namespace ma {
class Canvas;
class Engine;
}  // namespace ma

namespace ma::desktop {

class Bursts;
class CanvasDrawer;
class DesktopWindow;
class SceneDrawer;

// The canvases' reference screen: a canvas unit is one pixel on a screen of this size, and
// scales with the square root of the area on others, so the layout keeps its proportions.
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

// The window joined to the engine: each frame, the window's events become the engine's pointer
// (the left mouse button is the first touch), the engine's screen takes the window's size and the
// canvases their scale, the engine steps, and the frame is drawn from its state: the 3D view seen
// by the main camera, then the 3D texts and the canvases.
class WindowSession {
public:
    // What the window asked for since the last PumpEvents.
    struct Requests {
        bool quit = false;
        // Escape in a location: the menu loads at the end of the next frame.
        bool leftToMenu = false;
    };
    // Where a frame's time went, in microseconds.
    struct FrameTimes {
        Micros logic = 0;
        Micros draw = 0;
    };

    WindowSession(Engine& engine, std::unique_ptr<DesktopWindow> window);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    // Reads the window's events; with `mouseIsPointer` the mouse's state goes to the engine's
    // pointer (off while the autopilot holds it). Escape leaves a location for the menu.
    Requests PumpEvents(bool mouseIsPointer = true);
    // Gives the engine the window's screen size and the canvases their scale factor.
    void FitScreen();
    // One frame: fit, step the engine by `realDelta`, draw.
    void Frame(Micros realDelta);
    void Draw();
    // The frame drawn last, before it is presented.
    PixelImage ReadPixels() const;
    void Present();

    DesktopWindow& window() { return *window_; }
    const FrameTimes& lastFrame() const { return last_; }

private:
    Engine& engine_;
    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<SceneDrawer> scene_;
    std::unique_ptr<CanvasDrawer> canvas_;
    std::unique_ptr<Bursts> bursts_;
    FrameContents contents_;
    // The canvases of the last frame drawn, held safely across scene switches.
    std::vector<Ref<Canvas>> canvases_;
    FrameTimes last_;
    Micros lastDelta_ = 0;
    bool pressed_ = false;
    bool releaseNextFrame_ = false;
};

}  // namespace ma::desktop
