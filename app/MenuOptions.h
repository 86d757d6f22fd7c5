#pragma once

#include <string>
#include <vector>

#include "scenes/MenuVisit.h"

namespace CLI {
class App;
}

namespace ma::cli {

// The options of the player's part in the menu before play: --decline-privacy, --buy and
// --rate, as given on the command line.
struct MenuOptions {
    bool declinePrivacy = false;
    std::vector<std::string> purchases;
    std::string rate = "remind";

    // What the headless player does in the menu.
    MenuVisitChoices Choices() const;
};

// Adds the menu options to `app` (the program or a sub-command of it), stored into `options`.
void AddMenuOptions(CLI::App& app, MenuOptions& options);

}  // namespace ma::cli
