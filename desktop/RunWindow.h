#pragma once

namespace ma {
class Engine;
struct GameContent;
}  // namespace ma

namespace ma::desktop {

struct WindowOptions;

// The window program: opens the window on the menu (build index 0) and plays with the mouse as
// the finger until the window is closed (Escape leaves a location for the menu), or plays the
// screenshot run the options ask for. The engine's scenes are registered from `content`; the
// program's services are already built. Returns the exit status; a window that cannot open is
// reported in one line on standard error.
int RunWindow(Engine& engine, const GameContent& content, const WindowOptions& options);

}  // namespace ma::desktop
