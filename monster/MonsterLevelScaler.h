#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/tween/TweenHandle.h"

namespace ma {

class MonsterLevelController;

// Grows the monster's body to its level row's scale.
class MonsterLevelScaler : public Component {
public:
    float _scaleDuration = 0.5f;

    void Init(MonsterLevelController& levelController);
    // A new change starts a new tween from wherever the scale is.
    void UpdateScale();

    // The last row's scale, and the current row's.
    float MaxScale() const;
    float CurrentScale() const;

private:
    Ref<MonsterLevelController> _levelController;
    TweenHandle _scaleTween;
};

}  // namespace ma
