#pragma once

#include "platform/Component.h"

namespace ma {

// Throws the bodies around it away, those on the explosion layer only.
class ExplosionImpulse : public Component {
public:
    static constexpr int TARGET_LAYER = 8;

    float _explosionForce = 0.0f;

    // The impulse is _explosionForce × explodeModifier, falling off to nothing at `radius`.
    void Explode(float radius, float explodeModifier);
};

}  // namespace ma
