#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {
class MonsterController;
}

namespace BalanceSystem {

class BotBalancer;
class BotKillTimer;
class BotPowerReducer;

// Balances the bots against the player: every change of the player's points tops the living
// bots up; once the match is on, the multiples shrink step by step and, if enabled, the bot
// killer runs. The killer and the power reducer sit on the same object.
class BalanceController : public ma::Component {
public:
    // One per bot.
    std::vector<ma::Ref<BotBalancer>> _botBalancers;
    ma::Ref<ma::MonsterController> _player;
    bool _enableBotKiller = false;

    BotKillTimer* BotKiller() const { return _botKiller.get(); }
    BotPowerReducer* PowerReducer() const { return _powerReducer.get(); }

    // Every living bot, in array order.
    void OnPlayerPointsAmountChanged();
    void ActivateBalancing();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    ma::Ref<BotKillTimer> _botKiller;
    ma::Ref<BotPowerReducer> _powerReducer;
};

}  // namespace BalanceSystem
