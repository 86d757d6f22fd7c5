/*
 * Init copies the bot type's range of multiples, UpdatePoints draws from that copy on each call,
 * and ReducePower shifts the copy down, so the bot type itself stays unchanged.
 */
#include "bots/BotBalancer.h"

#include "bots/BotType.h"
#include "monster/MonsterController.h"
#include "monster/MonsterPointsCounter.h"
#include "platform/Engine.h"

namespace BalanceSystem {

void BotBalancer::Init(ma::MonsterController& player) {
    _player = player;
    if (!_botType) return;
    _minPower = _botType->MinPower();
    _maxPower = _botType->MaxPower();
}

void BotBalancer::UpdatePoints() {
    const ma::MonsterController* player = _player.get();
    const ma::MonsterController* bot = _monster.get();
    const ma::MonsterPointsCounter* playerCounter = player ? player->PointsCounter() : nullptr;
    ma::MonsterPointsCounter* botCounter = bot ? bot->PointsCounter() : nullptr;
    if (!playerCounter || !botCounter) return;
    const float multiple = engine().random().Range(_minPower, _maxPower);
    const float target = multiple * playerCounter->PointsAmount();
    const float points = botCounter->PointsAmount();
    if (points >= target) return;
    const float deficit = target - points;
    // With a multiple of 0.8, 100 player points and 65 bot points, the target is 80 and the
    // deficit 15, so a limit of 10 passes on 10; at 75 points the deficit of 5 passes whole.
    botCounter->AddOnCollect(deficit <= _maxPointsAddValue ? deficit : _maxPointsAddValue);
}

void BotBalancer::ReducePower() {
    if (!_botType) return;
    _minPower -= _botType->ReducePowerValue();
    _maxPower -= _botType->ReducePowerValue();
}

}  // namespace BalanceSystem
