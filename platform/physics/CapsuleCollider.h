#pragma once

#include "platform/physics/Collider.h"

namespace ma {

// A capsule along its object's y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;

protected:
    ColliderShape LocalShape() const override { return ColliderShape::Capsule(radius, height); }
};

}  // namespace ma
