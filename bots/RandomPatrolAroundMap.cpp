/*
 * Counts frame time up to a randomised interval, then aims at a fresh random point and hands that
 * heading to the mover.
 */
#include "bots/RandomPatrolAroundMap.h"

#include "monster/MoveHandler.h"
#include "platform/Engine.h"
#include "platform/Vector2.h"

namespace ma {

void RandomPatrolAroundMap::OnFirstFrame() {
    UpdateMoveDirection();
    // Starting at the base rate makes the first pick come early: with rate 10 and modifier 0.1 the
    // interval lies between 9 and 11 s, so the wait is about 1 s at most.
    _counter = _updatePointRate;
    _actualUpdateRate = NextUpdateRate();
}

float RandomPatrolAroundMap::NextUpdateRate() {
    const float spread = _updatePointRate * _updateRateModifier;
    return _updatePointRate + engine().random().Range(-spread, spread);
}

void RandomPatrolAroundMap::UpdateMoveDirection() {
    const Vector2 p = engine().random().InsideUnitCircle();
    const Vector3 goal = _mapCenter + Vector3(p.x * _partolRadius, 0.0f, p.y * _partolRadius);
    const ma::MoveHandler* mover = MoveHandler.get();
    _moveDirection = mover ? (goal - mover->transform().position()).normalized() : Vector3::zero();
}

void RandomPatrolAroundMap::Move() {
    if (_counter > _actualUpdateRate) {
        UpdateMoveDirection();
        if (ma::MoveHandler* mover = MoveHandler.get()) mover->MovementDirection = _moveDirection;
        _counter = 0.0f;
        // Drawn anew per pick, so bots with equal settings drift out of step.
        _actualUpdateRate = NextUpdateRate();
    }
    _counter += time().deltaTime();
}

}  // namespace ma
