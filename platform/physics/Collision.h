#pragma once

#include "platform/Vector3.h"

namespace ma {

class Collider;
class Rigidbody;
class SceneObject;

// What a collision report tells the components of one side about the other side.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, or nullptr for scenery
    Vector3 point;
    Vector3 normal;  // pointing from the other side toward this one
    Vector3 relativeVelocity;

    // The other side's object: its body's object when it has one, else the collider's.
    SceneObject& object() const;
};

}  // namespace ma
