/*
 * A collider whose local shape is a sphere, built from the current radius.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace ma {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    ColliderShape LocalShape() const override { return ColliderShape::Sphere(radius); }
};

}  // namespace ma
