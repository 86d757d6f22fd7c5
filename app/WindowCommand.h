#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace ma::cli {

struct RunOptions;

// What `window` reads from its command line.
struct WindowCommandOptions {
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // Set: play `seconds` with the autopilot and write the last frame to this PNG.
    std::string screenshot;
    // With a screenshot the seconds of play (0: 10); else close after them (0: when closed).
    double seconds = 0.0;
    std::string mode;
    bool noSave = false;
    std::string ads = "skip";
};

// The window command's options, one line each.
void AddWindowOptions(CLI::App& window, WindowCommandOptions& options);

// Opens the window (where the desktop front end is built); the exit status.
int RunWindowCommand(const RunOptions& run, const WindowCommandOptions& window, std::ostream& out,
                     std::ostream& err);

}  // namespace ma::cli
