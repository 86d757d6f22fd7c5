#pragma once

#include "bots/MovableViaTarget.h"

namespace ma {

// Heads the way the target faces, easing toward it at the reaction speed: a target that faces
// the bot drives it away along its line of sight.
class RunAwayFromTarget : public MovableViaTarget {
public:
    // Per second.
    float _reactionSpeed = 5.0f;

    void Move() override;
};

}  // namespace ma
