/*
 * Counts frame time and swaps the stored heading for a new one once the update rate is passed.
 */
#include "bots/RandomPointsPatrol.h"

#include "monster/MoveHandler.h"
#include "platform/Engine.h"
#include "platform/Vector2.h"

namespace ma {

void RandomPointsPatrol::UpdateMoveDirection() {
    const Vector2 p = engine().random().InsideUnitCircle();
    // The goal lies at height 0, so a mover above it gets a heading with a downward part.
    const Vector3 goal{p.x * _partolRadius, 0.0f, p.y * _partolRadius};
    const ma::MoveHandler* mover = MoveHandler.get();
    _moveDirection = mover ? (goal - mover->transform().position()).normalized() : Vector3::zero();
}

void RandomPointsPatrol::Move() {
    if (_counter > _updatePointRate) {
        UpdateMoveDirection();
        _counter = 0.0f;
    }
    // Written on every call, so a direction changed elsewhere lasts only until the next Move().
    if (ma::MoveHandler* mover = MoveHandler.get()) mover->MovementDirection = _moveDirection;
    _counter += time().deltaTime();
}

}  // namespace ma
