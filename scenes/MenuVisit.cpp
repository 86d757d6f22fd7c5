/*
 * Plays a player's turn in the menu by pressing its real controls and reading the game's state
 * afterwards. VisitMenu builds the scene, runs a frame, deals with the privacy window, makes the
 * purchases in order and may then unload the scene. Success is judged from the window and the
 * upgrade's level, not from whether a press landed, so the report tells what the game accepted.
 */
#include "scenes/MenuVisit.h"

#include <algorithm>
#include <cctype>

#include "menus/PrivacyPolicyWindow.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "progression/UpgradePresenter.h"
#include "progression/UpgradeSO.h"
#include "progression/WalletSO.h"
#include "scenes/GameContent.h"
#include "scenes/PrivacyWindowControls.h"
#include "scenes/ScreenPress.h"

namespace ma {

namespace {

// The four-iterator std::equal also compares lengths, so "Speed" does not match "Speed 2". The
// casts matter because tolower is undefined for a negative char.
bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A press, then the frame that shows what it did.
template <class Control>
bool Press(Engine& engine, Control* control, float frameSeconds) {
    // A null control counts as a press not taken, but the frame still runs, so a call costs one
    // frame either way.
    const bool taken = control && PressOnScreen(engine, *control);
    engine.Step(frameSeconds);
    return taken;
}

void PassPrivacyWindow(Engine& engine, const MenuVisitChoices& choices, float frameSeconds,
                       MenuVisitReport& report) {
    PrivacyWindowControls* controls = engine.FindComponent<PrivacyWindowControls>(true);
    PrivacyPolicyWindow* window = controls ? controls->_window.get() : nullptr;
    // Leaves privacyAsked false, which lets VisitMenu go straight on to the shop.
    if (!window || !window->object().activeInHierarchy()) return;
    report.privacyAsked = true;
    report.policyAddress = window->_privacyURL;
    if (!choices.acceptPrivacy) return;
    // The toggles go before accept, which starts under a cover, and each press gets its own frame
    // to take effect. Their results are dropped because IsAccepted decides.
    Press(engine, controls->_read.get(), frameSeconds);
    Press(engine, controls->_agree.get(), frameSeconds);
    Press(engine, controls->_accept.get(), frameSeconds);
    report.privacyAccepted = window->IsAccepted();
}

UpgradePresenter* ShopButtonOf(Engine& engine, const std::string& name) {
    for (UpgradePresenter* presenter : engine.FindComponents<UpgradePresenter>()) {
        if (presenter->_upgradeSO && SameName(presenter->_upgradeSO->UpgradeName(), name)) {
            return presenter;
        }
    }
    return nullptr;
}

std::string Buy(Engine& engine, const std::string& name, float frameSeconds) {
    UpgradePresenter* presenter = ShopButtonOf(engine, name);
    Button* button = presenter ? presenter->object().GetComponent<Button>() : nullptr;
    // A found button implies a found presenter, so the wallet test never follows a null pointer.
    if (!button || !presenter->_wallet)
        return "not bought " + name + ": the shop shows no such button";
    const UpgradeSO& upgrade = *presenter->_upgradeSO;
    WalletSO& wallet = *presenter->_wallet;
    // Caption and price are kept from before the press, since buying changes the level that the
    // upgrade reports.
    const std::string caption = upgrade.UpgradeName();
    const int price = upgrade.Price();
    if (!wallet.IsAbleToBuy(upgrade)) {
        return "not bought " + caption + ": it costs " + std::to_string(price) +
               " coins, the wallet holds " + std::to_string(wallet.Balance());
    }
    const int level = upgrade.CurrentLevel();
    Press(engine, button, frameSeconds);
    // Only a rise of exactly one level counts as bought: from level 2, the upgrade must now stand
    // at 3.
    if (upgrade.CurrentLevel() != level + 1) {
        return "not bought " + caption + ": its button took no press";
    }
    return "bought " + caption + " level " + std::to_string(upgrade.CurrentLevel()) + " for " +
           std::to_string(price) + " coins, " + std::to_string(wallet.Balance()) + " left";
}

}  // namespace

std::optional<std::string> FirstUnsoldUpgrade(const GameContent& content,
                                              const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // A shop entry without an upgrade sells nothing, and an empty shop makes the first name
        // the answer.
        const bool sold =
            std::any_of(content.menu.upgradeShop.begin(), content.menu.upgradeShop.end(),
                        [&](const UpgradeShopButton& button) {
                            return button.upgrade && SameName(button.upgrade->UpgradeName(), name);
                        });
        if (!sold) return name;
    }
    return std::nullopt;
}

MenuVisitReport VisitMenu(Engine& engine, int menuBuildIndex, const MenuVisitChoices& choices,
                          float frameSeconds) {
    MenuVisitReport report;
    Scene& menu = engine.BuildScene(menuBuildIndex);
    // Its first frame: the privacy window shows unless the policy was accepted before.
    engine.Step(frameSeconds);
    PassPrivacyWindow(engine, choices, frameSeconds, report);
    // Returns before the unload too, so the menu stays loaded even when `leave` is set.
    if (report.privacyAsked && !report.privacyAccepted) return report;
    for (const std::string& name : choices.purchases) {
        report.purchases.push_back(Buy(engine, name, frameSeconds));
    }
    if (choices.leave) engine.UnloadScene(menu);
    return report;
}

}  // namespace ma
