#pragma once

#include "bots/Movable.h"
#include "platform/Vector3.h"

namespace ma {

// Wanders over a disc of the map: heads for a random point of the disc and picks a new one
// after about the update rate (spread by the modifier). It writes the mover's direction only
// when it picks, so a direction zeroed meanwhile stays zero until the next pick.
class RandomPatrolAroundMap : public Movable {
public:
    // World units.
    float _partolRadius = 0.0f;
    // Seconds between picks, on average.
    float _updatePointRate = 0.0f;
    Vector3 _mapCenter;
    // The relative spread of the interval: 0.1 is +-10 %.
    float _updateRateModifier = 0.1f;

    void Move() override;

    Vector3 MoveDirection() const { return _moveDirection; }

    void OnFirstFrame() override;

private:
    void UpdateMoveDirection();
    float NextUpdateRate();

    Vector3 _moveDirection;
    float _counter = 0.0f;
    float _actualUpdateRate = 0.0f;
};

}  // namespace ma
