#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "desktop/PixelImage.h"

struct SDL_Window;

namespace ma::desktop {

struct WindowSpec {
    std::string title = "Monster Arena";
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // Swaps wait for the display's refresh.
    bool vsync = true;
};

// A window with an OpenGL 3.3 core context, made current on the calling thread.
class DesktopWindow {
public:
    // Null, with a one-line `error`, where no window can be opened (no display, no OpenGL 3.3).
    static std::unique_ptr<DesktopWindow> Open(const WindowSpec& spec, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // In pixels, which may differ from the window's size in points on dense displays.
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    std::uint32_t id() const;
    // The X11 window id, 0 elsewhere (tests send it real events).
    unsigned long nativeId() const;
    // The frame drawn so far (before Swap).
    PixelImage ReadPixels() const;
    void Swap();

private:
    DesktopWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

}  // namespace ma::desktop
