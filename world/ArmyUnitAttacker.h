#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace ma {

class ArmyUnitBehaviour;
class ParticleEffect;
class SceneObject;

// Fires the soldier's muzzle effect at a fixed rate while it stands near its monster. The shots
// are an effect only.
class ArmyUnitAttacker : public Component {
public:
    // Configured.
    Ref<ArmyUnitBehaviour> _armyUnitBehaviour;
    // Seconds of game time between shots.
    float _shootDelay = 1.0f;
    Ref<ParticleEffect> _shotEffect;
    // The muzzle.
    Ref<SceneObject> _shootTransform;

    void StartShooting() { _allowShooting = true; }
    void StopShooting() { _allowShooting = false; }
    bool AllowShooting() const { return _allowShooting; }
    void Shoot();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ShootingRoutine();

    RoutineHandle _shootingRoutine;
    bool _allowShooting = false;
};

}  // namespace ma
