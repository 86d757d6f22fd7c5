#pragma once

#include "bots/MovableViaTarget.h"

namespace ma {

// Heads for the target, easing the current direction toward it at the reaction speed. The aim
// is taken in three dimensions and then laid flat, so a target above the bot gives a shorter
// goal.
class MoveTowardTarget : public MovableViaTarget {
public:
    // Per second.
    float _reactionSpeed = 3.0f;

    void Move() override;
};

}  // namespace ma
