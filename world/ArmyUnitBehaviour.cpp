/*
 * Compares the distance to the target with the agent's stopping distance each frame, raising
 * Destinated on arrival and MoveStarted when the target gets away. A frame without a target or an
 * enabled agent does nothing, so Init has to come first: it supplies the target and turns the
 * agent on.
 */
#include "world/ArmyUnitBehaviour.h"

#include "platform/GameTime.h"
#include "platform/SceneObject.h"
#include "platform/navigation/NavMeshAgent.h"

namespace ma {

Transform* ArmyUnitBehaviour::Target() const {
    return TransformOf(_target);
}

void ArmyUnitBehaviour::Init(Transform* target) {
    _target = target ? &target->object() : nullptr;
    if (NavMeshAgent* agent = _agent.get()) agent->SetEnabled(true);
    MoveToTarget();
}

void ArmyUnitBehaviour::MoveToTarget() {
    _isMoving = true;
    const Transform* target = Target();
    NavMeshAgent* agent = _agent.get();
    if (target && agent) agent->SetDestination(target->position());
}

void ArmyUnitBehaviour::OnFrame() {
    const Transform* target = Target();
    NavMeshAgent* agent = _agent.get();
    if (!target || !agent || !agent->enabled()) return;
    // Over the ground: the agent stands on the mesh while a monster's position is its body's
    // centre, which rises as it grows.
    Vector3 offset = target->position() - agent->transform().position();
    // A target 3 units away along x and 4 units up is 3 units away here, not 5.
    offset.y = 0.0f;
    const float distance = offset.magnitude();
    if (_isMoving) {
        if (distance <= agent->stoppingDistance) {
            _isMoving = false;
            Destinated.Invoke();
        }
        _counter += time().deltaTime();
        // Standing leaves the counter as it is, so the first renewal of a new chase may come
        // sooner than `_updateRate`.
        if (_counter >= _updateRate) {
            MoveToTarget();
            _counter = 0.0f;
        }
    } else if (distance > agent->stoppingDistance) {
        MoveToTarget();
        _isMoving = true;
        MoveStarted.Invoke();
    }
}

// Enabling the component again does not bring the agent back; Init does, when the unit is next
// sent out.
void ArmyUnitBehaviour::OnDisable() {
    if (NavMeshAgent* agent = _agent.get()) agent->SetEnabled(false);
}

}  // namespace ma
