#pragma once

#include "bots/Movable.h"
#include "platform/Vector3.h"

namespace ma {

// Wanders over a disc around the world origin: heads for a random point of it, picking a new one
// each time more than the update rate has passed. The direction is zero until the first pick,
// so on its first activation the bot stands still for a while.
class RandomPointsPatrol : public Movable {
public:
    // World units.
    float _partolRadius = 0.0f;
    // Seconds between picks.
    float _updatePointRate = 0.0f;

    void Move() override;

    Vector3 MoveDirection() const { return _moveDirection; }

private:
    void UpdateMoveDirection();

    Vector3 _moveDirection;
    float _counter = 0.0f;
};

}  // namespace ma
