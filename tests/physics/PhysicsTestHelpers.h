/*
 * Short builders for collider and body settings, which tests pass on to a PhysicsWorld, and
 * filters that pick one pair's events out of those the world reports.
 */
#pragma once

#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace ma::physics_test {

inline ColliderSettings SphereCollider(float radius, bool trigger = false, int layer = 0) {
    ColliderSettings s;
    s.shape = ColliderShape::Sphere(radius);
    s.isTrigger = trigger;
    s.layer = layer;
    return s;
}

inline ColliderSettings BoxCollider(Vector3 halfExtents, bool trigger = false, int layer = 0) {
    ColliderSettings s;
    s.shape = ColliderShape::Box(halfExtents);
    s.isTrigger = trigger;
    s.layer = layer;
    return s;
}

// The height is measured from tip to tip, caps included.
inline ColliderSettings CapsuleCollider(float radius, float height, bool trigger = false) {
    ColliderSettings s;
    s.shape = ColliderShape::Capsule(radius, height);
    s.isTrigger = trigger;
    return s;
}

// The velocity still carries the body along, as forces and gravity do not.
inline BodySettings KinematicAt(Vector3 position, Vector3 velocity = {}) {
    BodySettings b;
    b.position = position;
    b.velocity = velocity;
    b.isKinematic = true;
    return b;
}

// Stays dynamic: it can be pushed and takes forces, and only gravity is off.
inline BodySettings FloatingAt(Vector3 position, Vector3 velocity = {}) {
    BodySettings b;
    b.position = position;
    b.velocity = velocity;
    b.useGravity = false;
    return b;
}

// Either collider may come first in an event, so both orders match.
inline bool Involves(const ContactEvent& e, ColliderId x, ColliderId y) {
    return (e.a == x && e.b == y) || (e.a == y && e.b == x);
}

// The kinds reported for the pair (x, y) by the last step.
inline std::vector<ContactKind> KindsFor(const PhysicsWorld& world, ColliderId x, ColliderId y) {
    std::vector<ContactKind> kinds;
    // Keeps the order of the events; a pair without any gives an empty list.
    for (const ContactEvent& e : world.contactEvents()) {
        if (Involves(e, x, y)) kinds.push_back(e.kind);
    }
    return kinds;
}

}  // namespace ma::physics_test
