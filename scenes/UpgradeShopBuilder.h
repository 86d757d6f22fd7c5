#pragma once

#include <vector>

#include "scenes/MenuContent.h"

namespace ma {

class AdOfferRaiser;
class BalancePresenter;
class Button;
class GameEvent;
class Scene;
class SceneObject;
class UpgradePresenter;
class UpgradeView;
class WalletSO;
struct GameContent;

// Everything BuildUpgradeShop reads.
struct UpgradeShopSetup {
    // In the order the buttons stand, left to right.
    std::vector<UpgradeShopButton> buttons;
    WalletSO* wallet = nullptr;
};

UpgradeShopSetup UpgradeShopSetupFrom(const GameContent& content);

struct BuiltUpgradeButton {
    Button* button = nullptr;
    UpgradePresenter* presenter = nullptr;
    UpgradeView* view = nullptr;
    // On the button: an offer whose button is switched off is never reported.
    AdOfferRaiser* offerRaiser = nullptr;
};

// The coin balance and a button per upgrade; the buttons refresh and the balance counts when
// the wallet's balance changes.
struct BuiltUpgradeShop {
    BalancePresenter* balance = nullptr;
    std::vector<BuiltUpgradeButton> buttons;
    // The wallet's channel.
    GameEvent* balanceChanged = nullptr;
};

// Call inside an Engine::LifecycleHold. The balance at the top right of the canvas, the buttons
// in a row along its bottom; WireMenu binds them.
BuiltUpgradeShop BuildUpgradeShop(Scene& scene, const UpgradeShopSetup& setup, SceneObject& canvas);

}  // namespace ma
