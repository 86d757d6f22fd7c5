#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace ma {

class NavMeshAgent;
class SceneObject;
class Transform;

// A soldier: chases its monster on the navigation mesh, renewing its path every `_updateRate`
// seconds, stands once within its agent's stopping distance (over the ground) and chases again
// once the monster moves away.
class ArmyUnitBehaviour : public Component {
public:
    // Configured.
    Ref<NavMeshAgent> _agent;
    // Seconds between path renewals while moving.
    float _updateRate = 0.5f;

    // It has started chasing again.
    ConfiguredEvent<> MoveStarted;
    // It has come within its stopping distance.
    ConfiguredEvent<> Destinated;

    NavMeshAgent* Agent() const { return _agent.get(); }
    Transform* Target() const;
    bool IsMoving() const { return _isMoving; }

    // Chases `target` for the rest of its life; none: it stands.
    void Init(Transform* target);

    void OnFrame() override;
    void OnDisable() override;

private:
    void MoveToTarget();

    Ref<SceneObject> _target;
    float _counter = 0.0f;
    bool _isMoving = false;
};

}  // namespace ma
