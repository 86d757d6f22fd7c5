#pragma once

#include "platform/Component.h"
#include "platform/Vector3.h"

namespace ma {

// The mover of a monster. Whoever steers only writes MovementDirection: a unit vector in the
// ground plane while moving, zero while standing.
class MoveHandler : public Component {
public:
    Vector3 MovementDirection;

    virtual float BaseMoveSpeed() const = 0;
    virtual void SetBaseMoveSpeed(float value) = 0;
    virtual float ActualMoveSpeed() const = 0;
    virtual void SetActualMoveSpeed(float value) = 0;
    virtual void SpeedModify(float modifyValue) = 0;
};

}  // namespace ma
