/*
 * Turns a full edge length into half extents: size 1 gives 0.5.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace ma {

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};

protected:
    ColliderShape LocalShape() const override { return ColliderShape::Box(size * 0.5f); }
};

}  // namespace ma
