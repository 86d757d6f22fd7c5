#pragma once

#include "platform/Vector3.h"

namespace ma {

struct WorldShape;

// Where a ray first meets a shape's surface, within [0, maxDistance] along the unit direction.
// A ray that starts inside the shape does not hit it, as in the common engines.
bool RaycastShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                  float& distance, Vector3& normal);

}  // namespace ma
