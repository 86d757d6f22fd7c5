/*
 * Recomputes the mover's actual speed when the counter reports a change. The event is only the
 * trigger: the amount itself is not read, and the speed follows from the scale the level scaler
 * reports at that moment. OnCreate finds the mover, and without it ModifySpeed does nothing.
 */
#include "monster/SpeedModifyByPointsAmount.h"

#include "monster/MonsterLevelScaler.h"
#include "monster/MonsterPointsCounter.h"
#include "monster/MoveHandler.h"
#include "platform/Numbers.h"
#include "platform/SceneObject.h"

namespace ma {

void SpeedModifyByPointsAmount::OnCreate() {
    _moveHandler = object().GetComponent<MoveHandler>();
}

void SpeedModifyByPointsAmount::Init(MonsterPointsCounter& pointsCounter,
                                     MonsterLevelScaler& levelScaler) {
    _pointsCounter = &pointsCounter;
    _levelScaler = &levelScaler;
    pointsCounter.PointsAmountChanged.AddListener<&SpeedModifyByPointsAmount::ModifySpeed>(*this);
}

void SpeedModifyByPointsAmount::OnDisable() {
    if (MonsterPointsCounter* counter = _pointsCounter.get()) {
        counter->PointsAmountChanged.RemoveListener<&SpeedModifyByPointsAmount::ModifySpeed>(*this);
    }
}

void SpeedModifyByPointsAmount::ModifySpeed() {
    MoveHandler* handler = _moveHandler.get();
    const MonsterLevelScaler* scaler = _levelScaler.get();
    if (!handler || !scaler) return;
    const float base = handler->BaseMoveSpeed();
    // The ratio starts above zero for a positive scale: at scale 1 of 4, base 6 and target 12 give
    // 7.5. Clamping keeps the speed between base and target.
    const float t = Clamp01(scaler->CurrentScale() / scaler->MaxScale());
    handler->SetActualMoveSpeed(base + (_targetSpeed - base) * t);
}

}  // namespace ma
