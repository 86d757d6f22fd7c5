#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MonsterLevelScaler;
class MonsterPointsCounter;
class MoveHandler;

// Speeds a monster up along its body scale (current row's scale over the last row's), from the
// mover's base speed toward _targetSpeed, on every change of the points.
class SpeedModifyByPointsAmount : public Component {
public:
    float _targetSpeed = 12.0f;

    void Init(MonsterPointsCounter& pointsCounter, MonsterLevelScaler& levelScaler);
    void ModifySpeed();

    void OnCreate() override;
    void OnDisable() override;

private:
    Ref<MonsterPointsCounter> _pointsCounter;
    Ref<MonsterLevelScaler> _levelScaler;
    Ref<MoveHandler> _moveHandler;
};

}  // namespace ma
