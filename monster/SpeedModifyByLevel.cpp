/*
 * Sets the mover's actual speed from the level on each LevelChanged and on enabling. Enabling
 * before Init does nothing, as there is no controller yet; Init then subscribes itself.
 * _subscribedTo remembers where the listener sits, so both paths can run in either order.
 */
#include "monster/SpeedModifyByLevel.h"

#include "monster/LevelFraction.h"
#include "monster/MonsterLevelController.h"
#include "monster/MoveHandler.h"
#include "platform/SceneObject.h"

namespace ma {

void SpeedModifyByLevel::Init(MonsterLevelController& levelController) {
    _moveHandler = object().GetComponent<MoveHandler>();
    _levelController = &levelController;
    Subscribe();
}

void SpeedModifyByLevel::OnEnable() {
    if (!_levelController) return;
    Subscribe();
    ModifySpeed();
}

void SpeedModifyByLevel::OnDisable() {
    Unsubscribe();
}

void SpeedModifyByLevel::Subscribe() {
    MonsterLevelController* controller = _levelController.get();
    // The same controller is not subscribed to twice; for a different one the old subscription is
    // dropped first.
    if (!controller || _subscribedTo == controller) return;
    Unsubscribe();
    controller->LevelChanged.AddListener<&SpeedModifyByLevel::ModifySpeed>(*this);
    _subscribedTo = controller;
}

void SpeedModifyByLevel::Unsubscribe() {
    if (MonsterLevelController* controller = _subscribedTo.get()) {
        controller->LevelChanged.RemoveListener<&SpeedModifyByLevel::ModifySpeed>(*this);
    }
    // Without clearing this, the next OnEnable would take the subscription as still held and skip
    // it.
    _subscribedTo = nullptr;
}
void SpeedModifyByLevel::ModifySpeed() {
    MoveHandler* handler = _moveHandler.get();
    const MonsterLevelController* controller = _levelController.get();
    if (!handler || !controller) return;
    const float base = handler->BaseMoveSpeed();
    // With base speed 6, target 12 and a level fraction of 0.5 the result is 6 + 6 * 0.5 = 9.
    handler->SetActualMoveSpeed(base + (_targetSpeed - base) * LevelFraction(*controller));
}

}  // namespace ma
