#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {
class MonsterController;
}

namespace BalanceSystem {

class BotType;

// Tops one bot up toward a random multiple of the player's points, through the bonus the bot's
// points counter adds to its next collection. The multiples start as the bot type's and are
// lowered by the power reducer, without a lower bound.
class BotBalancer : public ma::Component {
public:
    const BotType* _botType = nullptr;
    ma::Ref<ma::MonsterController> _monster;
    // The largest top-up per update.
    float _maxPointsAddValue = 10.0f;

    ma::MonsterController* MonsterController() const { return _monster.get(); }
    float MinPower() const { return _minPower; }
    float MaxPower() const { return _maxPower; }

    void Init(ma::MonsterController& player);
    // At each change of the player's points, for a living bot.
    void UpdatePoints();
    void ReducePower();

private:
    ma::Ref<ma::MonsterController> _player;
    float _minPower = 0.0f;
    float _maxPower = 0.0f;
};

}  // namespace BalanceSystem
