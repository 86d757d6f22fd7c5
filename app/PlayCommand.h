#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "scenes/OfferPlayer.h"

namespace CLI {
class App;
}  // namespace CLI

namespace ma::cli {

struct RunOptions;

// What `play` reads from its command line.
struct PlayOptions {
    // The game mode to pick in the menu; empty: the saved choice.
    std::string mode;
    int matches = 1;
    // A location's build index played directly, without the menu; -1: none.
    int location = -1;
    // The most game seconds one match may run.
    double seconds = 3600.0;
    bool realtime = false;
    bool noSave = false;
    std::string ads = "skip";
    // The player's part in the menu before play: the privacy window, the shop.
    bool declinePrivacy = false;
    std::vector<std::string> purchases;
};

// The play command's options, one line each.
void AddPlayOptions(CLI::App& play, PlayOptions& options);

// Plays the matches; the exit status.
int RunPlay(const RunOptions& run, const PlayOptions& play, std::ostream& out, std::ostream& err);

}  // namespace ma::cli
