/*
 * Links the replenish amount to its display and to the deposit itself. OnCreate hands the player
 * it finds to the replenisher. OnRewardWatched shows the multiplied amount and sets the flag that
 * Replenish reads, so it has to run before Replenish for the multiplier to apply.
 */
#include "progression/BalanceReplanishController.h"

#include <cstdint>

#include "foundations/TextPresenter.h"
#include "monster/PlayerController.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"
#include "progression/BalanceReplanisher.h"

namespace ma {

void BalanceReplanishController::OnCreate() {
    ExpectConfigured();
    _playerController = engine().FindComponent<PlayerController>();
    BalanceReplanisher* replanisher = _balanceReplanisher.get();
    if (replanisher && _playerController) replanisher->Init(*_playerController);
}

void BalanceReplanishController::PrintReplenishAmount() {
    const BalanceReplanisher* replanisher = _balanceReplanisher.get();
    TextPresenter* text = _textPresenter.get();
    if (replanisher && text) text->Print(replanisher->ReplenishAmount());
}

void BalanceReplanishController::OnRewardWatched() {
    const BalanceReplanisher* replanisher = _balanceReplanisher.get();
    TextPresenter* text = _textPresenter.get();
    if (replanisher && text) {
        const std::int32_t amount = replanisher->ReplenishAmount();
        // The multiplied amount of a huge match is the largest balance, not a wrapped one.
        const std::int32_t multiplied =
            TruncateToInt(static_cast<double>(amount) * static_cast<double>(_rewardMultiply));
        // Only the display changes here: an amount of 50 with a multiplier of 3 counts from 50 to
        // 150, while Replenish makes the deposits.
        text->Counter(amount, multiplied, kCountSeconds);
    }
    // Set even when there was nothing to show, so the reward does not depend on the text.
    _isRewarded = true;
}

void BalanceReplanishController::Replenish() {
    BalanceReplanisher* replanisher = _balanceReplanisher.get();
    if (!replanisher) return;
    const std::int32_t deposits = _isRewarded ? _rewardMultiply : 1;
    // The single deposit is repeated, not scaled: a multiplier of 3 makes three calls, and one of
    // 0 or below makes none once the reward is marked.
    for (std::int32_t i = 0; i < deposits; ++i) replanisher->Replenish();
}

}  // namespace ma
