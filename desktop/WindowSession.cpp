/*
 * Runs the frame loop's steps between an SDL window and the engine. PumpEvents turns mouse and key
 * events into pointer state and requests, Frame fits the screen, steps the engine and calls Draw,
 * and Present swaps the buffers. The pressed state lives across pumps, and the canvases found by
 * one Draw are kept for the next FitScreen. For a pointer change to count in a frame, PumpEvents
 * has to run before Frame.
 */
#include "desktop/WindowSession.h"

#include <SDL.h>

#include <chrono>
#include <cmath>

#include "desktop/Bursts.h"
#include "desktop/CanvasDrawer.h"
#include "desktop/DesktopWindow.h"
#include "desktop/GlHeaders.h"
#include "desktop/SceneDrawer.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"

namespace ma::desktop {

namespace {

// What the camera sees where nothing is drawn: the ground it looks down on.
constexpr int kMenuBuildIndex = 0;
constexpr float kGround[3] = {0.56f, 0.60f, 0.56f};

// Uses the steady clock, so a change of the system time cannot distort a measurement.
Micros Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

}  // namespace

// window_ is declared before the drawers, so it is set before they are built and destroyed after
// them. The engine is held by reference and has to outlive the session.
WindowSession::WindowSession(Engine& engine, std::unique_ptr<DesktopWindow> window)
    : engine_(engine),
      window_(std::move(window)),
      scene_(std::make_unique<SceneDrawer>()),
      canvas_(std::make_unique<CanvasDrawer>(MA_DESKTOP_FONT)),
      bursts_(std::make_unique<Bursts>()) {
    FitScreen();
}

// Defined here because the header only forward-declares the drawers and the window, and unique_ptr
// needs their full types to delete them.
WindowSession::~WindowSession() = default;

WindowSession::Requests WindowSession::PumpEvents(bool mouseIsPointer) {
    Requests requests;
    Input& input = engine_.input();
    if (releaseNextFrame_) {
        // A click that came and went between two frames: the last frame saw it pressed.
        pressed_ = false;
        releaseNextFrame_ = false;
    }
    int windowWidth = 1, windowHeight = 1, drawWidth = 1, drawHeight = 1;
    window_->WindowSize(windowWidth, windowHeight);
    window_->DrawableSize(drawWidth, drawHeight);
    // On a high-density display the drawable is larger than the window: 1080 pixels over 540
    // points gives 2. The max keeps a window of size 0 from dividing by zero.
    const float sx = static_cast<float>(drawWidth) / static_cast<float>(std::max(windowWidth, 1));
    const float sy = static_cast<float>(drawHeight) / static_cast<float>(std::max(windowHeight, 1));
    // Window points from the upper-left corner to screen pixels from the lower-left one.
    auto toScreen = [&](int x, int y) {
        // The half aims at the middle of a point, and y is flipped: with height 960 and scale 2, y
        // = 0 becomes 1919 and y = 959 becomes 1.
        return Vector2{(static_cast<float>(x) + 0.5f) * sx,
                       (static_cast<float>(windowHeight - y) - 0.5f) * sy};
    };
    // Starts from the last known position, so a pump without mouse events leaves the pointer where
    // it was.
    Vector2 position = input.pointerPosition();
    bool pressedThisPump = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                requests.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) requests.quit = true;
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE &&
                    engine_.activeScene().buildIndex() != kMenuBuildIndex) {
                    engine_.LoadScene(kMenuBuildIndex);
                    requests.leftToMenu = true;
                }
                break;
            case SDL_MOUSEMOTION:
                position = toScreen(event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                position = toScreen(event.button.x, event.button.y);
                pressed_ = true;
                pressedThisPump = true;
                // A new press cancels a release still waiting from an earlier click in this pump,
                // so down, up, down ends held.
                releaseNextFrame_ = false;
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                position = toScreen(event.button.x, event.button.y);
                // Releasing at once would hide the whole click from the engine, which sees only
                // the state after the pump. The press is reported now and the release by the next
                // pump.
                if (pressedThisPump) {
                    releaseNextFrame_ = true;
                } else {
                    pressed_ = false;
                }
                break;
            default:
                break;
        }
    }
    // Events are drained and pressed_ is tracked even when the mouse is not the pointer; only the
    // handover is skipped.
    if (mouseIsPointer) input.SetPointer(position, pressed_);
    return requests;
}

void WindowSession::FitScreen() {
    int width = 1, height = 1;
    window_->DrawableSize(width, height);
    Screen& screen = engine_.screen();
    if (screen.width() != width || screen.height() != height) screen.SetResolution(width, height);
    // A 540 x 960 window has a quarter of the reference area, so the scale is 0.5.
    const float scale = std::sqrt(static_cast<float>(width) * static_cast<float>(height) /
                                  (kReferenceWidth * kReferenceHeight));
    for (const Ref<Canvas>& canvas : canvases_) {
        // The handle reads as missing once a scene switch has destroyed the canvas.
        if (Canvas* live = canvas.get()) live->SetScaleFactor(scale);
    }
}

void WindowSession::Frame(Micros realDelta) {
    FitScreen();
    const auto start = std::chrono::steady_clock::now();
    // The screen is fitted first, so the game's logic already sees this frame's size. Only the
    // step counts as logic time.
    engine_.StepMicros(realDelta);
    last_.logic = Since(start);
    lastDelta_ = realDelta;
    Draw();
}

void WindowSession::Draw() {
    const auto start = std::chrono::steady_clock::now();
    contents_.Collect(engine_);
    canvases_.assign(contents_.canvases.begin(), contents_.canvases.end());
    // Canvases made this frame take the scale before they are drawn.
    FitScreen();
    // Uses the delta of the last Frame, so a Draw called on its own passes the same time again.
    bursts_->Update(contents_.effects, ToSeconds(lastDelta_));
    int width = 1, height = 1;
    window_->DrawableSize(width, height);
    glViewport(0, 0, width, height);
    glClearColor(kGround[0], kGround[1], kGround[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Camera* camera = Camera::Main(engine_);
    // Without a main camera the 3D view and its texts are left out, but the canvases are still
    // drawn.
    if (camera) {
        std::vector<SolidInstance> extra;
        bursts_->AppendInstances(extra);
        scene_->Draw(*camera, width, height, contents_.renderers, extra);
    }
    // Begun after the 3D scene, so that texts and canvases land on top of it.
    canvas_->Begin(width, height);
    if (camera) canvas_->DrawWorldTexts(*camera, contents_.texts);
    for (const Canvas* canvas : contents_.canvases) canvas_->DrawCanvas(*canvas);
    canvas_->DrawSafeArea(engine_.screen());
    canvas_->End();
    // Covers issuing the GL commands; the GPU may still be working on them, and the swap is not
    // included.
    last_.draw = Since(start);
}

PixelImage WindowSession::ReadPixels() const {
    // Waits until the queued drawing is done. Call it before Present, as a swap leaves the back
    // buffer's contents undefined.
    glFinish();
    return window_->ReadPixels();
}

void WindowSession::Present() {
    window_->Swap();
}

}  // namespace ma::desktop
