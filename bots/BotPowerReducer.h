#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace BalanceSystem {

class BotBalancer;

// After a delay, lowers every bot's multiples step by step for the rest of the scene, so the
// bots fall behind a player who keeps eating.
class BotPowerReducer : public ma::Component {
public:
    // Seconds of game time.
    float _startReduceDelay = 60.0f;
    float _reduseEverySeconds = 2.0f;

    void Init(const std::vector<ma::Ref<BotBalancer>>& balancers);
    // Once; later calls do nothing. It cannot be stopped.
    void StartReducing();
    // Every bot, dead or alive.
    void ReduceBotsPower();

    bool IsActive() const { return _isActive; }

private:
    std::vector<ma::Ref<BotBalancer>> _botBalancers;
    bool _isActive = false;
};

}  // namespace BalanceSystem
