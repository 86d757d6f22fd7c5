/*
 * Opens an SDL window with an OpenGL context, reads frames back from it and swaps its buffers.
 * Open is the only way in: it picks a video driver, sets the context's attributes, creates the
 * window and then the context, and at each failure undoes the steps already taken. The object owns
 * both handles, and the destructor releases them in reverse order. ReadPixels belongs between
 * drawing and Swap.
 */
#include "desktop/DesktopWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

#include "desktop/GlHeaders.h"

namespace ma::desktop {

namespace {
constexpr const char* kNoDisplay =
    "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
    "SDL_VIDEODRIVER=offscreen draws without one";
}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowSpec& spec, std::string& error) {
    // Where only an X display is given, SDL need not try the others first (they would complain
    // on standard error); where none is, there is nothing to try.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) {
        if (!SDL_getenv("DISPLAY")) {
            error = kNoDisplay;
            return nullptr;
        }
        // SDL chooses its driver while the video subsystem starts, so the hint has to be set
        // before that.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() +
                "); set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw without one";
        return nullptr;
    }
    // Without a display SDL falls back to drawing off the screen; only where asked for is that a
    // window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, a driver of "offscreen" counts as no display; with
    // SDL_VIDEODRIVER=offscreen the names match and the window opens.
    if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
        error = kNoDisplay;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL applies these attributes to windows and contexts created later, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (spec.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, spec.width, spec.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot draw with OpenGL 3.3: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    // Not every driver can wait for the display; then frames run unpaced but for the game's
    // frame-rate target.
    SDL_GL_SetSwapInterval(spec.vsync ? 1 : 0);
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(window, context));
}

DesktopWindow::~DesktopWindow() {
    // The context goes before the window it was made for; the last call balances the
    // SDL_InitSubSystem in Open.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void DesktopWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

std::uint32_t DesktopWindow::id() const {
    return SDL_GetWindowID(window_);
}

unsigned long DesktopWindow::nativeId() const {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to learn its layout, so it must be filled in before
    // the query.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
        return static_cast<unsigned long>(info.info.x11.window);
    }
    return 0;
}

PixelImage DesktopWindow::ReadPixels() const {
    PixelImage image;
    // Sized in pixels, not points, because glReadPixels counts pixels; OpenGL returns the bottom
    // row first.
    DrawableSize(image.width, image.height);
    image.rgba.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The frame is in the back buffer until Swap, after which that buffer's contents are
    // undefined.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

void DesktopWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace ma::desktop
