/*
 * Runs the player's menu visit ahead of a match and decides whether play may go on. It checks the
 * purchases first, then visits the menu, then reads the visit's report: an unaccepted privacy
 * window stops play, anything else is printed and lets it continue. The engine's random state is
 * saved before the visit and put back after it.
 */
#include "app/MenuBeforePlay.h"

#include <ostream>

#include "platform/Engine.h"
#include "platform/Excerpt.h"
#include "platform/Random.h"
#include "progression/UpgradeSO.h"
#include "scenes/GameContent.h"
#include "scenes/MenuVisit.h"

namespace ma {

namespace {

constexpr int kMenuBuildIndex = 0;

std::string ShopList(const GameContent& content) {
    std::string list;
    for (const UpgradeShopButton& button : content.menu.upgradeShop) {
        if (!button.upgrade) continue;
        list += (list.empty() ? "" : ", ") + button.upgrade->UpgradeName();
    }
    return list.empty() ? "nothing" : list;
}

}  // namespace

bool VisitMenuBeforePlay(Engine& engine, const GameContent& content,
                         const MenuVisitChoices& choices, std::ostream& out, std::ostream& err) {
    // Checked before any scene is touched, so a mistyped name is refused even when the scene list
    // has no menu.
    if (const auto unsold = FirstUnsoldUpgrade(content, choices.purchases)) {
        err << "--buy: the shop sells no upgrade " << Excerpt(*unsold) << " (it sells "
            << ShopList(content) << ")\n";
        return false;
    }
    if (!engine.sceneRegistry().Find(kMenuBuildIndex)) return true;
    // The match plays the same course whatever the menu drew (its decoration, say) or how
    // long the player stayed there.
    const Random draws = engine.random();
    const MenuVisitReport report = VisitMenu(engine, kMenuBuildIndex, choices);
    engine.random() = draws;
    // Both flags matter: when the window was not asked for, a false privacyAccepted does not stop
    // play.
    if (report.privacyAsked && !report.privacyAccepted) {
        err << "privacy policy not accepted (" << report.policyAddress
            << "): the game stays paused behind the privacy window, so no match is played\n";
        return false;
    }
    if (report.privacyAccepted) {
        out << "privacy policy read, agreed to and accepted (" << report.policyAddress << ")\n";
    }
    for (const std::string& line : report.purchases) out << line << "\n";
    return true;
}

}  // namespace ma
