#pragma once

#include "platform/Template.h"

namespace ma {

class PointsCollectible;
class SceneObject;
struct AmbientThing;

// An eatable body of the ambient world on `object`: a kinematic trigger box of the thing's size
// (monsters eat it or pass through it, it pushes no one) that shrinks away when eaten, drawn by a
// renderer of that size.
PointsCollectible& AddEatableBody(SceneObject& object, const AmbientThing& thing);

// The same for a pooled thing, which goes back to its pool once it has shrunk away.
PointsCollectible& AddPooledEatableBody(SceneObject& object, const AmbientThing& thing);

}  // namespace ma
