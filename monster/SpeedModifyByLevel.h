#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace ma {

class MonsterLevelController;
class MoveHandler;

// Speeds a monster up along its level: base speed at the first level, _targetSpeed at the last.
// The mover clamps the result to its own speed range. Both Init and enabling subscribe, and the
// subscription is held once, so that disabling really stops the modifier.
class SpeedModifyByLevel : public Component {
public:
    float _targetSpeed = 12.0f;

    void Init(MonsterLevelController& levelController);
    void ModifySpeed();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();

    Ref<MonsterLevelController> _levelController;
    // The controller the subscription is on, if any.
    Ref<MonsterLevelController> _subscribedTo;
    Ref<MoveHandler> _moveHandler;
};

}  // namespace ma
