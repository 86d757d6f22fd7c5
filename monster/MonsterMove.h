#pragma once

#include "monster/MoveHandler.h"
#include "platform/Object.h"
#include "platform/Vector3.h"

namespace ma {

class Rigidbody;

// The physical mover of every monster: turns MovementDirection into a smoothed velocity of the
// monster's rigid body, turns the body toward it, and keeps the body inside the map rectangle.
class MonsterMove : public MoveHandler {
public:
    // The map rectangle the body may occupy, world x and z.
    float _minX = 0.0f;
    float _maxX = 0.0f;
    float _minZ = 0.0f;
    float _maxZ = 0.0f;
    // Clamp range of the actual speed.
    float _minSpeed = 7.0f;
    float _maxSpeed = 7.0f;
    float _baseMoveSpeed = 0.0f;
    // Share of the remaining turn made per second.
    float _rotationSpeed = 0.0f;
    // How fast the velocity blends toward the target, per second.
    float _velocityChangeSpeed = 10.0f;

    float BaseMoveSpeed() const override { return _baseMoveSpeed; }
    // Sets the actual speed too, unclamped.
    void SetBaseMoveSpeed(float value) override;
    float ActualMoveSpeed() const override { return _actualMoveSpeed; }
    // Clamped to the speed range.
    void SetActualMoveSpeed(float value) override;
    // The clamped sum goes into both the actual speed and the rotation speed.
    void SpeedModify(float modifyValue) override;

    void EnableMove() { _isMoveEnabled = true; }
    void DisableMove() { _isMoveEnabled = false; }

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

private:
    float _actualMoveSpeed = 0.0f;
    Ref<Rigidbody> _rigidbody;
    Vector3 _oldVelocity;
    bool _isMoveEnabled = true;
};

}  // namespace ma
