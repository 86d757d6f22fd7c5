/*
 * Plays the muzzle effect from a timer that runs for as long as the component is enabled, while a
 * flag decides whether a tick fires. The soldier's arrival sets the flag and its setting off
 * clears it, so these events leave the routine alone. Disabling ends the routine and clears the
 * flag, so after enabling again nothing fires until StartShooting is called anew.
 */
#include "world/ArmyUnitAttacker.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleEffect.h"
#include "world/ArmyUnitBehaviour.h"

namespace ma {

void ArmyUnitAttacker::OnCreate() {
    ExpectConfigured();
    if (ArmyUnitBehaviour* unit = _armyUnitBehaviour.get()) {
        unit->Destinated.AddListener<&ArmyUnitAttacker::StartShooting>(*this);
        unit->MoveStarted.AddListener<&ArmyUnitAttacker::StopShooting>(*this);
    }
}

void ArmyUnitAttacker::OnEnable() {
    _shootingRoutine = StartRoutine(ShootingRoutine());
}

void ArmyUnitAttacker::OnDisable() {
    if (_shootingRoutine) StopRoutine(_shootingRoutine);
    _shootingRoutine = {};
    _allowShooting = false;
}

Routine ArmyUnitAttacker::ShootingRoutine() {
    while (true) {
        // The flag is read once per delay, so a shot can trail the arrival: with a delay of 1
        // second, an arrival 0.3 seconds after a tick fires 0.7 seconds later.
        if (_allowShooting) Shoot();
        co_await WaitSeconds(_shootDelay);
    }
}

void ArmyUnitAttacker::Shoot() {
    engine().log().Info(object().name() + " shot!");
    ParticleEffect* effect = _shotEffect.get();
    const Transform* muzzle = TransformOf(_shootTransform);
    if (!effect || !muzzle) return;
    Transform& place = effect->transform();
    place.SetPosition(muzzle->position());
    // The effect keeps its own pitch; yaw and roll follow the muzzle.
    const Vector3 angles = muzzle->eulerAngles();
    place.SetEulerAngles({place.eulerAngles().x, angles.y, angles.z});
    effect->Play();
}

}  // namespace ma
