#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ma {

class Engine;
struct GameContent;

// What the headless player does in the menu before a match.
struct MenuVisitChoices {
    // Passes the privacy window, if it shows: both toggles, then accept. Otherwise leaves it
    // closed, and the game stands still behind it.
    bool acceptPrivacy = true;
    // Upgrades to buy with coins, by name, in order; a name twice buys twice.
    std::vector<std::string> purchases;
    // Leaves the menu afterwards (it is unloaded); otherwise the menu stays for play to start.
    bool leave = true;
};

// What came of it.
struct MenuVisitReport {
    // The privacy window showed (the profile had not accepted the policy), with the policy's
    // address, and whether the player passed it.
    bool privacyAsked = false;
    bool privacyAccepted = false;
    std::string policyAddress;
    // One line per purchase or refusal.
    std::vector<std::string> purchases;
};

// The name of the first of `names` that the shop of `content` sells no upgrade of (names match
// whatever their letter case), if any.
std::optional<std::string> FirstUnsoldUpgrade(const GameContent& content,
                                              const std::vector<std::string>& names);

// Builds the menu (`menuBuildIndex`) and plays the player's part in it, as a player's finger on
// the menu's own controls: the privacy window, then the shop's buttons, each pressed only when
// the wallet can pay for its upgrade. A press lands where the control is on the screen, so
// nothing reaches the shop while the privacy window stands in front of it. The player then
// leaves, if the choices say so: the menu is unloaded, unless the privacy window was left closed
// (the game stands still there).
MenuVisitReport VisitMenu(Engine& engine, int menuBuildIndex, const MenuVisitChoices& choices,
                          float frameSeconds = 0.02f);

}  // namespace ma
