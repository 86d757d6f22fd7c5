#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class BalanceReplanisher;
class PlayerController;
class TextPresenter;

// The coins paid at the end of a match: shows the amount, and pays it once, or, after a watched
// advertisement, _rewardMultiply times. Nothing stops a second payment.
class BalanceReplanishController : public Component {
public:
    Ref<TextPresenter> _textPresenter;
    Ref<BalanceReplanisher> _balanceReplanisher;
    // The multiplier a watched advertisement brings.
    std::int32_t _rewardMultiply = 3;

    // Prints the amount; called when the payout window opens.
    void PrintReplenishAmount();
    // Counts the shown amount up to the multiplied one, and pays the multiplied one from now on.
    void OnRewardWatched();
    // One deposit, or _rewardMultiply deposits after a watched advertisement, each of the amount
    // at that moment.
    void Replenish();

    bool IsRewarded() const { return _isRewarded; }

    void OnCreate() override;

private:
    static constexpr float kCountSeconds = 0.5f;

    Ref<PlayerController> _playerController;
    bool _isRewarded = false;
};

}  // namespace ma
