#include "bots/BotPowerReducer.h"

#include "bots/BotBalancer.h"

namespace BalanceSystem {

void BotPowerReducer::Init(const std::vector<ma::Ref<BotBalancer>>& balancers) {
    _botBalancers = balancers;
}

void BotPowerReducer::StartReducing() {
    if (_isActive) return;
    _isActive = true;
    // Scheduled calls end with this component, so `this` is alive whenever the call runs.
    ScheduleRepeating(_startReduceDelay, _reduseEverySeconds, [this] { ReduceBotsPower(); });
}

void BotPowerReducer::ReduceBotsPower() {
    for (const ma::Ref<BotBalancer>& balancer : _botBalancers) {
        if (BotBalancer* b = balancer.get()) b->ReducePower();
    }
}

}  // namespace BalanceSystem
