/*
 * Drives a rigid body from MovementDirection: the physics step blends velocity and rotation toward
 * it, and the after-frame pass clamps the position. The speed setters only change numbers that the
 * next step reads. OnCreate looks up the body, and without one both passes do nothing.
 */
#include "monster/MonsterMove.h"

#include "platform/GameTime.h"
#include "platform/Numbers.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace ma {

void MonsterMove::OnCreate() {
    ExpectConfigured();
    _actualMoveSpeed = _baseMoveSpeed;
    _rigidbody = object().GetComponent<Rigidbody>();
}

void MonsterMove::SetBaseMoveSpeed(float value) {
    _baseMoveSpeed = value;
    _actualMoveSpeed = value;
}

void MonsterMove::SetActualMoveSpeed(float value) {
    _actualMoveSpeed = Clamp(value, _minSpeed, _maxSpeed);
}

void MonsterMove::SpeedModify(float modifyValue) {
    // The sum starts from the base speed, so repeated calls replace each other instead of adding
    // up.
    const float speed = Clamp(_baseMoveSpeed + modifyValue, _minSpeed, _maxSpeed);
    _actualMoveSpeed = speed;
    _rotationSpeed = speed;
}

void MonsterMove::OnPhysicsStep() {
    Rigidbody* body = _rigidbody.get();
    if (!body) return;
    const float step = time().deltaTime();
    const Vector3 target = MovementDirection * _actualMoveSpeed;
    if (_oldVelocity != target) {
        const Vector3 v = body->velocity();
        // At 10 per second, a 0.02 s step closes 0.2 of the gap; Clamp01 keeps steps over 0.1 s
        // from overshooting.
        body->SetVelocity(v + (target - v) * Clamp01(_velocityChangeSpeed * step));
    }
    // A zero direction gives no heading, so a standing monster keeps its facing.
    if (MovementDirection != Vector3::zero()) {
        const Quaternion look = Quaternion::LookRotation(MovementDirection, Vector3::up());
        body->SetRotation(
            Quaternion::Slerp(transform().rotation(), look, Clamp01(_rotationSpeed * step)));
    }
    _oldVelocity = body->velocity();
    // Disabling movement stops the velocity only; the turn above still happens.
    if (!_isMoveEnabled) body->SetVelocity(Vector3::zero());
}

void MonsterMove::OnAfterFrame() {
    Rigidbody* body = _rigidbody.get();
    if (!body) return;
    const Vector3 p = body->position();
    body->SetPosition(Vector3(Clamp(p.x, _minX, _maxX), p.y, Clamp(p.z, _minZ, _maxZ)));
}

}  // namespace ma
