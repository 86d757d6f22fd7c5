/*
 * Builds the coins window by filling in the general offer panel, with the multiply button in the
 * place of watch and the collect button in the place of decline. It then adds the paying
 * components as a chain: the reward on the watch button points to the controller, the controller
 * to the replanisher, and the replanisher to the wallet. PayoutSetupFrom supplies the numbers from
 * the game content.
 */
#include "scenes/PayoutBuilder.h"

#include <string>

#include "foundations/TextPresenter.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/BalanceReplanishController.h"
#include "progression/BalanceReplanisher.h"
#include "progression/ReplenishReward.h"
#include "scenes/GameContent.h"
#include "scenes/UiParts.h"

namespace ma {

namespace {
constexpr Vector2 kAmountPosition{0.0f, 80.0f};
constexpr Vector2 kAmountSize{400.0f, 120.0f};
}  // namespace

// The values are matched by position, so their order has to follow the fields of PayoutSetup.
PayoutSetup PayoutSetupFrom(const GameContent& content) {
    return {content.progression.wallet, content.rewards.replenishPlacement,
            content.rewards.replenishMultiply, content.rewards.noThanksDelaySeconds};
}

BuiltPayout BuildPayout(Scene& scene, const PayoutSetup& setup, SceneObject& canvas) {
    BuiltPayout built;
    // Fields not named here keep their defaults, so there is no unlock bonus to override the
    // placement. A multiply of 3 labels the button "x3".
    built.panel = BuildOfferPanel(scene,
                                  {.name = "coins",
                                   .watchLabel = "x" + std::to_string(setup.multiply),
                                   .declineLabel = "COLLECT",
                                   .placement = setup.placement,
                                   .noThanksDelaySeconds = setup.noThanksDelaySeconds},
                                  canvas);
    SceneObject& root = *built.panel.root;
    built.replanisher = &root.AddComponent<BalanceReplanisher>();
    built.replanisher->_wallet = setup.wallet;

    SceneObject& amount = scene.CreateObject("coins amount", built.panel.content);
    AddRect(amount, {0.5f, 0.5f}, {0.5f, 0.5f}, kAmountPosition, kAmountSize);
    TextPresenter& text = AddUiText(amount);
    built.amountText = text._textField.get();

    built.controller = &root.AddComponent<BalanceReplanishController>();
    built.controller->_textPresenter = &text;
    built.controller->_balanceReplanisher = built.replanisher;
    built.controller->_rewardMultiply = setup.multiply;
    built.reward = &built.panel.watch->object().AddComponent<ReplenishReward>();
    built.reward->_replanishController = built.controller;
    // The same placement that the panel's offer raiser reports, so offer and reward agree.
    built.reward->_rewardType = setup.placement;
    return built;
}

}  // namespace ma
