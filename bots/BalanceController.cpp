/*
 * Connects the bot balancers to the player and to the two timed processes on the same object.
 * Creation gives each balancer the player and hands the same list to the kill timer and the power
 * reducer; the first frame subscribes to the player's points. After that, each change of points
 * reaches the active balancers through the listener, while ActivateBalancing starts the timed
 * processes.
 */
#include "bots/BalanceController.h"

#include "bots/BotBalancer.h"
#include "bots/BotKillTimer.h"
#include "bots/BotPowerReducer.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/SceneObject.h"

namespace BalanceSystem {

void BalanceController::OnCreate() {
    ExpectConfigured();
    _botKiller = object().GetComponent<BotKillTimer>();
    _powerReducer = object().GetComponent<BotPowerReducer>();
    // Without a player no balancer is initialised, and their multiples start at zero.
    if (ma::MonsterController* player = _player.get()) {
        for (const ma::Ref<BotBalancer>& balancer : _botBalancers) {
            if (BotBalancer* b = balancer.get()) b->Init(*player);
        }
    }
    if (BotKillTimer* killer = _botKiller.get()) killer->Init(_botBalancers);
    if (BotPowerReducer* reducer = _powerReducer.get()) reducer->Init(_botBalancers);
}

void BalanceController::OnFirstFrame() {
    const ma::MonsterController* player = _player.get();
    if (ma::MonsterPointsCounter* counter = player ? player->PointsCounter() : nullptr) {
        counter->PointsAmountChanged.AddListener<&BalanceController::OnPlayerPointsAmountChanged>(
            *this);
    }
}

void BalanceController::OnPlayerPointsAmountChanged() {
    for (const ma::Ref<BotBalancer>& balancer : _botBalancers) {
        BotBalancer* b = balancer.get();
        if (b && b->object().activeInHierarchy()) b->UpdatePoints();
    }
}

void BalanceController::ActivateBalancing() {
    if (BotPowerReducer* reducer = _powerReducer.get()) reducer->StartReducing();
    // Read only at activation: changing it later neither starts nor stops the killer.
    if (_enableBotKiller) {
        if (BotKillTimer* killer = _botKiller.get()) killer->StartKilling();
    }
}

}  // namespace BalanceSystem
