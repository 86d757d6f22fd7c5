#pragma once

#include "ads/TavrineEnums.h"
#include "scenes/OfferPanelBuilder.h"

namespace ma {

class BalanceReplanishController;
class BalanceReplanisher;
class ReplenishReward;
class Text;
class WalletSO;
struct GameContent;

// Everything BuildPayout reads.
struct PayoutSetup {
    WalletSO* wallet = nullptr;
    AdRewardType placement = AdRewardType::multiply;
    int multiply = 3;
    float noThanksDelaySeconds = 3.0f;
};

PayoutSetup PayoutSetupFrom(const GameContent& content);

// The coins window at the end of a match: the amount the match pays, a button that multiplies
// it for a rewarded advertisement, and the collect button (the offer's decline) that pays it.
struct BuiltPayout {
    BuiltOfferPanel panel;
    BalanceReplanisher* replanisher = nullptr;
    BalanceReplanishController* controller = nullptr;
    ReplenishReward* reward = nullptr;
    Text* amountText = nullptr;
};

// Call inside an Engine::LifecycleHold; the controller finds the scene's player at its creation.
BuiltPayout BuildPayout(Scene& scene, const PayoutSetup& setup, SceneObject& canvas);

}  // namespace ma
